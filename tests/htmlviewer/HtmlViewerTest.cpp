// The plug-in view driven through its entry table, as the framework's HTMLViewer drives it.

#include "LoopbackServer.h"
#include "TestPages.h"
#include "TestView.h"
#include "ViewerPlugin.h"
#include "framework/runtime/PluginLoader.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace viewertest {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The text is put in brackets because a JSON document's root is an array or object: 7 becomes [7],
// and its first element is the value. No text gives Undefined, which is not equal to the null that
// the text "null" gives.
QJsonValue ParseJson(const std::optional<std::string>& text) {
    if (!text) {
        return QJsonValue(QJsonValue::Undefined);
    }
    const QByteArray wrapped = "[" + QByteArray::fromStdString(*text) + "]";
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    // A parse error fails the test without ending it; the array is then empty and at(0) gives
    // Undefined.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << *text;
    return document.array().at(0);
}

// Gives an optional so that it compares directly with what Run returns: a failed script, which has
// no value, is unequal to any expected text.
std::optional<std::string> Json(const char* text) {
    return std::string(text);
}

// Asks the page until the script gives true: what the page draws comes after its scripts ran.
bool WaitForScript(TestView& view, const QString& script) {
    // Only the exact result true ends the wait. A truthy value such as 1, or a script that fails
    // because its object is not there yet, is simply asked again, for up to 60 seconds.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60'000) {
        if (view.Run(script) == Json("true")) {
            return true;
        }
    }
    return false;
}

// A file that cannot be opened reads as empty, so a comparison proves something only when the
// expected bytes are not empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest makes a new fixture for each test, so files, served paths and recorded requests do
// not carry over. The views are locals of the test bodies and are gone before the folder and the
// server are.
class HtmlViewerTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // The names of the files in the test's folder, sorted.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            names.push_back(name.toStdString());
        }
        // Sorted again by plain string order, so that the lists the tests expect do not depend on
        // how QDir compares names.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file is closed on return, so a page loaded next finds all the bytes. The assertion
    // leaves only this helper; the test itself goes on.
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
    LoopbackServer server_;
};

TEST(HtmlViewerEntries, AllEighteenNamesAreExportedUnderTheirLookupNames) {
    LoadViewerPlugin();
    const char* const names[] = QUORBEL_HTMLVIEWER_ENTRY_NAMES;
    // Both assertions must hold before the loop: it calls through the table pointer and uses the
    // same count as an index into names.
    ASSERT_NE(rt::PluginEntrypoints(), nullptr);
    ASSERT_EQ(rt::PluginEntrypoints()->Size(), QUORBEL_HTMLVIEWER_ENTRY_COUNT);
    for (int32_t i = 0; i < QUORBEL_HTMLVIEWER_ENTRY_COUNT; ++i) {
        EXPECT_NE(rt::PluginEntrypoints()->At(i), nullptr) << names[i];
    }
    EXPECT_TRUE(rt::PluginClassesResolved());

    // Spelling counts to the letter, and what the library's own dependencies export is none
    // of its entries.
    EXPECT_EQ(rt::RuntimeLookupPluginEntrypoint("_HTMLViewerPlugin.LoadURL(url as string)"),
              nullptr);
    EXPECT_EQ(rt::RuntimeLookupPluginEntrypoint("_HTMLViewerPlugin.Cancel"), nullptr);
    // The C library and Qt do export these two names, and a plain symbol search through a loaded
    // library also covers its dependencies. Null here shows that the lookup keeps to the plug-in's
    // own entries.
    EXPECT_EQ(rt::RuntimeLookupPluginEntrypoint("malloc"), nullptr);
    EXPECT_EQ(rt::RuntimeLookupPluginEntrypoint("qVersion"), nullptr);
}

