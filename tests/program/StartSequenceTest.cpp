/*
 * Tests the program's start list in two steps: first the order that OrderInitializers gives its
 * entries, then the class records that exist once RuntimePerformInitializers has run them. A
 * separate case passes plain functions to the helper that turns a framework exception into a
 * returned exception_ptr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartSequence.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Initializers.h"

namespace {

TEST(StartSequence, RunsEveryRecordBuilderAndModuleInitialiserInOneOrderedList) {
    const std::vector<rt::InitializerEntry> entries =
        rt::OrderInitializers(quorbel::start::Initializers());
    // Used only to pick the program's own entries out of the list. The set's own order plays no
    // part: it would put implicit.MainMenuBar last, as lower case sorts after upper case, while
    // the expected list has it before MainMenuBar.
    const std::set<std::string> program = {"AboutMac", "App", "Charts", "implicit.MainMenuBar",
                                           "MainMenuBar"};
    std::vector<std::string> programOrder;
    std::vector<std::string> all;
    for (const rt::InitializerEntry& entry : entries) {
        all.push_back(entry.qualifiedName);
        if (program.count(entry.qualifiedName) != 0) {
            programOrder.push_back(entry.qualifiedName);
        }
    }
    EXPECT_EQ(programOrder, (std::vector<std::string>{"AboutMac", "App", "Charts",
                                                      "implicit.MainMenuBar", "MainMenuBar"}));
    for (const char* module : {"HTMLViewer.MainLoopRefCount", "HTMLViewer.WebKitHTMLViewerList"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), module), all.end()) << module;
    }

    rt::RuntimePerformInitializers(quorbel::start::Initializers());
    std::vector<const rt::ClassRecord*> built;
    for (const char* name :
         {"App", "Application", "Charts", "Window", "AboutMac", "MainMenuBar", "MenuBar",
          "MenuItem", "QuitMenuItem", "PushButton", "Label", "TextField", "HTMLViewer",
          "_HTMLViewerPlugin", "Line", "Random", "StringArray", "FolderItem"}) {
        const rt::ClassRecord* record = rt::FindClassRecord(name);
        EXPECT_NE(record, nullptr) << name;
        built.push_back(record);
    }
    // A second run finds every record built and makes none anew.
    rt::RuntimePerformInitializers(quorbel::start::Initializers());
    // built[2] is Charts, third in the list of names above, and equal pointers mean the second run
    // kept the same record.
    EXPECT_EQ(rt::FindClassRecord("Charts"), built[2]);
    EXPECT_EQ(rt::FindClassRecord("App")->Base(), rt::FindClassRecord("Application"));
}

void Returns(void*) {}
void RaisesOutOfBounds(void*) {
    throw rt::OutOfBoundsException("index 7");
}
void RaisesForeign(void*) {
    throw std::logic_error("not the framework's");
}

TEST(StartSequence, TheExceptionHelperGivesNilOrTheRuntimeExceptionAndPassesOthersOn) {
    using quorbel::start::_CallFunctionWithExceptionHandling;
    EXPECT_FALSE(_CallFunctionWithExceptionHandling(reinterpret_cast<void*>(&Returns), nullptr));
    const std::exception_ptr raised =
        _CallFunctionWithExceptionHandling(reinterpret_cast<void*>(&RaisesOutOfBounds), nullptr);
    // Rethrowing a null exception_ptr is undefined, so the test stops here if none was returned.
    ASSERT_TRUE(raised);
    EXPECT_THROW(std::rethrow_exception(raised), rt::OutOfBoundsException);
    // An exception from outside the framework leaves the helper as a throw and is not returned.
    EXPECT_THROW(
        _CallFunctionWithExceptionHandling(reinterpret_cast<void*>(&RaisesForeign), nullptr),
        std::logic_error);
}

}  // namespace
