#pragma once

#include "framework/runtime/Object.h"
#include "framework/ui/FolderItem.h"

namespace ui {

// A fresh, empty file that only the user can read and write, in the temporary folder (the one
// TMPDIR names, else /tmp); nil when none can be made there. The file goes when its item is
// released, and any left at the end of the run go then.
rt::Ref<FolderItem> GetTemporaryFolderItem();

namespace detail {
// Deletes the temporary files whose items still live.
void DeleteLeftoverTemporaryFiles() noexcept;
// The items' side.
void ForgetTemporaryFile(const std::string& path) noexcept;
}  // namespace detail

}  // namespace ui