TEST(HtmlViewerEntries, BindingNeedsAParentAndTheViewKeepsItsRenderer) {
    EXPECT_EQ(Entry<QuorbelHtmlViewBindFn>(QUORBEL_HTMLVIEWER_BIND)(nullptr, nullptr, nullptr),
              nullptr);
    TestView view;
    EXPECT_EQ(Entry<QuorbelIsAvailableFn>(QUORBEL_HTMLVIEWER_IS_AVAILABLE)(view.Handle()), 1);
    // A null handle is a valid question for this entry, and the answer is 0.
    EXPECT_EQ(Entry<QuorbelIsAvailableFn>(QUORBEL_HTMLVIEWER_IS_AVAILABLE)(nullptr), 0);
    Entry<QuorbelRendererSetFn>(QUORBEL_HTMLVIEWER_RENDERER_SET)(view.Handle(), 1);
    EXPECT_EQ(Entry<QuorbelRendererGetFn>(QUORBEL_HTMLVIEWER_RENDERER_GET)(view.Handle()), 1);
}

// The framework's temporary files may have any name; the page must show as HTML all the same.
struct BaseFileName {
    // Becomes the last part of the test's name, where GoogleTest does not accept the dots and
    // blanks that the file names contain.
    const char* label;
    const char* name;
};

// GoogleTest finds this through the namespace of the argument's type, so it has to stay beside
// BaseFileName. Without it a failure would print the struct's raw bytes, which are just two
// pointers.
void PrintTo(const BaseFileName& base, std::ostream* out) {
    *out << '"' << base.name << '"';
}

class LoadPageWithBaseFile : public HtmlViewerTest,
                             public ::testing::WithParamInterface<BaseFileName> {};

TEST_P(LoadPageWithBaseFile, ShowsTheSourceAsHtmlAndCompletesOnceWithTheFileUrl) {
    const QString base = Path(QString::fromUtf8(GetParam().name));
    // The script really exists beside the page and would set window.relative if it ran, so the
    // null expected below cannot come from a missing file.
    WriteFile("helper.js", "window.relative = 'loaded';");
    // The two escaped bytes are é in UTF-8, and the page names no character set, so getting the
    // same text back shows that the bytes were read as UTF-8.
    const QByteArray source =
        "<html><head><script src=\"helper.js\"></script></head>"
        "<body><div id=\"probe\">\xc3\xa9t\xc3\xa9</div></body></html>";
    TestView view;
    view.LoadSourceAndWait(source, base);

    EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(base)));
    EXPECT_FALSE(view.Record().offMainThread);
    // The base file must hold exactly the bytes given, with nothing added for the engine's sake.
    EXPECT_EQ(ReadFile(base), source);
    EXPECT_EQ(view.Run("document.contentType"), Json("\"text/html\""));
    EXPECT_EQ(view.Run("document.getElementById('probe').textContent"),
              Json("\"\xc3\xa9t\xc3\xa9\""));
    EXPECT_EQ(view.Run("window.location.protocol"), Json("\"file:\""));
    // Relative addresses resolve against the base file; local files stay closed to the page.
    EXPECT_EQ(view.Run("document.scripts[0].src"),
              Json(("\"" + FileUrl(Path("helper.js")) + "\"").c_str()));
    // An undefined value comes back as null, so this says that helper.js never ran, although its
    // address above resolved correctly.
    EXPECT_EQ(view.Run("window.relative"), Json("null"));
    // Whatever the view needed to show the page is gone once it has.
    EXPECT_THAT(FolderEntries(),
                UnorderedElementsAre(QFileInfo(base).fileName().toStdString(), "helper.js"));

    // A second page: still one completion per load.
    const QString next = Path("next");
    view.LoadSourceAndWait("<html><body>next</body></html>", next);
    EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(base), FileUrl(next)));
}

// The names cover a usual extension, none at all, two that do not say HTML, a blank, and upper
// case. The function at the end puts the label into the test name, as in
// Names/LoadPageWithBaseFile.ShowsTheSourceAsHtmlAndCompletesOnceWithTheFileUrl/Text.
INSTANTIATE_TEST_SUITE_P(Names, LoadPageWithBaseFile,
                         ::testing::Values(BaseFileName{"Html", "chart.html"},
                                           BaseFileName{"NoExtension", "chart"},
                                           BaseFileName{"Text", "chart.txt"},
                                           BaseFileName{"BlankAndTmp", "quorbel chart.tmp"},
                                           BaseFileName{"UpperCaseHtm", "CHART.HTM"}),
                         [](const ::testing::TestParamInfo<BaseFileName>& name) {
                             return std::string(name.param.label);
                         });

