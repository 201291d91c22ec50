// SPDX-License-Identifier: GPL-3.0-or-later
// zelvaro-bench: start-up against a bare Qt program, opening and first paint
// of every window, and the scenario suite; ends with a summary of ratios.
// zelvaro-bench --smoke: each probe and each window once, no timing.
// zelvaro-bench --settle=S: the first openings S seconds after the drawing ahead.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/view/fonts.h"
#include "app/view/paint_ahead.h"
#include "app/view/qtview.h"
#include "bench/status.h"
#include "tests/scenario/runner.h"

// Measures in three stages whose results meet in one printed report. Child processes are spawned
// and timed through a pipe, windows are opened and timed inside this process, and scenario files
// are replayed here. main first starts one program and waits for its drawing ahead, then times one
// opening of each other window, and only then registers and runs the benchmarks, so the first
// openings are not preceded by the repeated ones. The globals watch, started, settleSeconds and
// firstOpenMs carry results between the stages; watch must be set before a window is opened or
// awaited.
extern char** environ;

namespace {

// Applied to the ratio of program to bare window, for time and for memory alike; the ratio to the
// labelled window has no target.
constexpr double kStartRatioTarget = 1.5;
constexpr double kWindowTargetMs = 5.0;
// A multiple of three, so each of the three probe orders is timed equally often, here ten times.
constexpr int kStartRounds = 30;

// Nanoseconds on a clock that setting the system time does not move. Its origin is the same for
// all processes, which lets a child's reading be compared with one taken here. The LL factor keeps
// the product in 64 bits.
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Takes a copy, so the sort leaves the caller's samples in their order. An even count averages the
// middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No samples give 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- start-up: a child process from spawn to its first painted window ----

struct Probe {
    // The figures below count only when this is true; otherwise error says why.
    bool ok = false;
    std::string error;
    std::string window;  // object name of the painted window, "-" when none
    double ms = 0;       // spawn to first paint
    double peakMiB = 0;  // peak resident set until the first paint
};

// Runs exe with the preloaded library and reads its standard output to the end, expecting a line
// of the form "painted <ns> <window> <KiB>". A failure at any step returns early with ok still
// false. A null arg simply ends the child's argument list after the program name.
Probe runProbe(const char* exe, const char* arg = nullptr) {
    Probe p;
    // Inherited values of the two variables are dropped, since with duplicates it would be unclear
    // which one the child sees.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) && std::strncmp(*e, "LD_PRELOAD=", 11)) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back(std::string("LD_PRELOAD=") + ZEL_FIRSTPAINT_SO);
    // Built only after the last string is added: the pointers lead into env, and a growing vector
    // would move its strings.
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps both pipe ends from leaking into the child. The copy made onto
    // descriptor 1 does not inherit the flag, so standard output stays open there.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        p.error = "pipe failed";
        return p;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>(arg), nullptr};
    pid_t pid = 0;
    // Read before the spawn, so that process creation and library loading count towards the
    // start-up time.
    const long long t0 = monotonicNs();
    const int rc = posix_spawn(&pid, exe, &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent's write end must go, or read would never see the end of the output after the
    // child exits.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        p.error = std::string("cannot start ") + exe;
        return p;
    }
    std::string out;
    char buf[256];
    const long long deadline = t0 + 20'000'000'000LL;
    for (;;) {
        pollfd pf{fds[0], POLLIN, 0};
        // Milliseconds left of the 20 s, held at 0 or above because a negative timeout makes poll
        // wait without limit.
        const int left = static_cast<int>(std::max(0LL, (deadline - monotonicNs()) / 1'000'000));
        if (poll(&pf, 1, left) <= 0) {
            kill(pid, SIGKILL);
            p.error = "no first paint within 20 s";
            break;
        }
        const ssize_t n = read(fds[0], buf, sizeof buf);
        // The end of the output, not the arrival of the line, ends the loop; the line may come in
        // several pieces.
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    // Reaps the child on the timeout path too, so a killed one does not stay behind as a zombie.
    // The error is looked at only afterwards.
    waitpid(pid, &status, 0);
    if (!p.error.empty()) return p;
    std::istringstream line(out);
    std::string word;
    long long painted = 0;
    long kib = 0;
    if (!(line >> word >> painted >> p.window >> kib) || word != "painted") {
        p.error = std::string(exe) + " did not report a first paint";
        return p;
    }
    // The exit code has a meaning only if the child exited by itself, hence the order of the two
    // tests.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        p.error = std::string(exe) + " did not end cleanly";
        return p;
    }
    // Both readings are nanoseconds of the same clock: t0 = 5,000,000,000 and painted =
    // 5,123,400,000 give 123.4 ms.
    p.ms = (painted - t0) / 1e6;
    p.peakMiB = kib / 1024.0;
    p.ok = true;
    return p;
}

