#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ChartPage.h"
#include "ChartPageFit.h"
#include "ChartSizeRewrite.h"
#include "PriceWalk.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/MemoryLeft.h"
#include "framework/runtime/Random.h"
#include "framework/runtime/StringArray.h"
#include "quorbel/Settings.h"

namespace {

using namespace quorbel;

// Each benchmark run starts a new generator from this seed, so the variants are timed on the same
// sequence of flips.
constexpr uint64_t kSeed = 20240601;
// Width and height have three digits each; BM_RewriteHistory relies on that to make its two sizes
// differ in length.
constexpr ChartSize kSize{591, 381};

// The count is narrowed to 32 bits, so arguments must fit an int32; the largest registered is
// 10,000,000.
WalkInputs Inputs(int64_t flips) {
    return WalkInputs{50.0, 0.5, static_cast<int32_t>(flips)};
}

// What the chart window does for one chart, without the view.
std::string WalkAndPage(const WalkInputs& inputs, const rt::Ref<rt::Random>& random) {
    // The flip count reserves the rows up front. DataTable caps that at 2^24 (16,777,216) rows,
    // which is above the largest count used here.
    DataTable table(inputs.flipCount);
    RunPriceWalk(inputs, random, [&](int32_t flip, double price) { table.AppendRow(flip, price); });
    // Moving the table picks the overload that builds the page in the table's own buffer.
    return BuildChartPage(std::move(table), BuildChartOptions(kSize), settings::kChartLoaderUrl);
}

// The same page written the plain way, through a stream.
std::string WalkAndPageByStream(const WalkInputs& inputs, const rt::Ref<rt::Random>& random) {
    const std::string empty =
        BuildChartPage(DataTable(), BuildChartOptions(kSize), settings::kChartLoaderUrl);
    const size_t tableEnd = empty.find("]);var options");
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << empty.substr(0, tableEnd);
    RunPriceWalk(inputs, random, [&](int32_t flip, double price) {
        out << ", ['" << flip << "', " << price << "]";
    });
    out << empty.substr(tableEnd);
    return out.str();
}

// The generator is made outside the loop and runs on from one iteration to the next, so successive
// pages come from different walks. The last page's size is reported for the per-byte figure.
void BM_WalkAndPage(benchmark::State& state) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(kSeed);
    const WalkInputs inputs = Inputs(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string page = WalkAndPage(inputs, random);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
    // Counts flips, not pages, so the items per second can be compared across arguments.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// As the chart window does it: every page is kept in the history, so each one is new memory
// (the plain benchmark frees its page, and at 10^6 the allocator hands the same block back).
void BM_WalkAndPageKept(benchmark::State& state) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(kSeed);
    const WalkInputs inputs = Inputs(state.range(0));
    const rt::Ref<rt::StringArray> history = rt::New<rt::StringArray>();
    for (auto _ : state) {
        history->Append(WalkAndPage(inputs, random));
    }  // the history goes after the timing has stopped
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Empty, so that the hook variant measures the call alone.
void NoBackgroundWork() {}

// The same with a hook installed, as once the user interface binds the yield: one indirect call
// per flip.
void BM_WalkAndPageWithHook(benchmark::State& state) {
    const rt::BackgroundTaskHook before = rt::SetBackgroundTaskHook(&NoBackgroundWork);
    BM_WalkAndPage(state);
    // Puts the former hook back, because later benchmarks in this process yield too.
    rt::SetBackgroundTaskHook(before);
}

// The floor: only the formatting of the same flip numbers and prices into one reserved buffer.
void BM_FormatFloor(benchmark::State& state) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(kSeed);
    std::vector<double> prices;
    prices.reserve(static_cast<size_t>(state.range(0)));
    // The walk runs once, before the timing, so the loop below contains no random numbers. The
    // flip numbers are dropped here and counted again from 1.
    RunPriceWalk(Inputs(state.range(0)), random,
                 [&](int32_t, double price) { prices.push_back(price); });
    // The results of to_chars are not checked, so the room must be enough: at most 11 characters
    // for an int32 and 24 for a double, 35 of the 40 allowed. 200 prices get 8,064 bytes.
    const size_t capacity = prices.size() * 40 + 64;
    // new char[] leaves the bytes unset, where make_unique would clear them first.
    const std::unique_ptr<char[]> buffer(new char[capacity]);
    for (auto _ : state) {
        char* at = buffer.get();
        char* const end = at + capacity;
        int32_t flip = 0;
        for (const double price : prices) {
            at = std::to_chars(at, end, ++flip).ptr;
            at = std::to_chars(at, end, price).ptr;
        }
        // Letting the pointer escape and then clobbering memory makes the compiler carry out the
        // writes, though nothing reads the buffer.
        benchmark::DoNotOptimize(at);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each iteration also builds the empty page that supplies the head and tail, so that fixed cost is
// part of the timing.
void BM_WalkAndPageByStream(benchmark::State& state) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(kSeed);
    const WalkInputs inputs = Inputs(state.range(0));
    for (auto _ : state) {
        std::string page = WalkAndPageByStream(inputs, random);
        benchmark::DoNotOptimize(page.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The check before every walk: the page's bound against the memory left (read from the system
// each time) and the largest page the view shows.
void BM_PageCheck(benchmark::State& state) {
    const auto flips = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        CheckChartPageFits(flips, settings::kChartLoaderUrl, rt::MemoryLeft());
    }
}

// A history of `pages` pages of `flips` flips each, kept between runs.
rt::StringArray& History(int64_t pages, int64_t flips) {
    static std::map<std::pair<int64_t, int64_t>, rt::Ref<rt::StringArray>> histories;
    // A new key gets a null reference, which the test below takes as not built yet.
    rt::Ref<rt::StringArray>& history = histories[{pages, flips}];
    if (!history) {
        history = rt::New<rt::StringArray>();
        const rt::Ref<rt::Random> random = rt::New<rt::Random>(kSeed);
        for (int64_t i = 0; i < pages; ++i) {
            history->Append(WalkAndPage(Inputs(flips), random));
        }
    }
    return *history;
}

// The resize handler's loop: every stored page rewritten to the view's size, one yield per page.
// Sizes alternate between a 3- and a 4-digit width so that every rewrite moves the page's tail.
void BM_RewriteHistory(benchmark::State& state) {
    rt::StringArray& history = History(state.range(0), state.range(1));
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        // Going from 591 by 381 to 1000 by 1000 adds one digit to each number, so the page's tail
        // moves by two characters.
        const ChartSize size = wide ? ChartSize{1000, 1000} : kSize;
        for (int32_t i = 0; i <= history.LastIndex(); ++i) {
            benchmark::DoNotOptimize(RewriteChartSize(history.At(i), size));
            rt::YieldToBackgroundTasks();
        }
    }
    // The rate is pages times iterations over CPU time, and the inversion makes it seconds per
    // page: 10 iterations over 10,000 pages in 0.1 s give 0.000001.
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FormatFloor)
    ->Arg(200)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkAndPage)
    ->Arg(200)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkAndPageKept)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkAndPageWithHook)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkAndPageByStream)
    ->Arg(200)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageCheck)->Arg(200)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewriteHistory)
    ->Args({10'000, 200})
    ->Args({100, 100'000})
    ->Unit(benchmark::kMicrosecond);

// Prints the targets' ratios after the usual table, from the median CPU time of each benchmark's
// repetitions: the machine is shared, and single runs swing by tens of percent.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    // Collects the samples, then passes the runs on so that the usual table still appears.
    // Aggregate rows such as the mean are skipped, as they would count the same repetitions twice.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            Samples& samples = samples_[run.benchmark_name()];
            // The accumulated time covers all iterations of a repetition, so dividing gives
            // seconds per iteration.
            samples.seconds.push_back(run.cpu_accumulated_time /
                                      static_cast<double>(run.iterations));
            if (const auto perPage = run.counters.find("per_page"); perPage != run.counters.end()) {
                samples.perPage.push_back(perPage->second.value);
            }
            if (const auto size = run.counters.find("page_bytes"); size != run.counters.end()) {
                samples.pageBytes.push_back(size->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto median = [&](const std::string& name, std::vector<double> Samples::*which) {
            const auto found = samples_.find(name);
            if (found == samples_.end() || (found->second.*which).empty()) {
                return 0.0;
            }
            std::vector<double> values = found->second.*which;
            std::sort(values.begin(), values.end());
            return values[values.size() / 2];
        };
        const auto ratio = [&](const std::string& a, const std::string& b) {
            const double below = median(b, &Samples::seconds);
            return below > 0.0 ? median(a, &Samples::seconds) / below : 0.0;
        };
        std::printf("\nMedians of the repetitions, CPU time:\n");
        std::printf("walk+page / floor at 10^6:         %.2f  (target <= 1.3)\n",
                    ratio("BM_WalkAndPage/1000000", "BM_FormatFloor/1000000"));
        std::printf("stream / walk+page at 10^6:        %.2f  (target >= 5)\n",
                    ratio("BM_WalkAndPageByStream/1000000", "BM_WalkAndPage/1000000"));
        const double growth = ratio("BM_WalkAndPage/10000000", "BM_WalkAndPage/1000000");
        std::printf("walk+page 10^7 / 10^6:             %.2f  (target 8 to 12)\n", growth);
        const double small = median("BM_WalkAndPage/1000000", &Samples::pageBytes);
        const double pageGrowth =
            small > 0.0 ? median("BM_WalkAndPage/10000000", &Samples::pageBytes) / small : 0.0;
        std::printf("  per page byte (pages %.2f x longer): %.2f\n", pageGrowth,
                    pageGrowth > 0.0 ? growth / pageGrowth : 0.0);
        std::printf("  pages kept, as in the history:   %.2f\n",
                    ratio("BM_WalkAndPageKept/10000000", "BM_WalkAndPageKept/1000000"));
        std::printf("floor 10^7 / 10^6:                 %.2f  (for comparison)\n",
                    ratio("BM_FormatFloor/10000000", "BM_FormatFloor/1000000"));
        std::printf("check / walk+page at 200:          %.2f  (the check runs before each)\n",
                    ratio("BM_PageCheck/200", "BM_WalkAndPage/200"));
        std::printf("check / walk+page at 10^7:         %.5f\n",
                    ratio("BM_PageCheck/10000000", "BM_WalkAndPage/10000000"));
        for (const auto& [name, samples] : samples_) {
            if (!samples.perPage.empty()) {
                std::printf("%-34s %.3f us per page  (target <= 1)\n", (name + ":").c_str(),
                            median(name, &Samples::perPage) * 1e6);
            }
        }
    }

private:
    // One value per repetition; the two counter lists stay empty for benchmarks that do not set
    // that counter.
    struct Samples {
        std::vector<double> seconds;
        std::vector<double> perPage;
        std::vector<double> pageBytes;
    };
    std::map<std::string, Samples> samples_;
};

}  // namespace

int main(int argc, char** argv) {
    // The stream writer must write the very page it is compared with.
    {
        // Two generators with one seed, because a shared one would give the second page a later
        // part of the sequence.
        const rt::Ref<rt::Random> a = rt::New<rt::Random>(kSeed);
        const rt::Ref<rt::Random> b = rt::New<rt::Random>(kSeed);
        if (WalkAndPage(Inputs(1'000'000), a) != WalkAndPageByStream(Inputs(1'000'000), b)) {
            std::cerr << "the stream writer's page differs from the chart page\n";
            return 1;
        }
    }
    // Five repetitions unless asked otherwise: the ratios take the median of each.
    std::vector<char*> arguments(argv, argv + argc);
    // The argument list holds a pointer into this string, so both must outlive the call to
    // Initialize.
    std::string repetitions = "--benchmark_repetitions=5";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_repetitions");
        })) {
        arguments.push_back(repetitions.data());
    }
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; whatever is left ends the program before any
    // timing.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Colour is used only on a terminal, which keeps escape codes out of redirected output.
    RatioReporter reporter(isatty(STDOUT_FILENO) != 0 ? benchmark::ConsoleReporter::OO_Defaults
                                                      : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
