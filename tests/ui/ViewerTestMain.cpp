// The HTML viewer tests' main: before the tests, the plug-in is loaded from the folder of the
// test program and its entry table filled, as the program's start sequence does.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ViewerPlugin.h"

int main(int argc, char** argv) {
    return uitest::RunTests(argc, argv, [] {
        if (!viewertest::LoadViewerPlugin()) {
            ADD_FAILURE() << QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY " is not next to the test program";
        }
    });
}
