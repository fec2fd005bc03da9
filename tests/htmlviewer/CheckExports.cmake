# Compares the dynamic symbols that the plug-in library defines with the lookup names of the
# boundary header: the library must show exactly those.
#   cmake -DNM=<nm> -DLIBRARY=<library> -DHEADER=<HTMLViewerPluginAbi.h> -P CheckExports.cmake
file(READ "${HEADER}" header)
string(REGEX MATCH "#define QUORBEL_HTMLVIEWER_ENTRY_NAMES[^}]*}" block "${header}")
string(REGEX MATCHALL "\"[^\"]*\"" quoted "${block}")
set(expected "")
foreach(name IN LISTS quoted)
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" name "${name}")
    list(APPEND expected "${name}")
endforeach()
list(LENGTH expected count)
if(NOT count EQUAL 18)
    message(FATAL_ERROR "found ${count} lookup names in ${HEADER}, not 18")
endif()

execute_process(COMMAND "${NM}" -D --defined-only --format=posix "${LIBRARY}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
# POSIX format: "<name> <type> <value> [<size>]"; names may hold blanks, so strip from the end.
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE " [A-Za-z] [0-9a-f]+( [0-9a-f]+)?$" "" name "${line}")
    list(APPEND exported "${name}")
endforeach()

list(SORT expected)
list(SORT exported)
if(NOT expected STREQUAL exported)
    message(FATAL_ERROR "exported:\n  ${exported}\nexpected:\n  ${expected}")
endif()
message(STATUS "the library exports exactly the ${count} entry routines")
