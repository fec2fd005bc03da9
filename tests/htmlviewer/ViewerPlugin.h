#pragma once

#include "framework/runtime/PluginLoader.h"
#include "framework/ui/HTMLViewerPluginAbi.h"

#include <cstdint>

namespace viewertest {

// Positions of the entry table.
enum Position : int32_t {
    kBind,
    kLoadUrl,
    kCancel,
    kLoadFile,
    kLoadSource,
    kIsAvailable,
    kPrint,
    kCanGoBack,
    kCanGoForward,
    kGoForward,
    kGoBack,
    kExecuteJavaScript,
    kZoomTextIn,
    kZoomTextOut,
    kUserAgent,
    kSetUserAgent,
    kRendererGet,
    kRendererSet,
};

// Loads the plug-in and fills the entry table the way the program's start sequence does;
// later calls find it done.
void LoadViewerPlugin();

// The routine at a position of the entry table, as the framework's control calls it.
template <class Fn>
Fn Entry(Position position) {
    LoadViewerPlugin();
    return reinterpret_cast<Fn>(rt::PluginEntrypoints()->At(position));
}

}  // namespace viewertest
