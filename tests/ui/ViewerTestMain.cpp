// The HTML viewer tests' main: before the tests, the plug-in is loaded from the folder of the
// test program and its entry table filled, as the program's start sequence does.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "framework/runtime/PluginLoader.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <cstdint>

namespace {

void LoadViewerPlugin() {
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
}

}  // namespace

int main(int argc, char** argv) {
    return uitest::RunTests(argc, argv, LoadViewerPlugin);
}
