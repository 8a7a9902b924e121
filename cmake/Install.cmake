# --- install and the Debian package ---------------------------------------------
# cmake --install puts the game under any prefix: bin/shopfloor, its assets in
# share/shopfloor, the desktop entry, the icon (the SVG and PNG sizes rendered
# from it here), the AppStream metainfo and a man page made from --help. The
# binary finds its assets from its own folder, so a copied prefix still plays.
include(GNUInstallDirs)
set(SHOPFLOOR_APP_ID "org.example.Shopfloor" CACHE STRING
  "Reverse-DNS name of the desktop entry, the icon and the metainfo")
set(SHOPFLOOR_MAINTAINER "Shopfloor developers <shopfloor@example.org>" CACHE STRING
  "Maintainer field of the Debian package")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

# The assets folder as the binary sees it from its own folder.
file(RELATIVE_PATH SHOPFLOOR_INSTALLED_ASSETS "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/shopfloor")
target_compile_definitions(shopfloor_app PRIVATE SHOPFLOOR_INSTALLED_ASSETS="${SHOPFLOOR_INSTALLED_ASSETS}")

install(TARGETS shopfloor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/shopfloor)

configure_file(${PROJECT_SOURCE_DIR}/packaging/shopfloor.desktop.in
  ${PROJECT_BINARY_DIR}/packaging/${SHOPFLOOR_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/shopfloor.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${SHOPFLOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SHOPFLOOR_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SHOPFLOOR_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon ${PROJECT_SOURCE_DIR}/packaging/shopfloor.svg)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${SHOPFLOOR_APP_ID}.svg)
set(SHOPFLOOR_INSTALL_FILES "")
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${PROJECT_BINARY_DIR}/packaging/icons/${size}/${SHOPFLOOR_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon}
    DEPENDS ${icon} COMMENT "Rendering the ${size} px icon" VERBATIM)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND SHOPFLOOR_INSTALL_FILES ${png})
endforeach()

# Section 6: games.
set(man ${PROJECT_BINARY_DIR}/packaging/shopfloor.6)
add_custom_command(OUTPUT ${man}.gz
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=6 "--name=run a service shop"
    --include=${PROJECT_SOURCE_DIR}/packaging/shopfloor.h2m --output=${man} $<TARGET_FILE:shopfloor>
  COMMAND ${GZIP} -9nf ${man}
  DEPENDS shopfloor ${PROJECT_SOURCE_DIR}/packaging/shopfloor.h2m COMMENT "Writing the man page" VERBATIM)
install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
list(APPEND SHOPFLOOR_INSTALL_FILES ${man}.gz)
add_custom_target(shopfloor_install_files ALL DEPENDS ${SHOPFLOOR_INSTALL_FILES})

# scripts/package builds the package: cpack -G DEB in the build folder. The
# install check (tests/install) builds one too, in its own folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shopfloor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Shopfloor developers")
set(CPACK_PACKAGE_CONTACT ${SHOPFLOOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SHOPFLOOR_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D arcade game: run a service shop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Your character carries boxes from resource piles to the washing, grooming,
massage and training stations. Clients queue, get served and pay at the cash
desk, and the coins you pick up buy machines, upgrades, staff and new rooms.
Progress is saved as you play, in your data folder.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, as dpkg-shlibdeps finds them; the OpenGL
# library that SDL opens at run time, which pulls in a driver; and the
# Chinese font the UI looks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-wqy-microhei")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