// The bare window, the bare window with one label and the program, in an
// order that turns each time.
struct Trio {
    Probe bare, label, program;
};

// Turn 0 runs bare, label, program; turn 1 label, program, bare; turn 2 program, bare, label.
// Rotating spreads slow drifts of the machine over all three. All of them run before any is
// checked, and the first failure in the order bare, label, program is the one reported.
bool probeTrio(Trio* t, int turn, std::string* error) {
    for (int i = 0; i < 3; ++i) {
        switch ((i + turn) % 3) {
        case 0: t->bare = runProbe(ZEL_BARE); break;
        case 1: t->label = runProbe(ZEL_BARE, "--label"); break;
        default: t->program = runProbe(ZEL_PROGRAM); break;
        }
    }
    for (const Probe* p : {&t->bare, &t->label, &t->program})
        if (!p->ok) {
            *error = p->error;
            return false;
        }
    // A first paint of some other window would time the wrong thing, so it counts as a failure.
    if (t->program.window != "ks") {
        *error = "the program's first painted window is " + t->program.window + ", not ks";
        return false;
    }
    return true;
}

// The library's own time column holds the program's time alone. The medians of all three go out as
// counters, named such as bare_ms and zelvaro_MiB, which Summary::print looks up by exactly these
// names.
void BM_StartUp(benchmark::State& state) {
    std::vector<double> ms[3], mib[3];
    Trio t;
    std::string error;
    if (!probeTrio(&t, 0, &error)) {  // warms the file and font caches
        state.SkipWithError(error.c_str());
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        if (!probeTrio(&t, ++turn, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The order here must match names below, since both use i as the index.
        int i = 0;
        for (const Probe* p : {&t.bare, &t.label, &t.program}) {
            ms[i].push_back(p->ms);
            mib[i].push_back(p->peakMiB);
            ++i;
        }
        // The library takes seconds.
        state.SetIterationTime(t.program.ms / 1e3);
    }
    const char* names[] = {"bare", "label", "zelvaro"};
    for (int i = 0; i < 3; ++i) {
        state.counters[std::string(names[i]) + "_ms"] = median(ms[i]);
        state.counters[std::string(names[i]) + "_MiB"] = median(mib[i]);
    }
}

// ---- windows: open in a fresh program until the first paint is done ----

class PaintWatch : public QObject {
public:
    // Used only for comparing addresses. It is cleared before each opening, because a new window
    // may get the address of a destroyed one and would then seem painted already.
    std::set<QWidget*> painted;  // top-level windows that got a paint event
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Paint events of child widgets count for the window that holds them.
        if (e->type() == QEvent::Paint && obj->isWidgetType()) painted.insert(static_cast<QWidget*>(obj)->window());
        // False lets the event go on to its widget, which then does the painting.
        return false;
    }
};

// Set in main before the first window; openAndPaint and startProgram use it without a check.
PaintWatch* watch = nullptr;

// Milliseconds from open() until the window is painted; < 0 with error set on failure.
double openAndPaint(const std::string& name, std::string* error) {
    // A program and view of its own for each call, destroyed on return, the view before the
    // program it refers to.
    zel::Program program;
    zel::QtView view(program);
    view.onEnded = [] {};
    zel::Window* w = program.find(name);
    if (!w) {
        *error = "unknown window " + name;
        return -1;
    }
    watch->painted.clear();
    const long long t0 = monotonicNs();
    // Either exception may cut the opening short and is not a failure in itself: whether the
    // window is there afterwards decides.
    try {
        w->open();
    } catch (const zel::ComputeFault&) {
    } catch (const zel::ProgramEnd&) {
    }
    QWidget* top = view.topLevel(*w);
    if (!top) {
        *error = name + " not shown";
        return -1;
    }
    const long long deadline = t0 + 5'000'000'000LL;
    // The filter notes a paint event before it is handled, but this test runs again only once
    // processEvents has returned, so the time includes the painting itself.
    while (!watch->painted.count(top)) {
        if (monotonicNs() > deadline) {
            *error = name + " not painted within 5 s";
            return -1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const long long t1 = monotonicNs();
    // Objects waiting for deletion go now, while view and program still exist, and after t1, so
    // that their cost stays out of the figure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return (t1 - t0) / 1e6;
}

// ---- the program as it starts: the start window, then the drawing ahead ----

struct Started {
    // Empty on success. After an early return the figures not yet reached stay 0.
    std::string error;
    double startMs = 0;          // start() until the start window is painted
    double aheadMs = 0;          // from that paint until every window is drawn ahead
    double busyMs = 0, turnMs = 0;  // GUI-thread time of the drawing ahead, all and longest turn
    double paintedMiB = 0, aheadMiB = 0;  // resident set at the paint and after the drawing ahead
};

// Starts the program as main() does and runs the event loop until the
// drawing ahead is over, then settleS seconds more; the program stays up.
Started startProgram(zel::Program& program, zel::QtView& view, zel::PaintAhead& ahead, double settleS) {
    Started r;
    watch->painted.clear();
    const long long t0 = monotonicNs();
    program.start();
    zel::Window* ks = program.find("ks");
    QWidget* top = ks ? view.topLevel(*ks) : nullptr;
    if (!top) {
        r.error = "the start window is not shown";
        return r;
    }
    // One limit for both waits, counted from the start and not from the paint.
    const long long deadline = t0 + 20'000'000'000LL;
    while (!watch->painted.count(top) && monotonicNs() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const long long t1 = monotonicNs();
    r.paintedMiB = statusKiB("VmRSS") / 1024.0;
    while (!ahead.done() && monotonicNs() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!ahead.done()) {
        r.error = "the drawing ahead did not end within 20 s";
        return r;
    }
    r.startMs = (t1 - t0) / 1e6;
    r.aheadMs = (monotonicNs() - t1) / 1e6;
    r.busyMs = ahead.busyMs();
    r.turnMs = ahead.longestTurnMs();
    r.aheadMiB = statusKiB("VmRSS") / 1024.0;
    // Counted from after the figures are taken, so the settling time is in none of them. With
    // settleS at 0 the loop below ends at once.
    const long long settled = monotonicNs() + static_cast<long long>(settleS * 1e9);
    while (monotonicNs() < settled) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return r;
}

// Filled once by main, read by smoke and Summary::print.
Started started;
double settleSeconds = 0;

// The program made here serves only to list the names and is gone on return.
std::vector<std::string> windowNames() {
    zel::Program all;
    std::vector<std::string> names;
    names.push_back("ks");  // the start window first, as in the program
    for (auto& w : all.windows())
        if (w->name() != "ks") names.push_back(w->name());
    return names;
}

// Filled by main before the benchmarks run. BM_Open cannot find the first opening itself, as the
// library may call it several times with growing iteration counts.
std::map<std::string, double> firstOpenMs;  // the first opening in this process

void BM_Open(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        std::string error;
        const double ms = openAndPaint(name, &error);
        if (ms < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["first_ms"] = firstOpenMs[name];
}

// ---- the scenario suite, played in this process ----

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(ZEL_SCENARIO_DIR))
        if (e.is_regular_file() && e.path().extension() == ".scn") files.push_back(e.path().string());
    // Directory iteration has no fixed order; sorting makes each run play the files in the same
    // one.
    std::sort(files.begin(), files.end());
    return files;
}

// The files are listed before the timed loop, so the directory walk is not measured. The first
// scenario that does not pass ends the benchmark with an error, and the text the scenarios write
// is dropped.
void BM_ScenarioSuite(benchmark::State& state) {
    const std::vector<std::string> files = scenarioFiles();
    for (auto _ : state) {
        for (const std::string& f : files) {
            std::ostringstream out;
            if (zel::playScenarioFile(f, out) != zel::ScenarioResult::Passed) {
                state.SkipWithError((f + " fails").c_str());
                return;
            }
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}

// ---- summary ----

class Summary : public benchmark::ConsoleReporter {
public:
    // Called as results come in: the base class prints them to the console, and the copies wait
    // for print and failed.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) runs_.push_back(r);
    }

    // Markdown: the figures as bench/README.md shows them.
    void print() const {
        std::printf("\n");
        for (const Run& r : runs_) {
            if (r.error_occurred) std::printf("FAILED %s: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
            // A prefix test, because the library appends settings such as the iteration count to
            // the name. Failed runs are passed over, since at() would throw on a counter that was
            // never set.
            if (r.benchmark_name().rfind("StartUp", 0) == 0 && !r.error_occurred) {
                auto c = [&](const std::string& k) { return r.counters.at(k).value; };
                auto row = [&](const char* what, const char* unit, const char* key) {
                    const double bare = c(std::string("bare_") + key), label = c(std::string("label_") + key),
                                 prog = c(std::string("zelvaro_") + key);
                    // The target judges only program against bare: 100 ms against 80 ms is 1.25
                    // and met, 130 ms is 1.63 and missed.
                    std::printf("| %s | %.1f %s | %.1f %s | %.1f %s | **%.2f** (target <= %.1f: %s) | %.2f |\n", what,
                                bare, unit, label, unit, prog, unit, prog / bare, kStartRatioTarget,
                                prog / bare <= kStartRatioTarget ? "met" : "missed", prog / label);
                };
                std::printf("Start-up, offscreen, median of %lld rounds of the three side by side:\n\n",
                            static_cast<long long>(r.iterations));
                std::printf("| | bare Qt window | bare window + one Chinese label | Zelvaro | Zelvaro / bare | "
                            "Zelvaro / label |\n|---|---|---|---|---|---|\n");
                row("start to first paint", "ms", "ms");
                row("peak memory", "MiB", "MiB");
                std::printf("\n");
            }
        }
        std::printf("Drawing ahead: done %.0f ms after the start window's first paint; GUI thread busy %.0f ms in "
                    "all, %.1f ms in its longest turn; resident set %.1f MiB at that paint, %.1f MiB after "
                    "(+%.1f MiB).\n\n",
                    started.aheadMs, started.busyMs, started.turnMs, started.paintedMiB, started.aheadMiB,
                    started.aheadMiB - started.paintedMiB);
        if (settleSeconds > 0)
            std::printf("First openings %.0f s after the drawing ahead.\n\n", settleSeconds);
        bool header = false;
        int over = 0, count = 0;
        double worst = 0;
        std::string worstName;
        for (const Run& r : runs_) {
            if (r.benchmark_name().rfind("Open/", 0) != 0 || r.error_occurred) continue;
            if (!header) {
                std::printf("| window | first opening | typical opening | slower / 5 ms |\n|---|---|---|---|\n");
                header = true;
            }
            // Cuts the window's name from between the slashes: in "Open/ks/min_time:0.050" the
            // second slash is at 7, so two characters from 5 give "ks". A name with a slash in it
            // would be cut short.
            const std::string name = r.benchmark_name().substr(5, r.benchmark_name().find('/', 5) - 5);
            const double first = r.counters.at("first_ms").value;
            const double typical = r.GetAdjustedRealTime();  // in the run's unit, ms
            // A window has to meet the target both ways: 6.2 ms at first and 3.1 ms typically give
            // 6.2, shown as 1.24 in bold and counted as over. Exactly 5 ms still meets it.
            const double slower = std::max(first, typical);
            ++count;
            if (slower > kWindowTargetMs) ++over;
            if (slower > worst) worst = slower, worstName = name;
            std::printf(slower <= kWindowTargetMs ? "| `%s` | %.2f ms | %.2f ms | %.2f |\n"
                                                  : "| `%s` | %.2f ms | %.2f ms | **%.2f** |\n",
                        name.c_str(), first, typical, slower / kWindowTargetMs);
        }
        if (header)
            std::printf("\n%d windows, %d over 5 ms; slowest `%s` %.2f ms\n\n", count, over, worstName.c_str(), worst);
        for (const Run& r : runs_)
            if (r.benchmark_name().rfind("ScenarioSuite", 0) == 0 && !r.error_occurred)
                std::printf("scenario suite: %.0f files in %.1f ms\n", r.counters.at("files").value,
                            r.GetAdjustedRealTime());
    }

    // Only errors count. A missed target shows in the summary but leaves the exit code at 0.
    bool failed() const {
        return std::any_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.error_occurred; });
    }

private:
    std::vector<Run> runs_;
};

// Goes on after a failure, so that one run reports them all. The start window is left out of the
// loop because startProgram has already opened it; its outcome is in started.
int smoke(const std::vector<std::string>& names) {
    int failures = 0;
    Trio t;
    std::string error;
    if (!probeTrio(&t, 0, &error)) {
        std::fprintf(stderr, "start-up: %s\n", error.c_str());
        ++failures;
    }
    if (!started.error.empty()) {
        std::fprintf(stderr, "start: %s\n", started.error.c_str());
        ++failures;
    }
    for (const std::string& name : names)
        if (name != "ks" && openAndPaint(name, &error) < 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
        }
    std::printf("start-up probes, the start with its drawing ahead and %zu windows: %d failures\n", names.size(),
                failures);
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool smokeOnly = false;
    // The bench's own options are kept out, or the benchmark library would reject them as
    // unrecognized.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smokeOnly = true;
        } else if (std::strncmp(argv[i], "--settle=", 9) == 0) {
            settleSeconds = std::atof(argv[i] + 9);
        } else {
            args.push_back(argv[i]);
        }
    }
    // Counted before the closing null is added. QApplication keeps a reference to n, so both n and
    // args have to outlive it.
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(n, args.data());
    // Windows come and go during the bench; the last one closing must not ask the application to
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    zel::installFonts();
    watch = new PaintWatch;
    // A filter on the application object sees the events of all widgets, so new windows need no
    // registration.
    app.installEventFilter(watch);

    const std::vector<std::string> names = windowNames();
    // The program started as main() starts it; it stays up while the other
    // windows are opened, each in a program of its own.
    zel::Program program;
    zel::QtView view(program);
    view.onEnded = [] {};
    zel::PaintAhead ahead(program, view);
    started = startProgram(program, view, ahead, smokeOnly ? 0 : settleSeconds);
    // Comes before the error check below because smoke counts a failed start itself and still
    // tries the windows.
    if (smokeOnly) return smoke(names);
    if (!started.error.empty()) {
        std::fprintf(stderr, "start: %s\n", started.error.c_str());
        return 1;
    }

    benchmark::Initialize(&n, args.data());
    // Initialize has removed the options it knows, so whatever remains after the program name is a
    // mistake.
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 2;

    // First openings as a user meets them: the start window's is the
    // program's start; every other window's comes after the drawing ahead.
    firstOpenMs["ks"] = started.startMs;
    for (const std::string& name : names) {
        if (name == "ks") continue;
        std::string error;
        firstOpenMs[name] = openAndPaint(name, &error);
    }

    // The fixed iteration count keeps the library from choosing its own number of rounds, each of
    // which costs three process starts.
    benchmark::RegisterBenchmark("StartUp", BM_StartUp)->Iterations(kStartRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("Open/" + name).c_str(), BM_Open, name)
            ->UseManualTime()
            ->MinTime(0.05)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScenarioSuite", BM_ScenarioSuite)->Unit(benchmark::kMillisecond);

    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.print();
    benchmark::Shutdown();
    return summary.failed() ? 1 : 0;
}
