# The layering check fails on each kind of fault, planted in a small tree of its own, and names
# it; a tree without a fault, whose tests reach into everything, passes.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<folder> -P PlantedFaultsTest.cmake
cmake_minimum_required(VERSION 3.25)

# Writes the tree: pairs of a path and the header it includes ("-" for none).
function(plant tree)
    file(REMOVE_RECURSE "${tree}")
    set(files ${ARGN})
    while(files)
        list(POP_FRONT files path included)
        if(included STREQUAL "-")
            file(WRITE "${tree}/${path}" "#pragma once\n")
        else()
            file(WRITE "${tree}/${path}" "#pragma once\n\n#include \"${included}\"\n")
        endif()
    endwhile()
endfunction()

# Runs the check on a tree; `expected` is what its report must say, empty for a pass.
function(expect_check case expected)
    set(tree "${WORK_DIR}/${case}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${CHECK}"
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            message(SEND_ERROR "${case}: the check failed a sound tree:\n${output}")
        endif()
    elseif(status EQUAL 0)
        message(SEND_ERROR "${case}: the check passed a tree with a fault:\n${output}")
    elseif(NOT output MATCHES "${expected}")
        message(SEND_ERROR "${case}: the report does not say '${expected}':\n${output}")
    endif()
endfunction()

plant("${WORK_DIR}/sound"
    app/main.cpp Charts.h
    chart/Charts.h framework/ui/Window.h
    chart/Charts.cpp MainMenuBar.h
    menubar/MainMenuBar.h framework/ui/Window.h
    framework/ui/include/framework/ui/Window.h framework/runtime/Object.h
    framework/ui/src/Window.cpp WindowAccess.h
    framework/ui/src/WindowAccess.h plugins/htmlviewer/HTMLViewerPluginAbi.h
    framework/ui/testing/QtAccess.cpp WindowAccess.h
    framework/runtime/include/framework/runtime/Object.h -
    plugins/htmlviewer/include/plugins/htmlviewer/HTMLViewerPluginAbi.h -
    tests/ui/WindowTest.cpp WindowAccess.h
    tests/program/ChartsTest.cpp Charts.h)
expect_check(sound "")

plant("${WORK_DIR}/upward"
    framework/runtime/include/framework/runtime/Object.h framework/ui/Window.h
    framework/ui/include/framework/ui/Window.h -)
expect_check(upward "points up a layer: framework/runtime/include/framework/runtime/Object.h")

# The two windows stand in one layer: either may include the other, not both.
plant("${WORK_DIR}/circle"
    chart/Charts.h AboutMac.h
    about/AboutMac.h Charts.h)
expect_check(circle "an include circle spans the folders about, chart")

plant("${WORK_DIR}/internals"
    app/App.cpp QtSupport.h
    framework/ui/src/QtSupport.h -)
expect_check(internals "reaches into the internals of framework/ui: app/App.cpp")

plant("${WORK_DIR}/plug-in"
    framework/ui/src/HTMLViewer.cpp QuorbelHtmlView.h
    plugins/htmlviewer/src/QuorbelHtmlView.h -)
expect_check(plug-in "reaches into the internals of plugins/htmlviewer")

plant("${WORK_DIR}/seams"
    chart/Charts.cpp framework/ui/testing/QtAccess.h
    framework/ui/testing/include/framework/ui/testing/QtAccess.h -)
expect_check(seams "the test seams included outside the tests: chart/Charts.cpp")

plant("${WORK_DIR}/test-code"
    chart/Charts.cpp LoopbackServer.h
    tests/htmlviewer/LoopbackServer.h -)
expect_check(test-code "test code included: chart/Charts.cpp")

plant("${WORK_DIR}/no-layer"
    tools/Tool.cpp framework/ui/Window.h
    framework/ui/include/framework/ui/Window.h -)
expect_check(no-layer "tools/Tool.cpp lies in no layer")
