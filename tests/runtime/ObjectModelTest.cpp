/*
 * Tests the object runtime through small classes that record what happens to them: references,
 * construction through rt::New, class records, casts, delegates, events, callbacks and initializer
 * order. A class's BuildClassRecord names its base's record, so lookups on Button reach what
 * Widget declares. The tests share the counter livingWidgets, and some expect exact values such as
 * 0 or 1, so a test has to let go of its widgets before it ends.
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

// Buttons and Composites count too, since their Widget base does the counting.
int livingWidgets = 0;

class Widget : public rt::Object {
    RT_OBJECT(Widget)

public:
    ~Widget() override { --livingWidgets; }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    int32_t count = 0;

    // Stores an uncounted pointer, enough to compare identity without keeping the sender alive.
    void Clicked(rt::Ref<Widget> sender) { lastSender = sender.Get(); }
    bool KeyDown(rt::Ref<Widget>, const std::string& key) { return key == "\r"; }
    Widget* lastSender = nullptr;

    // The class whose record each constructor body read, the base's first.
    std::vector<std::string> recordsSeen;

protected:
    Widget() {
        ++livingWidgets;
        // Runs before the body of a subclass's constructor, so the name read here shows whether
        // the final class's record was in place from the start.
        recordsSeen.push_back(Record().Name());
    }

private:
    std::string caption_;
};

const rt::ClassRecord& Widget::BuildClassRecord() {
    // The static makes the builder run on the first call; later calls return the same record.
    // Caption goes through a getter and a setter and Count straight to the field, yet both are
    // then used alike through get and set.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Widget", &rt::Object::BuildClassRecord())
            .Property("Caption", &Widget::Caption, &Widget::SetCaption)
            .Property("Count", &Widget::count)
            .Event(15, "Action")
            .Factory<Widget>()
            .Build();
    return record;
}

class Button : public Widget {
    RT_OBJECT(Button)

public:
    bool opened = false;
    void Open() { opened = true; }

protected:
    Button() { recordsSeen.push_back(Record().Name()); }
};

const rt::ClassRecord& Button::BuildClassRecord() {
    // Open is registered twice, by name and as the handler of event 27. Caption, Count and event
    // 15 come from the Widget record named as the base.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Button", &Widget::BuildClassRecord())
            .Method("Open", &Button::Open)
            .Handles(27, &Button::Open)
            .Factory<Button>()
            .Build();
    return record;
}

// Shares nothing with Widget but rt::Object, which makes it the target of a cast that has to fail.
class Other : public rt::Object {
    RT_OBJECT(Other)

protected:
    Other() = default;
};

const rt::ClassRecord& Other::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Other", &rt::Object::BuildClassRecord()).Build();
    return record;
}

// Made as a part of an object before that object's own Object base.
struct MakesAWidgetFirst {
    MakesAWidgetFirst() : made(rt::New<Widget>()) {}
    rt::Ref<Widget> made;
};

// The order of the bases matters: MakesAWidgetFirst is built before Widget, so a complete
// New<Widget> runs inside New<Composite> before the outer object has its Object base. The inner
// call must not disturb the record the outer one is about to use.
class Composite : public MakesAWidgetFirst, public Widget {
    RT_OBJECT(Composite)

protected:
    Composite() = default;
};

const rt::ClassRecord& Composite::BuildClassRecord() {
    // No Factory is given here; rt::New<Composite>() works without one.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Composite", &Widget::BuildClassRecord()).Build();
    return record;
}

// Takes a counted reference to itself while it is made, as an object that registers itself does.
class SelfReferring : public rt::Object {
    RT_OBJECT(SelfReferring)

public:
    ~SelfReferring() override { ++destroyed; }
    static inline int destroyed = 0;
    rt::WeakRef<SelfReferring> self;

protected:
    SelfReferring() {
        // held raises the count and drops it again before New has returned the object. That drop
        // must not pass for the last release. Only the weak self remains after the constructor.
        const rt::Ref<SelfReferring> held = rt::RefFrom(*this);
        self = held;
    }
};

const rt::ClassRecord& SelfReferring::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("SelfReferring", &rt::Object::BuildClassRecord()).Build();
    return record;
}

// Tries, from its destructor, every way code could take the dying object back.
class Dying : public rt::Object {
    RT_OBJECT(Dying)

public:
    // Runs once the last counted reference is gone, while the members are still intact. Each
    // attempt has to give nil, and one that does not leaves its name in the test's list.
    ~Dying() override {
        if (self.Lock()) {
            gave->push_back("a weak reference taken before");
        }
        if (rt::WeakRef<Dying>(*this).Lock()) {
            gave->push_back("a weak reference taken now");
        }
        if (rt::RefFrom(*this)) {
            gave->push_back("RefFrom");
        }
    }
    rt::WeakRef<Dying> self;
    // Belongs to the test and has to outlive the object, because the destructor may write to it.
    std::vector<std::string>* gave = nullptr;

protected:
    Dying() = default;
};

const rt::ClassRecord& Dying::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Dying", &rt::Object::BuildClassRecord()).Build();
    return record;
}

TEST(Ref, CountsAndReleases) {
    {
        rt::Ref<Widget> a = rt::New<Widget>();
        rt::Ref<rt::Object> b = a;
        // The copy has another static type but shares the one count kept for the object.
        EXPECT_EQ(a->RefCount(), 2);
        EXPECT_EQ(livingWidgets, 1);
    }
    EXPECT_EQ(livingWidgets, 0);
}

TEST(Ref, CallThroughNilRaisesNilObjectException) {
    rt::Ref<Widget> nil;
    // The throw has to come from the reference's arrow, before SetCaption could run without an
    // object.
    EXPECT_THROW(nil->SetCaption("x"), rt::NilObjectException);
}

TEST(WeakRef, DoesNotKeepObjectAlive) {
    rt::WeakRef<Widget> weak;
    {
        rt::Ref<Widget> strong = rt::New<Widget>();
        weak = rt::WeakRef<Widget>(strong);
        EXPECT_TRUE(weak.Lock());
    }
    EXPECT_FALSE(weak.Lock());
    EXPECT_EQ(livingWidgets, 0);
}

TEST(WeakRef, LockedWhileItsObjectIsDestroyedGivesNil) {
    std::vector<std::string> gave;
    {
        const rt::Ref<Dying> dying = rt::New<Dying>();
        dying->self = dying;
        dying->gave = &gave;
    }
    EXPECT_EQ(gave, std::vector<std::string>{}) << "a reference taken then would free it again";
}

TEST(New, AConstructorMayTakeACountedReferenceToItsObject) {
    // The counter is static and is not reset, so the test compares with its value at the start.
    const int destroyedBefore = SelfReferring::destroyed;
    {
        const rt::Ref<SelfReferring> made = rt::New<SelfReferring>();
        EXPECT_EQ(SelfReferring::destroyed, destroyedBefore) << "not freed by its own constructor";
        // The weak self does not count, which leaves made as the single owner.
        EXPECT_EQ(made->RefCount(), 1);
        EXPECT_EQ(made->self.Lock(), made);
    }
    EXPECT_EQ(SelfReferring::destroyed, destroyedBefore + 1);
}

TEST(New, EveryConstructorBodyReadsTheRecordOfTheClassBeingMade) {
    using Names = std::vector<std::string>;
    const auto seen = [](const rt::Ref<rt::Object>& object) {
        return rt::RuntimeCheckCast<Widget>(object)->recordsSeen;
    };
    EXPECT_EQ(seen(rt::New<Widget>()), Names{"Widget"});
    // Widget's body runs first and Button's second, and both must see Button; a record that
    // changed from one constructor to the next would give Widget, Button. The outer parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(seen(rt::New<Button>()), (Names{"Button", "Button"}));
    // The same has to hold when the class is picked at run time by its record.
    EXPECT_EQ(seen(rt::RuntimeNewObject(Button::BuildClassRecord())), (Names{"Button", "Button"}));

    const rt::Ref<Composite> composite = rt::New<Composite>();
    EXPECT_EQ(composite->recordsSeen, Names{"Composite"});
    EXPECT_EQ(composite->made->recordsSeen, Names{"Widget"}) << "made inside it, with its own";
}

TEST(ClassRecord, PropertiesAreFoundAcrossBasesIgnoringAsciiCase) {
    const rt::ClassRecord& record = Button::BuildClassRecord();
    ASSERT_NE(record.FindProperty("caption"), nullptr);
    EXPECT_EQ(record.FindProperty("CAPTION")->type, rt::ValueType::Text);
    EXPECT_EQ(record.FindProperty("count")->type, rt::ValueType::Int32);
    // The beginning of a name is not a match.
    EXPECT_EQ(record.FindProperty("Captio"), nullptr);

    rt::Ref<rt::Object> button = rt::RuntimeNewObject(record);
    record.FindProperty("Caption")->set(*button, std::string("Graph"));
    record.FindProperty("Count")->set(*button, int32_t{7});
    EXPECT_EQ(std::get<std::string>(record.FindProperty("Caption")->get(*button)), "Graph");
    EXPECT_EQ(std::get<int32_t>(record.FindProperty("Count")->get(*button)), 7);
    // A text is refused for an int32 property even when it holds digits; nothing is converted.
    EXPECT_THROW(record.FindProperty("Count")->set(*button, std::string("7")),
                 rt::TypeMismatchException);
}

TEST(ClassRecord, BuildsOnceAndKnowsItsSlotsAndEvents) {
    EXPECT_EQ(&Button::BuildClassRecord(), &Button::BuildClassRecord());
    EXPECT_EQ(rt::FindClassRecord("Button"), &Button::BuildClassRecord());
    // Event 15 is declared by Widget and found through Button's record.
    EXPECT_EQ(Button::BuildClassRecord().FindEvent(15)->name, "Action");

    rt::Ref<Button> button = rt::New<Button>();
    // Neither Button nor Widget handles 29, so false comes back; 27 leads to Open.
    EXPECT_FALSE(rt::RaiseClassEvent(*button, 29));
    EXPECT_TRUE(rt::RaiseClassEvent(*button, 27));
    EXPECT_TRUE(button->opened);
}

TEST(RuntimeCheckCast, AcceptsSubclassesKeepsNilAndRefusesOthers) {
    rt::Ref<rt::Object> button = rt::New<Button>();
    EXPECT_EQ(rt::RuntimeCheckCast<Widget>(button), button);
    EXPECT_FALSE(rt::RuntimeCheckCast<Widget>(nullptr));
    EXPECT_THROW(rt::RuntimeCheckCast<Other>(button), rt::IllegalCastException);
    // The object's own class decides, not the type of the reference, so a plain Widget is no
    // Button.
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

    // The sender travels as a Ref<Object>, and the routine made from Clicked turns it into the
    // Ref<Widget> that the method takes.
    const rt::Value action[] = {rt::Ref<rt::Object>(sender)};
    EXPECT_TRUE(rt::RaiseConnectedEvent(*sender, 15, action).has_value());
    EXPECT_EQ(target->lastSender, sender.Get());

    const rt::Value enter[] = {rt::Ref<rt::Object>(sender), std::string("\r")};
    const rt::Value digit[] = {rt::Ref<rt::Object>(sender), std::string("7")};
    EXPECT_EQ(std::get<bool>(*rt::RaiseConnectedEvent(*sender, 9, enter)), true);
    EXPECT_EQ(std::get<bool>(*rt::RaiseConnectedEvent(*sender, 9, digit)), false);
    // An empty optional means that nothing is connected for that number. A handler without a
    // result, such as Clicked, still gives a value.
    EXPECT_FALSE(rt::RaiseConnectedEvent(*sender, 30, digit).has_value());
    // digit carries two arguments where Clicked takes one.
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
    // The sender alone is left, although the delegate connected to it was made for the target.
    EXPECT_EQ(livingWidgets, 1);
    const rt::Value action[] = {rt::Ref<rt::Object>(sender)};
    // The handler is still connected, so the optional holds a value, but with the target gone that
    // value is empty.
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(*rt::RaiseConnectedEvent(*sender, 15, action)));
}

TEST(RaiseConnectedEvent, KeepsTheSourceAliveWhileItsHandlerRuns) {
    rt::Ref<Widget> source = rt::New<Widget>();
    // Names the object for the call below, since the handler clears source while the event is
    // running.
    Widget& raised = *source;
    const int livingBefore = livingWidgets;
    int livingInHandler = 0;
    const rt::Routine dropSource = [&](rt::Object*, std::span<const rt::Value>) -> rt::Value {
        source = nullptr;  // the last reference but the event's own
        livingInHandler = livingWidgets;
        return {};
    };
    rt::RuntimeAddEventHandler(source, 15, nullptr,
                               rt::RuntimeCreateDelegate(nullptr, dropSource, nullptr, "", 0));

    rt::RaiseConnectedEvent(raised, 15, {});
    // One widget is alive at the start, so the handler must still see 1 after clearing source, and
    // 0 must remain after the call. RaiseConnectedEvent therefore needs a counted reference of its
    // own until the handler has returned.
    EXPECT_EQ(livingInHandler, livingBefore) << "freed under its running event";
    EXPECT_EQ(livingWidgets, livingBefore - 1) << "let go of once the event is over";
}

TEST(RunProgramCallback, ReportsWhatEscapesThroughTheHelper) {
    std::vector<std::string> reports;
    rt::SetUnhandledExceptionReporter(
        [&](const std::exception_ptr& e) { reports.push_back(rt::DescribeException(e)); });
    EXPECT_TRUE(rt::RunProgramCallback([] {}));
    EXPECT_FALSE(rt::RunProgramCallback([] { throw rt::OutOfBoundsException("index 3"); }));
    EXPECT_FALSE(rt::RunProgramCallback([] { throw std::runtime_error("plain"); }));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "OutOfBoundsException (error 5): index 3");
    // The reporter refers to the local reports, so it has to be removed before the test returns.
    rt::SetUnhandledExceptionReporter(nullptr);
}

TEST(Initializers, SortByLowerCasedNameWithPrefixesFirst) {
    std::vector<rt::InitializerEntry> entries;
    std::string order;
    for (const char* name :
         {"MainMenuBar", "App", "Charts", "Application", "MainMenuBar.Instance", "AboutMac",
          "HTMLViewer.WebKitHTMLViewerList", "HTMLViewer", "_HTMLViewerPlugin"}) {
        // name is captured by value because the loop variable changes; it points to a literal, so
        // it is still valid when the initializer runs. Each one adds its name to order, which thus
        // shows the sequence of calls.
        entries.push_back({name, [&order, name] { order += std::string(name) + " "; }});
    }
    rt::RuntimePerformInitializers(entries);
    // Lower-casing decides the first place: an underscore (0x5f) sorts before 'a' (0x61) but after
    // 'Z' (0x5a). Of two names where one begins the other, the shorter runs first, as App does
    // before Application.
    EXPECT_EQ(order,
              "_HTMLViewerPlugin AboutMac App Application Charts HTMLViewer "
              "HTMLViewer.WebKitHTMLViewerList "
              "MainMenuBar MainMenuBar.Instance ");
}

}  // namespace
