# What the settings tests share: configuring the settings project in a folder of its own, with
# the compiler and generator of the build under test. Scripts that include this expect
# QUORBEL_SOURCE_DIR, WORK_DIR, GENERATOR, MAKE_PROGRAM and CXX_COMPILER.

set(settings_project ${CMAKE_CURRENT_LIST_DIR}/project)

# Ordinary values, for the settings a case leaves alone.
set(QUORBEL_CHART_LOADER_URL "http://127.0.0.1:9/jsapi")
set(QUORBEL_AUTHOR_NAME "Ann Author")
set(QUORBEL_COPYRIGHT_LINE "Copyright 2026 Ann Author")
set(QUORBEL_BOOK_PAGE_DISPLAY "example.org/book")
set(QUORBEL_BOOK_URL "https://example.org/book")
set(QUORBEL_APP_URL "https://example.org/app")

# A fresh folder under WORK_DIR: runs of the same build may go side by side.
function(fresh_folder out)
    string(RANDOM LENGTH 10 suffix)
    set(folder ${WORK_DIR}/run-${suffix})
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Configures the project into `folder` with the six settings as they stand in the caller, each
# one -D argument of its own; gives the exit status and everything CMake wrote. The values go
# one by one, quoted: a value may hold a semicolon, so they never make a list.
function(configure_settings_project folder status_out output_out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${settings_project} -B ${folder} -G ${GENERATOR}
                -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                -DQUORBEL_SOURCE_DIR=${QUORBEL_SOURCE_DIR} -DQUORBEL_WERROR=ON
                "-DQUORBEL_CHART_LOADER_URL=${QUORBEL_CHART_LOADER_URL}"
                "-DQUORBEL_AUTHOR_NAME=${QUORBEL_AUTHOR_NAME}"
                "-DQUORBEL_COPYRIGHT_LINE=${QUORBEL_COPYRIGHT_LINE}"
                "-DQUORBEL_BOOK_PAGE_DISPLAY=${QUORBEL_BOOK_PAGE_DISPLAY}"
                "-DQUORBEL_BOOK_URL=${QUORBEL_BOOK_URL}"
                "-DQUORBEL_APP_URL=${QUORBEL_APP_URL}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    set(${status_out} ${status} PARENT_SCOPE)
    set(${output_out} "${output}" PARENT_SCOPE)
endfunction()
