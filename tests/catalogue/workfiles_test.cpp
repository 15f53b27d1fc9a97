// The work files of deletion and conversion: a name planted where one goes is never opened,
// and one a crash left behind is gone after the next start.

#include "catalogue/catalogue_fixtures.h"
#include "catalogue/cataloguefiles.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vantrak {
namespace {

using namespace test;

using Names = std::vector<std::string>;

// Content of the file that planted links lead to; if it changes, a write went through the link.
const Bytes kVictim = { 'n', 'o', 't', ' ', 'y', 'o', 'u', 'r', 's' };

// Keeps only the error, so that conversion has the same signature as DeleteDiscTwo and fits in one
// table with it.
std::optional<CatalogueError> convert(const std::filesystem::path& dir)
{
    return ConvertVersion1Catalogue(dir).error;
}

// The error_code overload does not throw, and a path that does not exist counts as no link.
bool isLink(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_symlink(path, ignored);
}

// Both kinds of link are tried because they mislead differently: a symbolic link leads to the
// victim by name, while a hard link is the victim's own data under a second name and looks like an
// ordinary file. The cases in other letter case show that a planted name is also noticed when it
// differs from the usual spelling only in case.
TEST(CatalogueWorkFiles, APlantedWorkFileNeverRedirectsTheWrite)
{
    enum class Plant { SymbolicLink, HardLink };
    const struct {
        const char* name;
        const Bytes& catalogue;
        std::function<std::optional<CatalogueError>(const std::filesystem::path&)> operation;
        const char* planted;
        Plant plant;
    } cases[] = {
        { "deletion_link", ThreeCurrentRecords(), DeleteDiscTwo, "~CDP~.TMP", Plant::SymbolicLink },
        { "deletion_link_other_case", ThreeCurrentRecords(), DeleteDiscTwo, "~cdp~.tmp",
            Plant::SymbolicLink },
        { "deletion_second_name", ThreeCurrentRecords(), DeleteDiscTwo, "~CDP~.TMP",
            Plant::HardLink },
        { "conversion_link", TwoVersion1Records(), convert, "~CDTEMP.TMP", Plant::SymbolicLink },
        { "conversion_link_other_case", TwoVersion1Records(), convert, "~CdTemp.tmp",
            Plant::SymbolicLink },
        { "conversion_second_name", TwoVersion1Records(), convert, "~CDTEMP.TMP", Plant::HardLink },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", c.catalogue);
        WriteBytes(dir / "victim.txt", kVictim);
        // The target is relative and is resolved from the folder the link is in, so it reaches the
        // victim in the same folder.
        if (c.plant == Plant::SymbolicLink)
            std::filesystem::create_symlink("victim.txt", dir / c.planted);
        else
            std::filesystem::create_hard_link(dir / "victim.txt", dir / c.planted);

        const std::optional<CatalogueError> error = c.operation(dir.path());

        EXPECT_EQ(ReadBytes(dir / "victim.txt"), kVictim);
        // Renaming a planted link into place would turn the catalogue or its backup into a link,
        // even with the victim untouched.
        EXPECT_FALSE(isLink(dir / "CDSAVE.CDP"));
        EXPECT_FALSE(isLink(dir / "CDSAVE.CDH"));
        // Refused, naming what is in the way; the catalogue is as it was.
        ASSERT_TRUE(error.has_value());
        // Widens the plain ASCII name character by character. The message must quote the name as
        // it is on disk, so for ~cdp~.tmp the lower-case spelling is expected.
        const std::u16string planted(c.planted, c.planted + std::strlen(c.planted));
        EXPECT_NE(error->message.find(u"\"" + planted + u"\" is in the way"), std::u16string::npos)
            << testing::PrintToString(*error);
        EXPECT_TRUE(error->message.ends_with(u"Nothing was changed."));
        EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), c.catalogue);
    }
}

// Unlike a work file, a link under the backup's name does not stop the conversion: the link itself
// is replaced by a real file with the version 1 bytes, under the lower-case name it already had.
TEST(CatalogueWorkFiles, ConversionReplacesALinkedBackupWithoutFollowingIt)
{
    TempFolder dir;
    WriteBytes(dir / "CDSAVE.CDP", TwoVersion1Records());
    WriteBytes(dir / "victim.txt", kVictim);
    std::filesystem::create_symlink("victim.txt", dir / "cdsave.cdh");

    ASSERT_EQ(convert(dir.path()), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "victim.txt"), kVictim);
    EXPECT_FALSE(isLink(dir / "cdsave.cdh"));
    EXPECT_EQ(ReadBytes(dir / "cdsave.cdh"), TwoVersion1Records());
    EXPECT_FALSE(isLink(dir / "CDSAVE.CDP"));
}

TEST(CatalogueWorkFiles, TheStartRemovesWorkFilesACrashLeftButNothingElse)
{
    // Conversion does the clearing up, even for a catalogue that is already current and has
    // nothing to convert. In both cases the two ordinary work files go and the link stays.
    const struct {
        const char* name;
        const Bytes& catalogue;
        Names after;
    } cases[] = {
        { "current_catalogue", ThreeCurrentRecords(),
            { "CDSAVE.CDP", "victim.txt", "~CDTEMP.TMP" } },
        // The conversion still refuses the link in its way.
        { "version_1_catalogue", TwoVersion1Records(),
            { "CDSAVE.CDP", "victim.txt", "~CDTEMP.TMP" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        WriteBytes(dir / "CDSAVE.CDP", c.catalogue);
        WriteBytes(dir / "victim.txt", kVictim);
        // Left by a kill during a deletion and a conversion; and a link that is nobody's work.
        WriteBytes(dir / "~cdp~.tmp", Bytes(1817, 'w'));
        // This name and the link's differ only in case, so the test needs a file system that tells
        // them apart.
        WriteBytes(dir / "~CDTEMP.tmp", Bytes(100, 'w'));
        std::filesystem::create_symlink("victim.txt", dir / "~CDTEMP.TMP");

        (void)ConvertVersion1Catalogue(dir.path());

        EXPECT_EQ(dir.names(), c.after);
        EXPECT_EQ(ReadBytes(dir / "victim.txt"), kVictim);
        // The bytes stay the same for two reasons: the current catalogue needs no conversion, and
        // the version 1 catalogue is held back by the link.
        EXPECT_EQ(ReadBytes(dir / "CDSAVE.CDP"), c.catalogue);
    }
}

// An ordinary file under the exact work name is cleared away and the conversion goes through,
// whereas a link there makes it refuse. Afterwards only the new catalogue and its backup remain.
TEST(CatalogueWorkFiles, AStaleWorkFileNoLongerBlocksTheConversion)
{
    TempFolder dir;
    WriteBytes(dir / "CDSAVE.CDP", TwoVersion1Records());
    WriteBytes(dir / "~CDTEMP.TMP", Bytes(500, 'w'));
    const ConversionResult result = ConvertVersion1Catalogue(dir.path());
    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(dir.names(), (Names { "CDSAVE.CDH", "CDSAVE.CDP" }));
}

} // namespace
} // namespace vantrak
