# The program's six settings: fixed when the build is configured, refused here when the program
# could not hold them, and written into generated sources byte for byte.

set(QUORBEL_CHART_LOADER_URL "https://www.google.com/jsapi" CACHE STRING "Address of the chart library's loader script")
set(QUORBEL_AUTHOR_NAME "The Quorbel Authors" CACHE STRING "Author's name shown in the About window")
set(QUORBEL_COPYRIGHT_LINE "Copyright 2026 The Quorbel Authors" CACHE STRING "Copyright line shown in the About window")
set(QUORBEL_BOOK_PAGE_DISPLAY "example.com/book" CACHE STRING "Short form of the book's address shown in the About window")
set(QUORBEL_BOOK_URL "https://example.com/book" CACHE STRING "Web address opened by the About window's book button")
set(QUORBEL_APP_URL "https://example.com/quorbel" CACHE STRING "Web address opened by the About window's program button")

foreach(setting IN ITEMS QUORBEL_AUTHOR_NAME QUORBEL_COPYRIGHT_LINE QUORBEL_BOOK_PAGE_DISPLAY)
    if("${${setting}}" MATCHES "[\r\n]")
        message(FATAL_ERROR "${setting} holds a line break: the About window separates the lines "
                            "of its texts with carriage returns, so a setting there is one line")
    endif()
endforeach()
foreach(setting IN ITEMS QUORBEL_BOOK_URL QUORBEL_APP_URL)
    if("${${setting}}" MATCHES "[\r\n]")
        message(FATAL_ERROR "${setting} holds a line break, which no web address has")
    endif()
endforeach()
# The page names its loader, as it stands, between the double quotes of a script element.
if("${QUORBEL_CHART_LOADER_URL}" MATCHES "[\r\n\"]")
    message(FATAL_ERROR "QUORBEL_CHART_LOADER_URL holds a line break or a double quote: the chart "
                        "page is one line and gives the address between double quotes")
endif()

set(quorbel_settings_folder ${CMAKE_CURRENT_LIST_DIR})

# The settings' declarations, and what links them: the values configured here, unless the
# executable names another set in its QUORBEL_SETTINGS_VALUES property.
configure_file(${quorbel_settings_folder}/Settings.h.in ${CMAKE_BINARY_DIR}/generated/quorbel/Settings.h @ONLY)
add_library(quorbel_settings INTERFACE)
target_include_directories(quorbel_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
set(settings_values_choice "$<TARGET_PROPERTY:QUORBEL_SETTINGS_VALUES>")
target_link_libraries(quorbel_settings INTERFACE
    "$<IF:$<BOOL:${settings_values_choice}>,${settings_values_choice},quorbel_settings_values>")

# The C++ string literal of exactly the bytes of `value`. Letters, digits, blanks and a few marks
# stand as they are; every other byte becomes a three-digit octal escape, which no character after
# it can lengthen, so no quote, backslash or question mark means anything to the compiler.
function(quorbel_string_literal out value)
    string(HEX "${value}" hex)
    string(LENGTH "${hex}" length)
    set(literal "")
    set(position 0)
    while(position LESS length)
        string(SUBSTRING "${hex}" ${position} 2 pair)
        math(EXPR byte "0x${pair}")
        set(character "")
        if(byte LESS 128)
            string(ASCII ${byte} character)
        endif()
        if(character MATCHES "^[A-Za-z0-9 ./:_-]$")
            string(APPEND literal "${character}")
        else()
            math(EXPR high "${byte} >> 6")
            math(EXPR middle "(${byte} >> 3) & 7")
            math(EXPR low "${byte} & 7")
            string(APPEND literal "\\${high}${middle}${low}")
        endif()
        math(EXPR position "${position} + 2")
    endwhile()
    set(${out} "\"${literal}\"" PARENT_SCOPE)
endfunction()

# Writes one set of setting values into a source and makes a library of it:
#   quorbel_settings_values(<target> [CHART_LOADER_URL <address> | CHART_LOADER_URL_SOURCE <file>]
#                           [BOOK_URL <address>] [APP_URL <address>])
# Each address given replaces the configured one; CHART_LOADER_URL_SOURCE names a source that
# defines the loader address instead, for a test build whose stand-in gets its port at run time.
function(quorbel_settings_values target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CHART_LOADER_URL;CHART_LOADER_URL_SOURCE;BOOK_URL;APP_URL" "")
    # Each value in a variable of the setting's name: a value may hold a semicolon, so never a list.
    set(ChartLoaderUrl "${QUORBEL_CHART_LOADER_URL}")
    set(AuthorName "${QUORBEL_AUTHOR_NAME}")
    set(CopyrightLine "${QUORBEL_COPYRIGHT_LINE}")
    set(BookPageDisplay "${QUORBEL_BOOK_PAGE_DISPLAY}")
    set(BookUrl "${QUORBEL_BOOK_URL}")
    set(AppUrl "${QUORBEL_APP_URL}")
    if(DEFINED arg_CHART_LOADER_URL)
        set(ChartLoaderUrl "${arg_CHART_LOADER_URL}")
    endif()
    if(DEFINED arg_BOOK_URL)
        set(BookUrl "${arg_BOOK_URL}")
    endif()
    if(DEFINED arg_APP_URL)
        set(AppUrl "${arg_APP_URL}")
    endif()
    set(written ChartLoaderUrl AuthorName CopyrightLine BookPageDisplay BookUrl AppUrl)
    if(arg_CHART_LOADER_URL_SOURCE)
        list(REMOVE_ITEM written ChartLoaderUrl)
    endif()

    set(SETTINGS_DEFINITIONS "")
    foreach(name IN LISTS written)
        quorbel_string_literal(literal "${${name}}")
        string(APPEND SETTINGS_DEFINITIONS "const char* const k${name} = ${literal};\n")
    endforeach()
    configure_file(${quorbel_settings_folder}/Settings.cpp.in ${CMAKE_BINARY_DIR}/generated/${target}.cpp @ONLY)
    add_library(${target} STATIC ${CMAKE_BINARY_DIR}/generated/${target}.cpp ${arg_CHART_LOADER_URL_SOURCE})
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${target} PRIVATE quorbel_flags)
endfunction()