TEST_F(HtmlViewerTest, LoadPageThatCannotWriteItsFileLoadsNothing) {
    TestView view;
    // Three ways for the write to fail: the parent folder does not exist, the path is itself a
    // folder, and the path is empty.
    const QString unwritable[] = {Path("no-such-folder/page"), folder_.path(), QString()};
    for (const QString& base : unwritable) {
        SCOPED_TRACE(base.toStdString());
        EXPECT_EQ(view.LoadSource("<html><body>lost</body></html>", base), 0);
    }
    const QString good = Path("good");
    view.LoadSourceAndWait("<html><body>good</body></html>", good);
    // One entry after three refused loads and a good one: a refusal reports no completion, not
    // even late, and leaves the view usable.
    EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(good)));
}

TEST_F(HtmlViewerTest, APageReplacedBeforeItCompletesIsNotReported) {
    TestView view;
    const QString first = Path("first");
    const QString second = Path("second");
    // The result 1 shows that the first load did start; without that, the single completion below
    // would prove nothing. The many rows make the page large, and the server has nothing under
    // /jsapi, so it answers 404.
    ASSERT_EQ(view.LoadSource(ChartPage(server_.Url("/jsapi"), WalkRows(20000)), first), 1);
    view.LoadSourceAndWait("<html><body>second</body></html>", second);
    EXPECT_EQ(view.Run("document.body.textContent"), Json("\"second\""));
    EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(second)));
    // Each load's own file stays, also that of the replaced page, but no other file is left behind
    // by either load.
    EXPECT_THAT(FolderEntries(), ElementsAre("first", "second"));
}

TEST_F(HtmlViewerTest, TheStandInChartLibraryDrawsTheRowsAtTheGivenSize) {
    server_.ServeFixture("/jsapi", "chartlib/jsapi");
    TestView view;
    view.LoadSourceAndWait(ChartPage(server_.Url("/jsapi"), "['1', 50.5], ['2', 50]", 591, 381),
                           Path("chart"));
    // Completion may be reported before the chart is drawn, so the test waits for the object that
    // the drawing leaves in the window.
    ASSERT_TRUE(WaitForScript(view, "window.quorbelStandIn !== undefined"));

    // If the script failed, toObject() gives an empty object, and the checks below fail on their
    // values instead of crashing.
    const QJsonObject drawn = ParseJson(view.Run("window.quorbelStandIn")).toObject();
    // The header row counts as a row here but not as a point: two data rows give three rows and
    // two points.
    EXPECT_EQ(drawn.value("rows"),
              QJsonDocument::fromJson(R"([["Date","Value"],["1",50.5],["2",50]])").array());
    EXPECT_EQ(drawn.value("width").toInt(), 591);
    EXPECT_EQ(drawn.value("height").toInt(), 381);
    EXPECT_EQ(drawn.value("points").toInt(), 2);
    const QJsonObject load = drawn.value("loads").toArray().at(0).toObject();
    EXPECT_EQ(load.value("name").toString(), "visualization");
    EXPECT_EQ(load.value("settings").toObject().value("packages").toArray(),
              QJsonArray({"corechart"}));
    EXPECT_EQ(view.Run("document.querySelectorAll('#chart_div1 svg polyline').length"), Json("1"));
    // The loader is the only thing asked for, and only once; a further request by the page would
    // show up here.
    EXPECT_EQ(server_.Requests(), QStringList({"/jsapi"}));
}

