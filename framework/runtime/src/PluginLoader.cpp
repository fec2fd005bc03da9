/*
 * Loads plug-in libraries from the program's own folder and tracks whether the table of their
 * entry points is complete. One process-wide state holds the library handles, the table and the
 * resolved flag. The order is to load the libraries, allocate the table, look up names and store
 * the addresses with Set, then call ResolvePluginClasses; PluginClassesResolved repeats that
 * verdict until the next resolve or allocation.
 */
#include "framework/runtime/PluginLoader.h"

#include "framework/runtime/Exceptions.h"

#include <algorithm>
#include <string>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace rt {

namespace {

struct PluginState {
    std::vector<void*> libraries;  // dlopen handles, never closed: the table points into them
    PluginEntrypointsTable* table = nullptr;
    bool resolved = false;
};

PluginState& State() {
    static PluginState state;
    return state;
}

std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<size_t>(length));
    // Keeps the slash, ready for a file name: "/opt/app/run" gives "/opt/app/".
    return path.substr(0, path.rfind('/') + 1);
}

void CheckIndex(int32_t index, int32_t size) {
    if (index < 0 || index >= size) {
        throw OutOfBoundsException("Plug-in entry " + std::to_string(index) + " outside 0.." +
                                   std::to_string(size - 1));
    }
}

// dlsym on a handle also searches the libraries it depends on; only what the library itself
// defines is one of its entries.
bool DefinedIn(void* library, void* symbol) {
    link_map* libraryMap = nullptr;
    link_map* symbolMap = nullptr;
    Dl_info info{};
    if (::dlinfo(library, RTLD_DI_LINKMAP, &libraryMap) != 0 ||
        ::dladdr1(symbol, &info, reinterpret_cast<void**>(&symbolMap), RTLD_DL_LINKMAP) == 0) {
        return false;
    }
    return libraryMap != nullptr && symbolMap == libraryMap;
}

}  // namespace

PluginEntrypointsTable::PluginEntrypointsTable(int32_t count)
    : entries_(static_cast<size_t>(std::max(count, 0)), nullptr) {}

void* PluginEntrypointsTable::At(int32_t index) const {
    CheckIndex(index, Size());
    return entries_[static_cast<size_t>(index)];
}

void PluginEntrypointsTable::Set(int32_t index, void* entry) {
    CheckIndex(index, Size());
    entries_[static_cast<size_t>(index)] = entry;
}

bool RuntimeLoadPlugin(std::string_view libraryName) {
    // Takes bare file names only; a slash could lead out of the program's folder.
    if (libraryName.empty() || libraryName.find('/') != std::string_view::npos) {
        return false;
    }
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        return false;
    }
    const std::string path = folder + std::string(libraryName);
    // An absent file is an ordinary false; past this check, a failure to load raises.
    if (::access(path.c_str(), F_OK) != 0) {
        return false;
    }
    // RTLD_NOW binds functions here, so an unresolved one fails the load and not a later call;
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded afterwards.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Present but unusable is a broken installation, not a missing plug-in: say so.
        const char* reason = ::dlerror();
        throw PluginUnavailableException(
            "The plug-in library " + path + " cannot be loaded" +
            (reason != nullptr ? std::string(": ") + reason : std::string()));
    }
    auto& libraries = State().libraries;
    // dlopen gives the same handle for a library that is already loaded, so a repeated load adds
    // no second entry.
    if (std::find(libraries.begin(), libraries.end(), library) == libraries.end()) {
        libraries.push_back(library);
    }
    return true;
}

PluginEntrypointsTable& RuntimeAllocatePluginEntrypointsTable(int32_t count) {
    if (count < 0) {
        throw OutOfBoundsException("Plug-in entry table of " + std::to_string(count) + " entries");
    }
    auto& state = State();
    if (state.table == nullptr) {
        state.table = new PluginEntrypointsTable(count);  // never freed: the run's one table
    } else {
        *state.table = PluginEntrypointsTable(count);
    }
    // The table is replaced in place: references to it stay valid, but its entries are null again,
    // so an earlier verdict no longer holds.
    state.resolved = false;
    return *state.table;
}

void* RuntimeLookupPluginEntrypoint(std::string_view name) {
    // dlsym needs a terminated string, which a string_view does not promise.
    const std::string text(name);
    for (void* library : State().libraries) {
        void* symbol = ::dlsym(library, text.c_str());
        if (symbol != nullptr && DefinedIn(library, symbol)) {
            return symbol;
        }
    }
    return nullptr;
}

void ResolvePluginClasses() {
    auto& state = State();
    const PluginEntrypointsTable* table = state.table;
    // No library, no table or an empty table counts as unresolved. The loop stops at the first
    // null entry: with three entries and the second null, it ends after i = 1.
    bool complete = !state.libraries.empty() && table != nullptr && table->Size() > 0;
    for (int32_t i = 0; complete && i < table->Size(); ++i) {
        complete = table->At(i) != nullptr;
    }
    state.resolved = complete;
}

bool PluginClassesResolved() noexcept {
    return State().resolved;
}

PluginEntrypointsTable* PluginEntrypoints() noexcept {
    return State().table;
}

}  // namespace rt
