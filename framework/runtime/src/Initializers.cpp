/*
 * Runs start-up and shutdown routines one after another. Initializers are first sorted by
 * qualified name without regard to ASCII case, finalizers run in the order given. An exception
 * from an entry goes to the caller, and the entries after it do not run.
 */
#include "framework/runtime/Initializers.h"

#include <algorithm>

namespace rt {
namespace {

std::string Lowered(const std::string& name) {
    std::string lowered = name;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

}  // namespace

// The stable sort keeps names that differ only in case in the order given: "B", "a", "A" becomes
// "a", "A", "B".
std::vector<InitializerEntry> OrderInitializers(std::vector<InitializerEntry> entries) {
    // Byte-wise comparison of unsigned chars: '.' and '_' come before every lower-case letter.
    std::stable_sort(
        entries.begin(), entries.end(), [](const InitializerEntry& a, const InitializerEntry& b) {
            const std::string x = Lowered(a.qualifiedName);
            const std::string y = Lowered(b.qualifiedName);
            return std::lexicographical_compare(
                x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
                    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
                });
        });
    return entries;
}

void RuntimePerformInitializers(std::vector<InitializerEntry> entries) {
    for (const InitializerEntry& entry : OrderInitializers(std::move(entries))) {
        entry.run();
    }
}

void RuntimePerformFinalizers(std::span<const FinalizerEntry> entries) {
    for (const FinalizerEntry& entry : entries) {
        entry.run();
    }
}

}  // namespace rt
