#pragma once

#include <string_view>

namespace ui::detail {

// True on the thread that runs the user interface: the thread of the application object, or,
// before there is one, the process's first thread.
bool OnMainThread() noexcept;

// Raises ThreadAccessingUIException off the main thread, naming the operation.
void CheckMainThread(std::string_view operation);

}  // namespace ui::detail
