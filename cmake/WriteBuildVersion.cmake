# cmake -DSOURCE_DIR=... -DVERSION=... -DOUTPUT=... -P WriteBuildVersion.cmake
# Writes the source file that tells the game its version and the commit it was
# built from. The file is rewritten only when one of them changed, so a new
# commit recompiles this one file and relinks, and an unchanged checkout
# builds nothing.
set(commit "")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(commit "")
  endif()
endif()
set(text "// Written by cmake/WriteBuildVersion.cmake at build time.
#include \"app/BuildVersion.h\"

namespace shopfloor {
const char* GameVersion() { return \"${VERSION}\"; }
const char* BuildCommit() { return \"${commit}\"; }
}  // namespace shopfloor
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
