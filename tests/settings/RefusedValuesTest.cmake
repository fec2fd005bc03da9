# A value that the program cannot hold stops the configuration, and the message names its
# setting: a line break anywhere (the About window's texts are joined with carriage returns, the
# chart page is one line), and a double quote in the loader address, which the page gives
# between double quotes.

include(${CMAKE_CURRENT_LIST_DIR}/SettingsProject.cmake)

string(ASCII 10 lf)
string(ASCII 13 cr)

function(expect_refused setting value)
    set(${setting} "${value}")
    fresh_folder(folder)
    configure_settings_project(${folder} status output)
    file(REMOVE_RECURSE ${folder})
    if(status EQUAL 0)
        message(SEND_ERROR "${setting} [${value}] was accepted")
    elseif(NOT output MATCHES "CMake Error[^\n]*\n *${setting} ")
        message(SEND_ERROR "${setting} [${value}] was refused, but the message does not name it:\n"
                           "${output}")
    endif()
endfunction()

expect_refused(QUORBEL_AUTHOR_NAME "Ann${lf}Author")
expect_refused(QUORBEL_AUTHOR_NAME "Ann${cr}Author")
expect_refused(QUORBEL_COPYRIGHT_LINE "Copyright${cr}${lf}2026")
expect_refused(QUORBEL_BOOK_PAGE_DISPLAY "${lf}example.org/book")
expect_refused(QUORBEL_BOOK_URL "https://example.org/${cr}book")
expect_refused(QUORBEL_APP_URL "https://example.org/app${lf}x")
expect_refused(QUORBEL_CHART_LOADER_URL "http://127.0.0.1:9/js${lf}api")
expect_refused(QUORBEL_CHART_LOADER_URL [=[http://127.0.0.1:9/jsapi" onload="alert(1)]=])
