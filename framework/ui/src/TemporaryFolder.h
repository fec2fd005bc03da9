#pragma once

namespace ui::detail {

// Removes the run's folder and all in it, at the end of the run; a later file is made in a new
// folder.
void DeleteTemporaryFolder() noexcept;

}  // namespace ui::detail
