// The framework's plug-in loader in a process that has loaded no plug-in.

#include "framework/runtime/PluginLoader.h"

#include "framework/runtime/Exceptions.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

TEST(PluginLoader, HasNoTableBeforeItIsAllocated) {
    // Asked in a process of its own, where no other test has made the table: one table serves the
    // whole run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        std::exit(rt::PluginEntrypoints() == nullptr && !rt::PluginClassesResolved() ? 0 : 1),
        ::testing::ExitedWithCode(0), "");
}

TEST(PluginLoader, AMissingLibraryLeavesEveryEntryEmptyAndStartUpGoesOn) {
    const std::string_view notLoadable[] = {
        "NoSuchPlugin.dylib",
        "",
        // Only a file name next to the program is a plug-in library, never a path.
        "/lib/x86_64-linux-gnu/libc.so.6",
        "../bin/" QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY,
    };
    for (std::string_view name : notLoadable) {
        EXPECT_FALSE(rt::RuntimeLoadPlugin(name)) << name;
    }

    const char* const names[] = QUORBEL_HTMLVIEWER_ENTRY_NAMES;
    auto& table = rt::RuntimeAllocatePluginEntrypointsTable(QUORBEL_HTMLVIEWER_ENTRY_COUNT);
    EXPECT_EQ(rt::PluginEntrypoints(), &table);
    for (int32_t i = 0; i < QUORBEL_HTMLVIEWER_ENTRY_COUNT; ++i) {
        table.Set(i, rt::RuntimeLookupPluginEntrypoint(names[i]));
        EXPECT_EQ(table.At(i), nullptr) << names[i];
    }
    rt::ResolvePluginClasses();
    EXPECT_FALSE(rt::PluginClassesResolved());
}

TEST(PluginLoader, ALibraryThatIsThereButCannotLoadIsReported) {
    // A file of that name next to the program that is not a library: a broken installation.
    // Named for this process: runs of the same build may go side by side.
    const std::string name = "BrokenPluginForTest-" + std::to_string(::getpid()) + ".dylib";
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path broken = program.parent_path() / name;
    std::ofstream(broken) << "not a shared library";
    EXPECT_THROW(rt::RuntimeLoadPlugin(name), rt::PluginUnavailableException);
    std::filesystem::remove(broken);
}

TEST(PluginLoader, TheTableHoldsWhatWasStoredAndRefusesPositionsOutsideIt) {
    int marker = 0;
    auto& table = rt::RuntimeAllocatePluginEntrypointsTable(3);
    EXPECT_EQ(table.Size(), 3);
    table.Set(2, &marker);
    EXPECT_EQ(table.At(2), &marker);
    EXPECT_EQ(table.At(0), nullptr);
    EXPECT_THROW(table.At(3), rt::OutOfBoundsException);
    EXPECT_THROW(table.At(-1), rt::OutOfBoundsException);
    EXPECT_THROW(table.Set(3, &marker), rt::OutOfBoundsException);
    EXPECT_THROW(rt::RuntimeAllocatePluginEntrypointsTable(-1), rt::OutOfBoundsException);

    // Allocating again gives the same table, emptied, at the new size.
    auto& again = rt::RuntimeAllocatePluginEntrypointsTable(18);
    EXPECT_EQ(&again, &table);
    EXPECT_EQ(again.Size(), 18);
    EXPECT_EQ(again.At(2), nullptr);
}

}  // namespace
