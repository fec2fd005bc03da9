#pragma once

#include "framework/runtime/Object.h"
#include "framework/ui/FolderItem.h"

namespace ui {

// A fresh, empty file ending in ".html" that only the user can read and write, in a folder of
// the run's own (0700, made on first need in the folder TMPDIR names, else in /tmp); nil when
// none can be made there. The file goes when its item is released.
rt::Ref<FolderItem> GetTemporaryFolderItem();

}  // namespace ui
