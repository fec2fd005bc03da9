// The HTML viewer tests' main: the framework's start, then the plug-in loaded from the folder
// of the test program and its entry table filled, as the program's start sequence does.

#include <gtest/gtest.h>

#include "framework/runtime/PluginLoader.h"
#include "framework/ui/HTMLViewerPluginAbi.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/TestSeams.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    ui::RuntimeInit();
    const ui::test::MsgBoxRecorder unexpectedMessages;
    if (!rt::RuntimeLoadPlugin(QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY)) {
        ADD_FAILURE() << QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY " is not next to the test program";
    }
    rt::PluginEntrypointsTable& table =
        rt::RuntimeAllocatePluginEntrypointsTable(QUORBEL_HTMLVIEWER_ENTRY_COUNT);
    const char* const names[QUORBEL_HTMLVIEWER_ENTRY_COUNT] = QUORBEL_HTMLVIEWER_ENTRY_NAMES;
    for (int32_t position = 0; position < QUORBEL_HTMLVIEWER_ENTRY_COUNT; ++position) {
        table.Set(position, rt::RuntimeLookupPluginEntrypoint(names[position]));
    }
    rt::ResolvePluginClasses();
    return RUN_ALL_TESTS();
}
