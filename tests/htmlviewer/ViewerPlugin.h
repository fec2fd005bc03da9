#pragma once

#include "framework/runtime/PluginLoader.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <cstdint>

namespace viewertest {

// Loads the plug-in from the folder of the test program and fills the entry table the way the
// program's start sequence does; later calls find it done. Whether the library was there.
bool LoadViewerPlugin();

// The routine at a position of the entry table, as the framework's control calls it.
template <class Fn>
Fn Entry(QuorbelHtmlViewerEntry position) {
    LoadViewerPlugin();
    return reinterpret_cast<Fn>(rt::PluginEntrypoints()->At(position));
}

}  // namespace viewertest
