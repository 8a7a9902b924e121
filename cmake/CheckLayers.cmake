# Fails when a game folder includes a folder above it (docs/DEVELOPING.md,
# "Layers"). Each top folder may include itself and the folders of lower
# layers only; core and utils share a layer and do not include each other;
# only the engine's own code and the executable's window runner, which links
# the render library, include its device folders.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: set SOURCE_DIR to the checkout")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(layer_engine 0)
set(layer_infrastructure 1)
set(layer_core 2)
set(layer_utils 2)
set(layer_gamelogic 3)
set(layer_meta 4)
set(layer_app 5)
set(folders engine infrastructure core utils gamelogic meta app)

set(faults)
set(files_read 0)
foreach(folder ${folders})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    math(EXPR files_read "${files_read} + 1")
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" target "${included}")
      if(NOT DEFINED layer_${target} OR target STREQUAL folder)
        continue()
      endif()
      if(NOT layer_${target} LESS layer_${folder})
        list(APPEND faults "${source} includes ${included}: ${target}/ is not below ${folder}/")
      elseif(included MATCHES "/device/" AND NOT folder STREQUAL "engine" AND NOT source MATCHES "^app/(WindowRunner|main)\\.")
        list(APPEND faults "${source} includes ${included}: device code is the engine's own")
      endif()
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no sources under ${SOURCE_DIR}")
endif()
if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} include(s) run back up the layers:\n  ${text}")
endif()
message(STATUS "layers hold: ${files_read} sources read")