TEST_F(HtmlViewerTest, APageFetchesRemoteScriptsButCannotReadLocalFiles) {
    server_.ServeFixture("/jsapi", "chartlib/jsapi");
    // The file is there, in the page's own folder, so a failed read means that access was refused
    // and not that there was nothing to read.
    WriteFile("secret.txt", "the user's own file");
    // The request is synchronous (the false argument), so its outcome is stored before the page
    // completes. A refusal throws, and the catch branch turns it into ok: false without a text.
    const QByteArray probe =
        "<script>var probe = {ok: false};"
        "try { var request = new XMLHttpRequest();"
        "request.open('GET', '" +
        QByteArray::fromStdString(FileUrl(Path("secret.txt"))) +
        "', false);"
        "request.send(); probe = {ok: true, text: request.responseText}; }"
        "catch (error) { probe = {ok: false, error: String(error)}; }"
        "window.fileProbe = probe;</script>";
    const QByteArray page = "<html><head><script src=\"" + server_.Url("/jsapi").toUtf8() +
                            "\"></script>" + probe + "</head><body></body></html>";
    TestView view;
    view.LoadSourceAndWait(page, Path("page"));

    // Shows that the remote script was fetched and run; the failed local read is therefore not the
    // effect of scripts being switched off.
    EXPECT_EQ(view.Run("typeof google.visualization.LineChart"), Json("\"function\""));
    EXPECT_EQ(view.Run("window.fileProbe.ok"), Json("false"));
    EXPECT_EQ(view.Run("window.fileProbe.text"), Json("null"));
}

TEST_F(HtmlViewerTest, AMillionFlipPageLoadsAndDraws) {
    server_.ServeFixture("/jsapi", "chartlib/jsapi");
    // The page numbers its rows from 1 and puts a header first: 1,000,000 rows give a length of
    // 1,000,001, and index 1,000,000 is the last row, named "1000000".
    const QByteArray page = ChartPage(server_.Url("/jsapi"), WalkRows(1'000'000));
    ASSERT_GT(page.size(), 20'000'000);  // beyond what the engine takes inline (about 2 MB)
    TestView view;
    QElapsedTimer clock;
    clock.start();
    view.LoadSourceAndWait(page, Path("million"));
    // Taken before the wait for the drawing, so the two printed times can be told apart.
    const auto completed = clock.elapsed();
    ASSERT_TRUE(WaitForScript(view, "window.quorbelStandIn !== undefined"));
    std::cout << "page of " << page.size() << " bytes: complete after " << completed
              << " ms, drawn after " << clock.elapsed() << " ms\n";
    EXPECT_EQ(view.Run("window.quorbelStandIn.rows.length"), Json("1000001"));
    EXPECT_EQ(view.Run("window.quorbelStandIn.rows[1000000][0]"), Json("\"1000000\""));
    EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(Path("million"))));
}

TEST_F(HtmlViewerTest, APageWhoseLoaderCannotBeReachedStillCompletesOnce) {
    const QString loader = QStringLiteral("http://127.0.0.1:%1/jsapi").arg(ClosedLoopbackPort());
    TestView view;
    view.LoadSourceAndWait(ChartPage(loader, "['1', 50.5]"), Path("offline"));
    // Together with the empty chart element below, this shows that the loader really failed; the
    // completion was therefore reported in spite of it.
    EXPECT_EQ(view.Run("typeof google"), Json("\"undefined\""));
    EXPECT_EQ(view.Run("document.getElementById('chart_div1').childElementCount"), Json("0"));
    // A second completion for the offline page would appear in the record before or beside this
    // one.
    view.LoadSourceAndWait("<html><body>after</body></html>", Path("after"));
    EXPECT_THAT(view.Record().completed,
                ElementsAre(FileUrl(Path("offline")), FileUrl(Path("after"))));
}

// The engine's renderer processes: children of its zygote, which is a child of this process.
std::vector<pid_t> RendererProcesses() {
    // Filled completely before it is searched, since a process may be listed before its parent.
    std::map<pid_t, pid_t> parents;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const pid_t pid = name.toInt(&isProcess);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        // Skips entries of /proc that are not numbers, and processes that ended between the
        // listing and the opening.
        if (!isProcess || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state parent ...": the name may hold blanks and parentheses.
        const QByteArray text = stat.readAll();
        // Counting from the last parenthesis copes with any name: "42 (a) b) S 7 1" leaves "S 7
        // 1", whose second field, 7, is the parent.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) {
            parents[pid] = fields[1].toInt();
        }
    }
    std::vector<pid_t> renderers;
    for (const auto& [pid, parent] : parents) {
        // With this process as 100, its zygote as 101 and a renderer as 105, the parent of 105 is
        // 101 and the parent of 101 is 100, so 105 is taken. The zygote is not, because its
        // grandparent is whatever started this process.
        const auto grandparent = parents.find(parent);
        if (grandparent != parents.end() && grandparent->second == ::getpid()) {
            renderers.push_back(pid);
        }
    }
    return renderers;
}

