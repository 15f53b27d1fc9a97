/*
 * Makes appending, deleting and converting fail part way and checks that the catalogue keeps its
 * bytes and no work file stays behind. failingWrites supplies the same three operations to both
 * tests: one takes away write permission, the other caps the file size in a child process to act
 * as a full disk. Both expect an error whose message ends by saying that nothing was changed.
 */
#include "catalogue/catalogue_fixtures.h"
#include "catalogue/cataloguefiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrak {
namespace {

using namespace test;

// What each failing operation reports; empty when it claimed success.
using Operation = std::function<std::optional<CatalogueError>(const std::filesystem::path&)>;

struct FailingWrite {
    const char* name;
    Bytes catalogue;
    Operation operation;
    // Room for the old files and the version-1 backup, and for part of the new bytes.
    rlim_t fileSizeLimit;
};

std::vector<FailingWrite> failingWrites()
{
    // The catalogue holds three records, so writing entry 4 appends. Its limit lets the old bytes
    // fit and leaves 1000 for the new record, so the write breaks off inside it.
    const Bytes& three = ThreeCurrentRecords();
    const Bytes& version1 = TwoVersion1Records();
    CatalogueEntry added;
    added.Title = u"Added";
    return {
        { "append", three,
            [added](const std::filesystem::path& dir) { return WriteEntry(dir, 4, added); },
            three.size() + 1000 },
        { "delete", three, DeleteDiscTwo, 2000 },
        { "convert", version1,
            [](const std::filesystem::path& dir) { return ConvertVersion1Catalogue(dir).error; },
            2000 },
    };
}

void expectNothingChanged(const TempFolder& dir, const Bytes& catalogue)
{
    EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), catalogue);
    for (const std::string& name : dir.names())
        EXPECT_NE(name.front(), '~') << "work file left behind: " << name;
}

TEST(CatalogueWriteFailure, AReadOnlyCatalogueAndDirectoryChangeNothing)
{
    // Root ignores permission bits, so the operations would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the file-size limit case covers this";
    for (const FailingWrite& c : failingWrites()) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", c.catalogue);
        ASSERT_EQ(::chmod((dir / "CDSAVE.CDP").c_str(), 0444), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
        // Write permission comes back before any assertion, because a failing ASSERT leaves the
        // test at once and the folder would stay locked.
        const std::optional<CatalogueError> error = c.operation(dir.path());
        ::chmod(dir.path().c_str(), 0755);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->message.ends_with(u"Nothing was changed."))
            << testing::PrintToString(*error);
        expectNothingChanged(dir, c.catalogue);
    }
}

// Child exit codes.
constexpr int kReportedFailure = 0;
constexpr int kClaimedSuccess = 1;
constexpr int kWrongMessage = 2;

TEST(CatalogueWriteFailure, AFullDiskChangesNothing)
{
    for (const FailingWrite& c : failingWrites()) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", c.catalogue);
        // The size limit would hold for the rest of the process, so it is set in a child. SIGXFSZ
        // is ignored there, as it would otherwise kill the child instead of letting the write
        // return an error. The child leaves through _exit, which skips destructors, so its copy of
        // dir does not clean up the folder the parent still has to inspect.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit { c.fileSizeLimit, c.fileSizeLimit };
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::optional<CatalogueError> error = c.operation(dir.path());
            if (!error)
                ::_exit(kClaimedSuccess);
            ::_exit(error->message.ends_with(u"Nothing was changed.") ? kReportedFailure
                                                                      : kWrongMessage);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), kReportedFailure);
        expectNothingChanged(dir, c.catalogue);
    }
}

} // namespace
} // namespace vantrak
