// Speed of the programs as a user starts them, each run a new process: tarvo-cli pdf of 100
// marked cases (200 pages, goal: under 1 s), the desktop program from its start to its first
// painted window on the offscreen platform (goal: under 0.3 s), and the desktop program
// holding a document of 10,000 cases (goal: under 150 MB resident). tarvo-cli's text commands
// against the start of `true` and the engine in-process (goals as ratios, written by
// bench/readme_table.py): --version and the sheet of one case within 2 x the start of `true`,
// 300 documents in one sheet call within 2 x (one start + 300 sheets in-process), and the table
// of 100,000 cases under 10 us of processor time per case and under 1.2 x the peak memory of
// the resave of the same file.
#include "FileContents.h"
#include "GeneratedWalls.h"
#include "ScratchFolder.h"
#include "model/CaseFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private folder for the case files, the output and the session's runtime files.
const CScratchFolder& Scratch() {
    static const CScratchFolder folder;
    return folder;
}

// A case file of the first count generated walls, every one marked for printing. The walls are
// made in a child process: a program started from here counts this process's peak memory as
// the floor of its own, which the walls of a large file would raise.
std::string CaseFileOf(int count) {
    const fs::path path = Scratch().Path() / ("walls" + std::to_string(count) + ".tarvo");
    if (fs::exists(path))
        return path.string();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<CRTData> walls = GeneratedWalls(count);
        for (CRTData& c : walls)
            c.m_bPrint = 1;
        WriteBytes(path, WriteCaseFile(CDocSettings{}, walls));
        _exit(0);
    }
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    return path.string();
}

// The environment with the offscreen platform on a desktop screen of 1600 x 1200 pixels,
// where the main window opens at its full size of 1150 x 900, plus the given variables.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" TARVO_SCREEN_CONFIG);
    env.push_back("XDG_RUNTIME_DIR=" + Scratch().Path().string());
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program, its standard output going to /dev/null; with reportFd, the child's
// descriptor 3 is the write end of a pipe.
pid_t Start(std::vector<std::string> args, std::vector<std::string> env, int* reportFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    int pipeFds[2] = {-1, -1};
    if (reportFd != nullptr) {
        if (pipe(pipeFds) != 0)
            return -1;
        // The read end goes first: it may be descriptor 3 itself.
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        env.push_back("TARVO_FIRST_PAINT_FD=3");
    }
    pid_t pid = -1;
    const std::vector<char*> argv = Pointers(args);
    const std::vector<char*> envp = Pointers(env);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (reportFd != nullptr) {
        close(pipeFds[1]);
        *reportFd = pipeFds[0];
    }
    return pid;
}

// Whether the program ended with status 0; usage, when given, receives what it used.
bool Finished(pid_t pid, rusage* usage = nullptr) {
    int status = 0;
    rusage ignored;
    return pid > 0 && wait4(pid, &status, 0, usage != nullptr ? usage : &ignored) == pid &&
           WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CliPdfOf100MarkedCases(benchmark::State& state) {
    const std::string file = CaseFileOf(100);
    const std::string out = (Scratch().Path() / "out.pdf").string();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const pid_t pid =
            Start({TARVO_BIN_DIR "/tarvo-cli", "pdf", file, "-o", out}, Environment({}), nullptr);
        if (!Finished(pid)) {
            state.SkipWithError("tarvo-cli pdf failed");
            break;
        }
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_CliPdfOf100MarkedCases)->UseManualTime()->Unit(benchmark::kMillisecond);

// The real time of each run of a program to its end.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!Finished(Start(args, Environment({}), nullptr))) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(Seconds(start));
    }
}

// The floor of any program's start: `true` does nothing.
void BM_StartOfTrue(benchmark::State& state) {
    TimeRuns(state, {"/bin/true"});
}
BENCHMARK(BM_StartOfTrue)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CliVersion(benchmark::State& state) {
    TimeRuns(state, {TARVO_BIN_DIR "/tarvo-cli", "--version"});
}
BENCHMARK(BM_CliVersion)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One file of one case: a call per file of a batch.
void BM_CliSheetOfOneCase(benchmark::State& state) {
    TimeRuns(state, {TARVO_BIN_DIR "/tarvo-cli", "sheet", CaseFileOf(1)});
}
BENCHMARK(BM_CliSheetOfOneCase)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 300 documents of one generated wall each, in one call.
void BM_CliSheetOf300Documents(benchmark::State& state) {
    std::vector<std::string> args = {TARVO_BIN_DIR "/tarvo-cli", "sheet"};
    const std::vector<CRTData> walls = GeneratedWalls(300);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const fs::path path = Scratch().Path() / ("wall" + std::to_string(i) + ".tarvo");
        if (!fs::exists(path))
            WriteBytes(path, WriteCaseFile(CDocSettings{}, {walls[i]}));
        args.push_back(path.string());
    }
    TimeRuns(state, args);
}
BENCHMARK(BM_CliSheetOf300Documents)->UseManualTime()->Unit(benchmark::kMillisecond);

// A command on the file of 100,000 cases: the real time of each run, and as counters the
// processor time per case (user and system, in microseconds) and the peak resident memory.
void RunOn100000Cases(benchmark::State& state, const std::vector<std::string>& command) {
    std::vector<std::string> args = {TARVO_BIN_DIR "/tarvo-cli"};
    args.insert(args.end(), command.begin(), command.end());
    args.insert(args.begin() + 2, CaseFileOf(100000));
    double processorUsPerCase = 0;
    double peakMB = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        rusage usage{};
        if (!Finished(Start(args, Environment({}), nullptr), &usage)) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(Seconds(start));
        const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
        processorUsPerCase = (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e6 / 100000;
        peakMB = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    state.counters["processor_us_per_case"] = processorUsPerCase;
    state.counters["peak_MB"] = peakMB;
}

void BM_CliTableCsvOf100000Cases(benchmark::State& state) {
    RunOn100000Cases(state, {"table", "--format", "csv"});
}
BENCHMARK(BM_CliTableCsvOf100000Cases)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CliResaveOf100000Cases(benchmark::State& state) {
    RunOn100000Cases(state, {"resave", (Scratch().Path() / "resaved.tarvo").string()});
}
BENCHMARK(BM_CliResaveOf100000Cases)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The desktop program from its start to its first painted window, with the command line;
// the resident memory at that moment is the counter resident_MB.
void DesktopToFirstPaint(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::vector<std::string> args = {TARVO_BIN_DIR "/tarvo_first_paint_probe"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    double residentMB = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        int reportFd = -1;
        const pid_t pid = Start(args, Environment({}), &reportFd);
        char line[32] = {};
        const ssize_t n = pid > 0 ? read(reportFd, line, sizeof line - 1) : -1;
        const double elapsed = Seconds(start);
        close(reportFd);
        if (!Finished(pid) || n <= 0) {
            state.SkipWithError("the desktop program did not paint its window");
            break;
        }
        state.SetIterationTime(elapsed);
        residentMB = std::atof(line) / 1024;
    }
    state.counters["resident_MB"] = residentMB;
}

void BM_DesktopStartToFirstPaint(benchmark::State& state) {
    DesktopToFirstPaint(state, {});
}
BENCHMARK(BM_DesktopStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DesktopHolding10000Cases(benchmark::State& state) {
    DesktopToFirstPaint(state, {CaseFileOf(10000)});
}
BENCHMARK(BM_DesktopHolding10000Cases)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
