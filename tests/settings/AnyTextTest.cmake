# Builds the settings project with values full of what C++, CMake, the shell and printf give a
# meaning to, and compares every byte the built program holds with the value given.

include(${CMAKE_CURRENT_LIST_DIR}/SettingsProject.cmake)

string(ASCII 9 tab)
set(QUORBEL_CHART_LOADER_URL [=[http://127.0.0.1:9/js api?a='1'&b=<2>;c=${x}%41@QUORBEL_APP_URL@\é]=])
set(QUORBEL_AUTHOR_NAME [=[Ann "Nan" O\Neil \n \x41B \101 ??= $HOME $(id) `id` %s %n @ONLY@ ${x} $ENV{HOME} ;;]=])
set(QUORBEL_COPYRIGHT_LINE "© 2026 Zoë Ångström${tab}株式会社 ☃ 𝄞 */ // #define \\")
set(QUORBEL_BOOK_PAGE_DISPLAY [=[example.com/"book"?x=\"y\"#]]=])
set(QUORBEL_BOOK_URL [=[https://example.com/b"o"o\k?a=1;b=${2}&c=%41%]=])
set(QUORBEL_APP_URL [=[https://example.com/quorbel#'<>@@]=])
set(settings QUORBEL_CHART_LOADER_URL QUORBEL_AUTHOR_NAME QUORBEL_COPYRIGHT_LINE
             QUORBEL_BOOK_PAGE_DISPLAY QUORBEL_BOOK_URL QUORBEL_APP_URL)

fresh_folder(folder)
configure_settings_project(${folder} status output)
if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${folder})
    message(FATAL_ERROR "the settings project did not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${folder}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${folder})
    message(FATAL_ERROR "the settings did not compile:\n${output}")
endif()
execute_process(COMMAND ${folder}/print_settings RESULT_VARIABLE status OUTPUT_VARIABLE printed)
file(REMOVE_RECURSE ${folder})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "print_settings ended with ${status}")
endif()

# One line of hexadecimal digits a setting: a list of them is safe.
string(STRIP "${printed}" printed)
string(REPLACE "\n" ";" held "${printed}")
foreach(setting held_bytes IN ZIP_LISTS settings held)
    string(HEX "${${setting}}" given_bytes)
    if(NOT held_bytes STREQUAL given_bytes)
        message(SEND_ERROR "${setting}: the program holds the bytes ${held_bytes}, "
                           "not ${given_bytes}, the bytes of [${${setting}}]")
    endif()
endforeach()