TEST_F(HtmlViewerTest, ALoadTheEngineGivesUpOnCompletesOnceAndTheNextPageShows) {
    // The script does nothing; the request for it is the signal that a renderer has begun to work
    // on the page.
    server_.Serve("/started.js", "");
    struct Case {
        const char* what;
        QByteArray page;
        // Called between the start of the load and the wait for its completion, with the path of
        // the page's file.
        std::function<void(const QString& file)> giveUp;
    };
    const Case cases[] = {
        {"its file is gone before the engine reads it", "<html><body>gone</body></html>",
         [](const QString& file) { QFile::remove(file); }},
        {"the renderer process ends while the page's script runs",
         "<html><head><script src=\"" + server_.Url("/started.js").toUtf8() +
             "\"></script><script>var end = Date.now() + 60000;"
             "while (Date.now() < end) {}</script></head></html>",
         [this](const QString&) {
             // The page asks for this script just before its 60-second loop, so the load cannot
             // finish by itself before the renderer is killed. A failed assertion returns only
             // from this function, not from the test.
             ASSERT_TRUE(WaitUntil([this] { return server_.Requests().contains("/started.js"); }));
             const std::vector<pid_t> renderers = RendererProcesses();
             ASSERT_FALSE(renderers.empty());
             // Nothing here tells which renderer shows the page, so all of them are ended.
             for (const pid_t renderer : renderers) {
                 ::kill(renderer, SIGKILL);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestView view;
        const QString file = Path(QStringLiteral("given-up.html"));
        ASSERT_EQ(view.LoadSource(c.page, file), 1);
        c.giveUp(file);
        ASSERT_TRUE(view.WaitForCompletions(1)) << "the load never ended";
        const QString next = Path(QStringLiteral("next.html"));
        view.LoadSourceAndWait("<html><body>next</body></html>", next);
        EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("next")"));
        // Exactly two entries: the abandoned load is reported once, under its own address, and
        // nothing about it follows the next page's completion.
        EXPECT_THAT(view.Record().completed, ElementsAre(FileUrl(file), FileUrl(next)));
    }
}

TEST_F(HtmlViewerTest, ScriptResultsComeBackAsJson) {
    TestView view;
    view.LoadSourceAndWait("<html><body><div id='a'>x</div></body></html>", Path("page"));
    struct Case {
        const char* script;
        std::optional<std::string> json;  // nothing: the script failed
    };
    // The scripts run in this order in one page, which matters: window.quorbelGlobal is 7 only
    // because the case before it declared the variable.
    const Case cases[] = {
        {"1 + 1", Json("2")},
        {"'quorbel'", Json(R"("quorbel")")},
        {"[1, 'two', null, true]", Json(R"([1,"two",null,true])")},
        {"({width: 591, height: 381, nested: {rows: [['1', 50.5]]}})",
         Json(R"({"height":381,"nested":{"rows":[["1",50.5]]},"width":591})")},
        {"undefined", Json("null")},
        {"document.getElementById('a').textContent", Json(R"("x")")},
        // The script's own quotes, backslashes and line breaks reach the page unchanged.
        {"var text = \"back\\\\slash\";\ntext + '\"'", Json(R"("back\\slash\"")")},
        // A declaration lands in the page's global scope, as a script of the page would.
        {"var quorbelGlobal = 7; quorbelGlobal", Json("7")},
        {"window.quorbelGlobal", Json("7")},
        {"throw new Error('boom')", std::nullopt},
        {"this is not a script", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::optional<std::string> result = view.Run(QString::fromUtf8(c.script));
        // Ends the test on a mismatch, so that below this point a result always has an expected
        // text to be compared with.
        ASSERT_EQ(result.has_value(), c.json.has_value());
        if (result) {
            // Compares values and not text, so key order and spacing do not count: the object is
            // written with width first and expected with height first.
            EXPECT_EQ(ParseJson(result), ParseJson(c.json)) << *result;
        }
    }
}

struct LateResult {
    bool came = false;
};

// The entry takes a plain function and a context pointer, so the flag to set travels as the
// context. Even a result without text counts as having come.
void RecordLateResult(void* context, const char*) {
    static_cast<LateResult*>(context)->came = true;
}

TEST_F(HtmlViewerTest, NothingComesBackAfterTheViewIsGone) {
    // Declared before the view and so destroyed after it: a callback during the view's destruction
    // would still find the flag alive.
    LateResult late;
    TestView doomed;
    ASSERT_EQ(doomed.LoadSource(ChartPage(server_.Url("/jsapi"), WalkRows(100000)), Path("doomed")),
              1);
    // Calls the entry directly, since the test must not wait for the result before it destroys the
    // widget.
    Entry<QuorbelExecuteJavaScriptFn>(QUORBEL_HTMLVIEWER_EXECUTE_JAVASCRIPT)(
        doomed.Handle(), "1", RecordLateResult, &late);
    doomed.DestroyWidget();
    EXPECT_THAT(FolderEntries(), ElementsAre("doomed"));

    // Another view's whole load and a script round trip give the engine time to answer.
    TestView other;
    other.LoadSourceAndWait("<html><body>other</body></html>", Path("other"));
    EXPECT_EQ(other.Run("document.body.textContent"), Json(R"("other")"));
    // Only the widget is gone; the TestView and its record are still there to show a completion
    // that came too late.
    EXPECT_TRUE(doomed.Record().completed.empty());
    EXPECT_FALSE(late.came);
}

TEST_F(HtmlViewerTest, BackAndForwardStepThroughTheLoadedPages) {
    TestView view;
    const auto canGoBack = Entry<QuorbelCanGoBackFn>(QUORBEL_HTMLVIEWER_CAN_GO_BACK);
    const auto canGoForward = Entry<QuorbelCanGoForwardFn>(QUORBEL_HTMLVIEWER_CAN_GO_FORWARD);
    view.LoadSourceAndWait("<html><body>one</body></html>", Path("one.html"));
    EXPECT_EQ(canGoBack(view.Handle()), 0);
    view.LoadSourceAndWait("<html><body>two</body></html>", Path("two.html"));
    EXPECT_EQ(canGoBack(view.Handle()), 1);
    EXPECT_EQ(canGoForward(view.Handle()), 0);

    Entry<QuorbelGoBackFn>(QUORBEL_HTMLVIEWER_GO_BACK)(view.Handle());
    // The count covers the view's whole life: two loads and one step back make 3, and the step
    // forward makes 4.
    ASSERT_TRUE(view.WaitForCompletions(3));
    EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("one")"));
    EXPECT_EQ(canGoForward(view.Handle()), 1);

    Entry<QuorbelGoForwardFn>(QUORBEL_HTMLVIEWER_GO_FORWARD)(view.Handle());
    ASSERT_TRUE(view.WaitForCompletions(4));
    EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("two")"));
    EXPECT_THAT(view.Record().completed,
                ElementsAre(FileUrl(Path("one.html")), FileUrl(Path("two.html")),
                            FileUrl(Path("one.html")), FileUrl(Path("two.html"))));
}

TEST_F(HtmlViewerTest, LoadUrlAndLoadFileReportTheirDocuments) {
    // The type has to be given, because Serve otherwise announces the body as a script.
    server_.Serve("/page.html", "<html><body>served</body></html>", "text/html");
    server_.Redirect("/moved.html", "/page.html");
    WriteFile("local.html", "<html><body>local</body></html>");
    TestView view;
    // Kept in a variable, so the pointer handed to the entry stays valid during the call and the
    // address can be compared at the end.
    const QByteArray url = server_.Url("/page.html").toUtf8();
    Entry<QuorbelLoadUrlFn>(QUORBEL_HTMLVIEWER_LOAD_URL)(view.Handle(), url.constData());
    ASSERT_TRUE(view.WaitForCompletions(1));
    EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("served")"));

    const QByteArray file = Path("local.html").toUtf8();
    Entry<QuorbelLoadFileFn>(QUORBEL_HTMLVIEWER_LOAD_FILE)(view.Handle(), file.constData());
    ASSERT_TRUE(view.WaitForCompletions(2));
    EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("local")"));
    // A redirect of the server's is part of the load that was asked for.
    const QByteArray moved = server_.Url("/moved.html").toUtf8();
    Entry<QuorbelLoadUrlFn>(QUORBEL_HTMLVIEWER_LOAD_URL)(view.Handle(), moved.constData());
    ASSERT_TRUE(view.WaitForCompletions(3));
    EXPECT_EQ(view.Run("document.body.textContent"), Json(R"("served")"));
    // The third entry is the address the redirect led to, /page.html, and not /moved.html, which
    // was asked for; the redirect adds no completion of its own.
    EXPECT_THAT(view.Record().completed,
                ElementsAre(url.toStdString(), FileUrl(Path("local.html")), url.toStdString()));
}

TEST_F(HtmlViewerTest, TheUserAgentCanBeReadAndReplaced) {
    TestView view;
    const auto userAgent = Entry<QuorbelUserAgentFn>(QUORBEL_HTMLVIEWER_USER_AGENT);
    // With no buffer the entry only tells the length, not counting the closing zero; hence the
    // extra place in the buffer below.
    const size_t length = userAgent(view.Handle(), nullptr, 0);
    // Longer than the 8-byte buffer used below, which otherwise would cut nothing off.
    ASSERT_GT(length, 8U);
    std::vector<char> full(length + 1, 'x');
    EXPECT_EQ(userAgent(view.Handle(), full.data(), full.size()), length);
    EXPECT_EQ(std::string(full.data()).size(), length);
    char cut[8];
    EXPECT_EQ(userAgent(view.Handle(), cut, sizeof cut), length);
    // Eight bytes hold seven characters and the closing zero, while the returned length is still
    // that of the whole text.
    EXPECT_EQ(std::string(cut), std::string(full.data(), 7));

    Entry<QuorbelSetUserAgentFn>(QUORBEL_HTMLVIEWER_SET_USER_AGENT)(view.Handle(),
                                                                    "QuorbelTest/1.0");
    std::vector<char> replaced(64);
    // 11 characters for the name, one for the slash and three for the version make 15.
    EXPECT_EQ(userAgent(view.Handle(), replaced.data(), replaced.size()), 15U);
    EXPECT_STREQ(replaced.data(), "QuorbelTest/1.0");
    view.LoadSourceAndWait("<html><body></body></html>", Path("agent"));
    EXPECT_EQ(view.Run("navigator.userAgent"), Json(R"("QuorbelTest/1.0")"));
}

TEST_F(HtmlViewerTest, ZoomingTextInAndOutChangesTheLayoutWidth) {
    TestView view;
    view.LoadSourceAndWait("<html><body>zoom</body></html>", Path("zoom"));
    const int width = ParseJson(view.Run("window.innerWidth")).toInt();
    ASSERT_GT(width, 0);
    Entry<QuorbelZoomTextInFn>(QUORBEL_HTMLVIEWER_ZOOM_TEXT_IN)(view.Handle());
    // Zooming in makes a CSS pixel larger, so fewer of them fit across the same widget. The change
    // may reach the page after the entry returns, hence the wait.
    EXPECT_TRUE(WaitForScript(view, QStringLiteral("window.innerWidth < %1").arg(width)));
    // The first step out only takes back the step in; the second makes the layout wider than it
    // was at the start.
    Entry<QuorbelZoomTextOutFn>(QUORBEL_HTMLVIEWER_ZOOM_TEXT_OUT)(view.Handle());
    Entry<QuorbelZoomTextOutFn>(QUORBEL_HTMLVIEWER_ZOOM_TEXT_OUT)(view.Handle());
    EXPECT_TRUE(WaitForScript(view, QStringLiteral("window.innerWidth > %1").arg(width)));
}

}  // namespace
}  // namespace viewertest
