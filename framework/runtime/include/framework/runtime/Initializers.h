#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A class-record builder or a module initialiser, under the qualified name of its class or module.
struct InitializerEntry {
    std::string qualifiedName;
    std::function<void()> run;
};

// The list in the order it runs: names lower-cased and compared byte by byte, so a name comes
// before every longer name that begins with it.
std::vector<InitializerEntry> OrderInitializers(std::vector<InitializerEntry> entries);
void RuntimePerformInitializers(std::vector<InitializerEntry> entries);

// Module finalisers run in the order given.
struct FinalizerEntry {
    std::string qualifiedName;
    std::function<void()> run;
};
void RuntimePerformFinalizers(std::span<const FinalizerEntry> entries);

}  // namespace rt
