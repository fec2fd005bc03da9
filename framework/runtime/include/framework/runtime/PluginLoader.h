#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

// The plug-in entry table: routine addresses by position, each stored as its lookup gave it
// (null for a name the library does not export). One table serves the whole run.
class PluginEntrypointsTable {
public:
    explicit PluginEntrypointsTable(int32_t count);

    int32_t Size() const noexcept { return static_cast<int32_t>(entries_.size()); }
    // Both raise OutOfBoundsException for a position outside the table.
    void* At(int32_t index) const;
    void Set(int32_t index, void* entry);

private:
    std::vector<void*> entries_;
};

// Loads the plug-in library of that file name from the folder of the running program. A
// missing library gives false and leaves start-up going; a library that is there but cannot be
// loaded raises PluginUnavailableException.
bool RuntimeLoadPlugin(std::string_view libraryName);

// Makes the program's entry table with `count` empty positions and returns it. The table lives
// to the end of the run; a second call empties it and gives it the new size.
PluginEntrypointsTable& RuntimeAllocatePluginEntrypointsTable(int32_t count);

// The routine that a loaded plug-in library itself exports under `name`, or null.
void* RuntimeLookupPluginEntrypoint(std::string_view name);

// Notes whether the plug-in can serve its classes: a library is loaded and every position of
// the entry table holds a routine.
void ResolvePluginClasses();
bool PluginClassesResolved() noexcept;

// The entry table, or null before it is made.
PluginEntrypointsTable* PluginEntrypoints() noexcept;

}  // namespace rt
