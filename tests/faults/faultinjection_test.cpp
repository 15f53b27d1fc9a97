// Every file call of the catalogue and settings writes is failed in turn, or the process is
// killed there, through the fault layer; after each run the files must be as before
// or as after the write, the message must say which, and the next start must leave no work
// file behind.

#include "catalogue/catalogue_fixtures.h"
#include "faults/faultdriver.h"
#include "faults/faultlayer.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrak {
namespace {

using namespace test;

constexpr mode_t kSettingsMode = 0640;

// The files of one directory, by name.
using Files = std::map<std::string, Bytes>;

Bytes text(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

struct Operation {
    const char* name;
    Files before;
    // The file the operation replaces or changes.
    std::string file;
};

std::vector<Operation> operations()
{
    const Bytes& three = ThreeCurrentRecords();
    const Bytes& version1 = TwoVersion1Records();
    return {
        { "append", { { "CDSAVE.CDP", three } }, "CDSAVE.CDP" },
        { "update", { { "CDSAVE.CDP", three } }, "CDSAVE.CDP" },
        { "delete", { { "CDSAVE.CDP", three } }, "CDSAVE.CDP" },
        { "convert", { { "CDSAVE.CDP", version1 }, { "CDSAVE.CDH", text("an older backup") } },
            "CDSAVE.CDP" },
        { "settings",
            { { "trakvans.ini", text("[Position]\r\nTop=120\r\nLeft=50\r\n[Other]\r\nx=1\r\n") } },
            "trakvans.ini" },
    };
}

void prepare(const TempFolder& dir, const Files& files)
{
    for (const auto& [name, bytes] : files)
        WriteBytes(dir / name, bytes);
    if (files.contains("trakvans.ini"))
        ::chmod((dir / "trakvans.ini").c_str(), kSettingsMode);
}

Files filesOf(const TempFolder& dir)
{
    Files files;
    for (const std::string& name : dir.names()) {
        std::error_code error;
        files[name] = std::filesystem::is_symlink(dir / name, error) ? text("<symlink>")
                                                                     : ReadBytes(dir / name);
    }
    return files;
}

struct Fault {
    long at = 0; // 0: none
    int error = EIO;
    bool kill = false;
    const char* only = nullptr; // the calls counted; all file calls when null
    bool andTheNext = false; // the call after `at` fails too
};

struct Run {
    bool killed = false;
    std::string kind; // "changed", "unchanged", "unknown"
    std::string message;
};

// Runs the operation in a forked child with the fault layer armed by the plan.
Run runChild(const char* operation, const TempFolder& dir, const Fault& fault, int logFd = -1)
{
    const std::filesystem::path outcome = dir.path().string() + ".outcome";
    std::filesystem::remove(outcome);
    const pid_t child = ::fork();
    if (child == 0) {
        faults::SetPlan({ fault.at, fault.andTheNext ? fault.at + 1 : 0, fault.error, fault.kill,
            fault.only ? fault.only : "", logFd });
        ::_exit(faults::RunOperation(operation, dir.path(), outcome));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Run run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed) {
        std::ifstream in(outcome);
        std::getline(in, run.kind, '\t');
        std::getline(in, run.message);
    }
    std::filesystem::remove(outcome);
    return run;
}

// The number of counted calls the operation makes when nothing fails.
long pointsOf(const Operation& op, const char* only)
{
    TempFolder dir;
    prepare(dir, op.before);
    const std::filesystem::path log = dir.path().string() + ".log";
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    runChild(op.name, dir, Fault { 0, 0, false, only, false }, fd);
    ::close(fd);
    std::ifstream in(log);
    long lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    std::filesystem::remove(log);
    return lines;
}

// The files as the operation leaves them when nothing fails.
Files afterOf(const Operation& op)
{
    TempFolder dir;
    prepare(dir, op.before);
    const Run run = runChild(op.name, dir, Fault {});
    EXPECT_EQ(run.kind, "changed") << op.name << ": " << run.message;
    return filesOf(dir);
}

std::string describe(const Fault& fault)
{
    std::ostringstream out;
    out << (fault.only ? fault.only : "call") << " #" << fault.at << " "
        << (fault.kill ? "SIGKILL" : strerrorname_np(fault.error));
    return out.str();
}

bool isWorkFile(const std::string& name)
{
    return name != "CDSAVE.CDP" && name != "CDSAVE.CDH" && name != "trakvans.ini";
}

// What is wrong with the directory after a broken run; nothing when all holds.
std::optional<std::string> check(
    const Operation& op, const Files& after, const TempFolder& dir, const Run& run)
{
    const Files now = filesOf(dir);
    const auto file = [&](const Files& files) {
        const auto found = files.find(op.file);
        return found == files.end() ? text("<missing>") : found->second;
    };
    const bool isBefore = file(now) == file(op.before);
    const bool isAfter = file(now) == file(after);
    if (!isBefore && !isAfter)
        return op.file + " is neither as before nor as after";
    if (!run.killed) {
        if (run.kind == "changed" && !isAfter)
            return "reported success, but " + op.file + " is as before";
        if (run.kind == "unchanged" && !isBefore)
            return "said nothing was changed, but " + op.file + " changed: " + run.message;
        if (run.kind != "changed" && run.kind != "unchanged" && run.kind != "unknown")
            return "no outcome";
    }
    if (op.before.contains("CDSAVE.CDH")) {
        const Bytes backup = now.contains("CDSAVE.CDH") ? now.at("CDSAVE.CDH") : text("<missing>");
        if (backup != op.before.at("CDSAVE.CDH") && backup != op.before.at("CDSAVE.CDP"))
            return "the backup is not whole";
        if (isAfter && backup != op.before.at("CDSAVE.CDP"))
            return "converted without a backup of the old catalogue";
    }
    if (op.file == "trakvans.ini") {
        struct stat info { };
        if (::stat((dir / op.file).c_str(), &info) != 0 || (info.st_mode & 07777) != kSettingsMode)
            return "the settings file's mode changed";
    }
    // The next start tidies up; nothing of the write may stay beyond it.
    const Run start = runChild("start", dir, Fault {});
    for (const std::string& name : dir.names()) {
        if (isWorkFile(name))
            return "work file " + name + " left after the next start";
    }
    const Files started = filesOf(dir);
    if (file(started) != file(op.before) && file(started) != file(after))
        return "after the next start " + op.file + " is neither as before nor as after";
    (void)start;
    return std::nullopt;
}

// The sweep makes thousands of files and flushes each to disk: on a memory file system that
// costs nothing, and its files behave alike for this (renames, links, exclusive creation).
class MemoryFolders final : public testing::Environment {
public:
    void SetUp() override
    {
        if (::access("/dev/shm", W_OK | X_OK) == 0)
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
};
const auto* const kMemoryFolders = testing::AddGlobalTestEnvironment(new MemoryFolders);

struct Tally {
    long tried = 0;
    long survived = 0;
    std::map<std::string, long> outcomes; // what the runs reported, or "killed"
    std::vector<std::string> failures;
};

// Breaks each counted call of the operation in turn with each of the faults.
Tally sweep(const Operation& op, const char* only, const std::vector<Fault>& kinds)
{
    const Files after = afterOf(op);
    const long points = pointsOf(op, only);
    EXPECT_GT(points, 0) << op.name << ": the fault layer counted no call";
    Tally tally;
    for (long at = 1; at <= points; ++at) {
        for (Fault fault : kinds) {
            fault.at = at;
            fault.only = only;
            TempFolder dir;
            prepare(dir, op.before);
            const Run run = runChild(op.name, dir, fault);
            ++tally.tried;
            ++tally.outcomes[run.killed ? "killed" : run.kind];
            if (const auto wrong = check(op, after, dir, run))
                tally.failures.push_back(
                    std::string(op.name) + ", " + describe(fault) + ": " + *wrong);
            else
                ++tally.survived;
        }
    }
    return tally;
}

void expectAllSurvived(const Tally& tally, const std::string& what)
{
    std::cout << "[ faults   ] " << what << ": " << tally.tried << " points tried, "
              << tally.survived << " survived (";
    for (const auto& [kind, count] : tally.outcomes)
        std::cout << " " << kind << " " << count;
    std::cout << " )\n";
    EXPECT_EQ(tally.survived, tally.tried);
    for (std::size_t i = 0; i < tally.failures.size() && i < 20; ++i)
        ADD_FAILURE() << tally.failures[i];
}

const Operation& operationNamed(std::string_view name)
{
    static const std::vector<Operation> all = operations();
    for (const Operation& op : all) {
        if (op.name == name)
            return op;
    }
    throw std::invalid_argument("no operation");
}

Fault failing(int error)
{
    return Fault { 0, error, false, nullptr, false };
}

// A save decides from a count and a search where its record goes; a read error in either
// must fail the save, never put the record over entry 1 or beside an entry it should update.
TEST(FaultInjection, AFailedCountOrSearchNeverMisplacesASave)
{
    for (const char* name : { "append", "update" }) {
        for (const char* only : { "open", "fstat", "stat", "read" }) {
            SCOPED_TRACE(std::string(name) + ", " + only);
            expectAllSurvived(sweep(operationNamed(name), only, { failing(EIO) }),
                std::string(name) + " with failing " + only);
        }
    }
}

// The settings store sees a failed stat as what it is, not as a missing file.
TEST(FaultInjection, AFailedStatNeverReplacesTheSettings)
{
    expectAllSurvived(sweep(operationNamed("settings"), "stat,fstat", { failing(EIO) }),
        "settings with failing stat");
}

// A close that fails after the bytes reached the disk: the message must not say that nothing
// changed when the file holds the new bytes.
TEST(FaultInjection, AFailedCloseIsReportedTruthfully)
{
    for (const char* name : { "append", "update", "delete", "convert", "settings" }) {
        SCOPED_TRACE(name);
        expectAllSurvived(sweep(operationNamed(name), "close", { failing(EIO) }),
            std::string(name) + " with failing close");
    }
}

// Two failures in a row: a write fails, and so does what would mend it (the restore of the old
// record) or tell its effect (reading back a record whose close failed). The message must
// then say that it is not known whether the catalogue changed.
TEST(FaultInjection, AWriteWhoseEffectCannotBeToldSaysSo)
{
    Fault twice = failing(EIO);
    twice.andTheNext = true;
    for (const char* name : { "append", "update" }) {
        for (const char* only : { "close,open", "write,ftruncate" }) {
            SCOPED_TRACE(std::string(name) + ", " + only);
            const Tally tally = sweep(operationNamed(name), only, { twice });
            expectAllSurvived(tally, std::string(name) + " with failing " + only + " twice");
            EXPECT_GT(tally.outcomes.contains("unknown") ? tally.outcomes.at("unknown") : 0, 0)
                << "no run left the outcome unknown";
        }
    }
}

// A kill at any point of a deletion or a conversion leaves work files that the next start
// removes.
TEST(FaultInjection, KilledWritesLeaveNoWorkFileAfterTheNextStart)
{
    for (const char* name : { "delete", "convert", "settings" }) {
        SCOPED_TRACE(name);
        expectAllSurvived(sweep(operationNamed(name), nullptr, { Fault { .kill = true } }),
            std::string(name) + " killed");
    }
}

// The whole sweep: every file call of every write fails with each error in turn, or the
// process dies there.
TEST(FaultInjection, EveryFileCallOfEveryWriteFailsOrDiesSafely)
{
    const std::vector<Fault> kinds = { failing(ENOSPC), failing(EIO), failing(EACCES),
        failing(EINTR), Fault { .kill = true } };
    Tally total;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        const Tally tally = sweep(op, nullptr, kinds);
        expectAllSurvived(tally, op.name);
        total.tried += tally.tried;
        total.survived += tally.survived;
        for (const auto& [kind, count] : tally.outcomes)
            total.outcomes[kind] += count;
    }
    expectAllSurvived(total, "all writes");
    RecordProperty("points_tried", std::to_string(total.tried));
    RecordProperty("points_survived", std::to_string(total.survived));
}

} // namespace
} // namespace vantrak
