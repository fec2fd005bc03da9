/*
 * Exercises the object model from reference counting up to events and start-up order. Small
 * classes describe themselves through class records, which the tests then use to find properties,
 * make objects, check casts and raise events by number. Delegates join a method to a target and
 * are connected to a sender's event. A shared count of living widgets shows when objects are
 * really destroyed, so each test has to release its widgets for the next one to start from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/Callbacks.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Initializers.h"
#include "framework/runtime/Object.h"

namespace {

// Raised and lowered by Widget's constructor and destructor, so Buttons count too.
int livingWidgets = 0;

class Widget : public rt::Object {
public:
    Widget() { ++livingWidgets; }
    ~Widget() override { --livingWidgets; }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    // Registered below as a bare data member, whereas Caption goes through a getter and a setter.
    // Both must behave alike when reached through the record.
    int32_t count = 0;

    void Clicked(rt::Ref<Widget> sender) { lastSender = sender.Get(); }
    bool KeyDown(rt::Ref<Widget>, const std::string& key) { return key == "\r"; }
    // A plain pointer that holds no reference. It serves for comparing identity and does not keep
    // the sender alive.
    Widget* lastSender = nullptr;

    // The local static makes the builder run once, on the first call, and later calls return the
    // same record. The base's record is fetched while building, so bases are complete before the
    // classes derived from them.
    static const rt::ClassRecord& BuildClassRecord() {
        static const rt::ClassRecord& record =
            rt::ClassRecordBuilder("Widget", &rt::Object::BuildClassRecord())
                .Property("Caption", &Widget::Caption, &Widget::SetCaption)
                .Property("Count", &Widget::count)
                .Event(15, "Action")
                .Factory<Widget>()
                .Build();
        return record;
    }

private:
    std::string caption_;
};

class Button : public Widget {
public:
    bool opened = false;
    void Open() { opened = true; }

    static const rt::ClassRecord& BuildClassRecord() {
        static const rt::ClassRecord& record =
            rt::ClassRecordBuilder("Button", &Widget::BuildClassRecord())
                .Method("Open", &Button::Open)
                .Handles(27, &Button::Open)
                .Factory<Button>()
                .Build();
        return record;
    }
};

// Shares only the root class with Widget, which makes it the target for a cast that must fail.
class Other : public rt::Object {
public:
    static const rt::ClassRecord& BuildClassRecord() {
        static const rt::ClassRecord& record =
            rt::ClassRecordBuilder("Other", &rt::Object::BuildClassRecord()).Build();
        return record;
    }
};

TEST(Ref, CountsAndReleases) {
    {
        rt::Ref<Widget> a = rt::New<Widget>();
        // Converting to a reference to the base shares the same count, so two references still
        // mean one widget.
        rt::Ref<rt::Object> b = a;
        EXPECT_EQ(a->RefCount(), 2);
        EXPECT_EQ(livingWidgets, 1);
    }
    EXPECT_EQ(livingWidgets, 0);
}

TEST(Ref, CallThroughNilRaisesNilObjectException) {
    rt::Ref<Widget> nil;
    EXPECT_THROW(nil->SetCaption("x"), rt::NilObjectException);
}

TEST(WeakRef, DoesNotKeepObjectAlive) {
    rt::WeakRef<Widget> weak;
    {
        rt::Ref<Widget> strong = rt::New<Widget>();
        weak = rt::WeakRef<Widget>(strong);
        EXPECT_TRUE(weak.Lock());
    }
    // The inner scope held the only strong reference, so the widget is gone and Lock gives nil.
    EXPECT_FALSE(weak.Lock());
    EXPECT_EQ(livingWidgets, 0);
}

TEST(ClassRecord, PropertiesAreFoundAcrossBasesIgnoringAsciiCase) {
    const rt::ClassRecord& record = Button::BuildClassRecord();
    ASSERT_NE(record.FindProperty("caption"), nullptr);
    EXPECT_EQ(record.FindProperty("CAPTION")->type, rt::ValueType::Text);
    EXPECT_EQ(record.FindProperty("count")->type, rt::ValueType::Int32);
    // Ignoring case must not loosen the match: a mere prefix of "Caption" finds nothing.
    EXPECT_EQ(record.FindProperty("Captio"), nullptr);

    // The object is known only as an Object and both properties are declared by Widget, so these
    // calls work purely through the record. The value's type must match the property's: the text
    // "7" is refused for an int32, not parsed.
    rt::Ref<rt::Object> button = rt::RuntimeNewObject(record);
    record.FindProperty("Caption")->set(*button, std::string("Graph"));
    record.FindProperty("Count")->set(*button, int32_t{7});
    EXPECT_EQ(std::get<std::string>(record.FindProperty("Caption")->get(*button)), "Graph");
    EXPECT_EQ(std::get<int32_t>(record.FindProperty("Count")->get(*button)), 7);
    EXPECT_THROW(record.FindProperty("Count")->set(*button, std::string("7")),
                 rt::TypeMismatchException);
}

TEST(ClassRecord, BuildsOnceAndKnowsItsSlotsAndEvents) {
    // Compared by address, since one class must have exactly one record.
    EXPECT_EQ(&Button::BuildClassRecord(), &Button::BuildClassRecord());
    EXPECT_EQ(rt::FindClassRecord("Button"), &Button::BuildClassRecord());
    // Event 15 is declared by Widget, so the search goes on into the base.
    EXPECT_EQ(Button::BuildClassRecord().FindEvent(15)->name, "Action");

    rt::Ref<Button> button = rt::New<Button>();
    // False means that the class handles no such event; this is not an error.
    EXPECT_FALSE(rt::RaiseClassEvent(*button, 29));
    EXPECT_TRUE(rt::RaiseClassEvent(*button, 27));
    EXPECT_TRUE(button->opened);
}

TEST(RuntimeCheckCast, AcceptsSubclassesKeepsNilAndRefusesOthers) {
    rt::Ref<rt::Object> button = rt::New<Button>();
    EXPECT_EQ(rt::RuntimeCheckCast<Widget>(button), button);
    // Nil has no class to check and passes through as nil.
    EXPECT_FALSE(rt::RuntimeCheckCast<Widget>(nullptr));
    EXPECT_THROW(rt::RuntimeCheckCast<Other>(button), rt::IllegalCastException);
    // A cast goes by the object's real class, so a plain Widget is not a Button.
    EXPECT_THROW(rt::RuntimeCheckCast<Button>(rt::New<Widget>()), rt::IllegalCastException);
}

TEST(Delegate, CallsTheMethodWithConvertedArguments) {
    rt::Ref<Widget> target = rt::New<Widget>();
    rt::Ref<Widget> sender = rt::New<Widget>();
    auto clicked = rt::RuntimeCreateDelegate(nullptr, rt::MethodRoutine(&Widget::Clicked), target,
                                             "( Widget )", 1);
    auto keyDown = rt::RuntimeCreateDelegate(nullptr, rt::MethodRoutine(&Widget::KeyDown), target,
                                             "( Widget, String ) as Boolean", 1);
    rt::RuntimeAddEventHandler(sender, 15, &rt::PassEventArguments, clicked);
    rt::RuntimeAddEventHandler(sender, 9, &rt::PassEventArguments, keyDown);

    // Arguments travel as general values holding an Object reference, while Clicked takes a
    // Widget, so the delegate has to convert them before the call.
    const rt::Value action[] = {rt::Ref<rt::Object>(sender)};
    EXPECT_TRUE(rt::RaiseConnectedEvent(*sender, 15, action).has_value());
    EXPECT_EQ(target->lastSender, sender.Get());

    const rt::Value enter[] = {rt::Ref<rt::Object>(sender), std::string("\r")};
    const rt::Value digit[] = {rt::Ref<rt::Object>(sender), std::string("7")};
    EXPECT_EQ(std::get<bool>(*rt::RaiseConnectedEvent(*sender, 9, enter)), true);
    EXPECT_EQ(std::get<bool>(*rt::RaiseConnectedEvent(*sender, 9, digit)), false);
    // An empty result tells "nothing connected" apart from a handler that ran and returned false,
    // as in the line above.
    EXPECT_FALSE(rt::RaiseConnectedEvent(*sender, 30, digit).has_value());
    // Clicked takes one argument and this passes two.
    EXPECT_THROW(rt::RaiseConnectedEvent(*sender, 15, digit), rt::TypeMismatchException);
}

TEST(Delegate, DoesNotKeepItsTargetAlive) {
    rt::Ref<Widget> sender = rt::New<Widget>();
    {
        rt::Ref<Widget> target = rt::New<Widget>();
        rt::RuntimeAddEventHandler(
            sender, 15, nullptr,
            rt::RuntimeCreateDelegate(nullptr, rt::MethodRoutine(&Widget::Clicked), target,
                                      "( Widget )", 1));
    }
    // Only the sender is left; a delegate owning its target would make this 2.
    EXPECT_EQ(livingWidgets, 1);
    const rt::Value action[] = {rt::Ref<rt::Object>(sender)};
    // The connection outlives the target, so the event still yields a result, but one that holds
    // no value.
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(*rt::RaiseConnectedEvent(*sender, 15, action)));
}

TEST(RunProgramCallback, ReportsWhatEscapesThroughTheHelper) {
    std::vector<std::string> reports;
    // Captures reports by reference, so the reporter must not stay installed once that vector is
    // gone.
    rt::SetUnhandledExceptionReporter(
        [&](const std::exception_ptr& e) { reports.push_back(rt::DescribeException(e)); });
    EXPECT_TRUE(rt::RunProgramCallback([] {}));
    EXPECT_FALSE(rt::RunProgramCallback([] { throw rt::OutOfBoundsException("index 3"); }));
    EXPECT_FALSE(rt::RunProgramCallback([] { throw std::runtime_error("plain"); }));
    // Stops here if the count is wrong, because the next check indexes the vector. The callback
    // that succeeded must have added nothing.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "OutOfBoundsException (error 5): index 3");
    rt::SetUnhandledExceptionReporter(nullptr);
}

TEST(Initializers, SortByLowerCasedNameWithPrefixesFirst) {
    std::vector<rt::InitializerEntry> entries;
    std::string order;
    for (const char* name :
         {"MainMenuBar", "App", "Charts", "Application", "MainMenuBar.Instance", "AboutMac",
          "HTMLViewer.WebKitHTMLViewerList", "HTMLViewer", "_HTMLViewerPlugin"}) {
        // The name is captured by value because it changes with each pass; order is shared, so the
        // run itself writes down its sequence.
        entries.push_back({name, [&order, name] { order += std::string(name) + " "; }});
    }
    rt::RuntimePerformInitializers(entries);
    // Lower-casing decides where the underscore goes: it sorts before "a" but after "Z", so
    // "_HTMLViewerPlugin" leads only when names are compared in lower case. "App" precedes
    // "Application" as its prefix.
    EXPECT_EQ(order,
              "_HTMLViewerPlugin AboutMac App Application Charts HTMLViewer "
              "HTMLViewer.WebKitHTMLViewerList "
              "MainMenuBar MainMenuBar.Instance ");
}

}  // namespace
