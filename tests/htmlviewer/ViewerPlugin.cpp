/*
 * Loads the viewer library once per process and fills the entry table in the order of the names,
 * so a routine's position in the list is its position in the table.
 */
#include "ViewerPlugin.h"

namespace viewertest {

bool LoadViewerPlugin() {
    static const bool found = [] {
        const bool loaded = rt::RuntimeLoadPlugin(QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY);
        const char* const names[] = QUORBEL_HTMLVIEWER_ENTRY_NAMES;
        auto& table = rt::RuntimeAllocatePluginEntrypointsTable(QUORBEL_HTMLVIEWER_ENTRY_COUNT);
        for (int32_t i = 0; i < QUORBEL_HTMLVIEWER_ENTRY_COUNT; ++i) {
            table.Set(i, rt::RuntimeLookupPluginEntrypoint(names[i]));
        }
        rt::ResolvePluginClasses();
        return loaded;
    }();
    return found;
}

}  // namespace viewertest
