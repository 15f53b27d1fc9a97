/*
 * Exercises ProfileFile, which reads and writes an INI-style settings file, and the functions that
 * choose where that file lives. Tables of file contents drive the read and write rules: a case
 * puts bytes on disk, calls read or write, and compares the result or the file's exact bytes.
 * Other tests put links, leftover work files, closed permissions or a size limit in a write's way
 * and check what is left on disk. Small guard objects change process or file state for those tests
 * and put it back when their scope ends, so the checks that follow run under normal conditions.
 */
#include "platform/profile.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <memory>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vantrak {
namespace {

using namespace std::string_view_literals;

// Takes the length from the view, so NUL bytes inside the text survive. A literal with an embedded
// NUL needs the sv suffix for this, since a view made from a plain char pointer ends at the first
// NUL.
QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

class ProfileTest : public testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("trakvans.ini")); }
    // Builds a new object on each call, so a read after a write has to find its answer in the file
    // and not in something the writing object remembered.
    ProfileFile profile() const { return ProfileFile(path()); }
    // Hidden files are listed too, so a work file left behind under a dotted name would also show
    // up in the comparison.
    QStringList entriesOfDir() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

struct ReadCase {
    const char* name;
    // A view and not a char pointer, because some cases hold NUL bytes.
    std::string_view file;
    const char* section;
    const char* key;
    const char* defaultValue;
    // Counts UTF-16 units and includes one for a terminator, as in a C buffer: 4 lets "abc"
    // through from "abcdef", while 1 and 0 both give an empty string.
    int capacity;
    QString expected;
};

// Lookup settles on the first section whose name matches and then on the first matching key in it.
// With "[A] x=1 [a] k=2", asking for A/k gives the default, because the second section is not
// searched. Blanks around a value go before the capacity is applied, so "   12" with capacity 3
// still gives "12". A default is cut to the capacity too, but its blanks are kept.
const ReadCase kReadCases[] = {
    { "empty_file", "", "A", "k", "dflt", 256, "dflt" },
    { "missing_section", "[B]\nk=1\n", "A", "k", "dflt", 256, "dflt" },
    { "missing_key", "[A]\nx=1\n", "A", "k", "dflt", 256, "dflt" },
    { "sections_and_keys_ignore_case", "[POSITION]\ntOP=5\n", "Position", "Top", "", 256, "5" },
    { "first_key_wins", "[A]\nk=1\nK=2\n", "A", "k", "", 256, "1" },
    { "first_section_wins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "", 256, "1" },
    { "later_section_of_same_name_not_read", "[A]\nx=1\n[a]\nk=2\n", "A", "k", "dflt", 256,
        "dflt" },
    { "key_in_next_section_not_read", "[A]\n[B]\nk=1\n", "A", "k", "dflt", 256, "dflt" },
    { "value_trimmed", "[A]\n  k \t=  v w \t\n", "A", "k", "", 256, "v w" },
    { "name_trimmed_in_brackets", "[ A ] trailing\nk=1\n", "A", "k", "", 256, "1" },
    { "blank_in_key_name", "[T]\nSensitivity=750\nSensitivity 2=1950\n", "T", "Sensitivity 2", "",
        256, "1950" },
    { "empty_value_is_not_missing", "[A]\nk=\n", "A", "k", "dflt", 256, "" },
    { "equals_in_value", "[A]\nk=a=b\n", "A", "k", "", 256, "a=b" },
    { "capacity_cuts_value", "[A]\nk=abcdef\n", "A", "k", "", 4, "abc" },
    { "capacity_exactly_enough", "[A]\nk=abc\n", "A", "k", "", 4, "abc" },
    { "capacity_applies_after_trim", "[A]\nk=   12\n", "A", "k", "", 3, "12" },
    { "capacity_cuts_default", "", "A", "k", "abcdef", 3, "ab" },
    { "capacity_one_gives_nothing", "[A]\nk=abc\n", "A", "k", "", 1, "" },
    { "capacity_zero_gives_nothing", "[A]\nk=abc\n", "A", "k", "dflt", 0, "" },
    { "default_kept_as_given", "", "A", "k", " ", 256, " " },
    { "crlf_lines", "[A]\r\nx=1\r\nk=2\r\n", "A", "k", "", 256, "2" },
    { "cr_lines", "[A]\rx=1\rk=2\r", "A", "k", "", 256, "2" },
    { "mixed_line_ends", "[A]\rx=1\r\nk=2\n", "A", "k", "", 256, "2" },
    { "no_trailing_newline", "[A]\nk=2", "A", "k", "", 256, "2" },
    { "line_without_equals_is_no_key", "[A]\nk\n", "A", "k", "dflt", 256, "dflt" },
    { "line_without_equals_skipped", "[A]\nk\nk=3\n", "A", "k", "", 256, "3" },
    { "comment_is_no_key", "[A]\n;k=1\n", "A", "k", "dflt", 256, "dflt" },
    { "keys_before_any_section", "k=1\n[A]\n", "A", "k", "dflt", 256, "dflt" },
    { "unclosed_bracket_opens_nothing", "[B]\n[A\nk=1\n", "A", "k", "dflt", 256, "dflt" },
    { "empty_name_is_no_key", "[A]\n=1\nk=2\n", "A", "k", "", 256, "2" },
    { "binary_and_nul_lines_skipped", "[A]\n\0\xff\xfe=junk\n\x01\x02\nk=1\n"sv, "A", "k", "", 256,
        "1" },
    { "nul_inside_value_kept", "[A]\nk=a\0b\n"sv, "A", "k", "", 256,
        QString("a") + QChar(0) + "b" },
    { "non_utf8_value_reads_replacement", "[A]\nk=caf\xe9\n", "A", "k", "", 256,
        QString("caf") + QChar(0xFFFD) },
    { "non_utf8_name_matches_nothing", "[A]\nk\xe9=1\n", "A", "k", "dflt", 256, "dflt" },
    { "utf8_value", "[A]\nk=Caf\xc3\xa9\n", "A", "k", "", 256, QString::fromUtf8("Caf\xc3\xa9") },
    { "utf8_bom_skipped", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "", 256, "1" },
    { "caller_names_trimmed", "[A]\nk=1\n", " A ", " k", "", 256, "1" },
};

TEST_F(ProfileTest, ReadsByTheProfileRules)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so the contents have to be put down again before each read.
        putFile(path(), bytesOf(c.file));
        EXPECT_EQ(profile().read(c.section, c.key, c.defaultValue, c.capacity), c.expected);
    }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault)
{
    EXPECT_FALSE(profile().exists());
    EXPECT_EQ(profile().read("A", "k", "dflt"), "dflt");
    // Asked a second time because reading must not create the file.
    EXPECT_FALSE(profile().exists());
}

TEST_F(ProfileTest, CapacityNeverSplitsACharacterOutsideTheBasicPlane)
{
    putFile(path(), QByteArray("[A]\nk=ab\xF0\x9F\x8E\xB5\n")); // "ab" and a musical note
    // The note lies above U+FFFF and takes two UTF-16 units. Capacity 4 leaves room for three
    // units, "a", "b" and half of the note, so the whole note is dropped.
    EXPECT_EQ(profile().read("A", "k", "", 4), "ab");
    // One more unit makes room for both halves: two letters plus a surrogate pair give size 4.
    EXPECT_EQ(profile().read("A", "k", "", 5).size(), 4);
}

TEST_F(ProfileTest, HugeLinesReadAndCut)
{
    const QByteArray megabyte(1 << 20, 'x');
    // The first long line has no equals sign and must be passed over to reach k. The last one ends
    // without a newline, so z runs to the end of the file.
    putFile(path(), "[A]\n" + megabyte + "\nk=" + megabyte + "\n[B]\nz=" + megabyte);
    EXPECT_EQ(profile().read("A", "k", "", 128), QString(127, 'x'));
    // The capacity is twice the value's length, so nothing may be cut.
    EXPECT_EQ(profile().read("B", "z", "", 1 << 21).size(), 1 << 20);
    EXPECT_EQ(profile().read("B", "missing", "dflt"), "dflt");
}

// One write: the file's bytes beforehand, the key to set, and the complete bytes expected
// afterwards.
struct WriteCase {
    const char* name;
    // Empty means that no file exists at all before the write.
    std::string_view before;
    const char* section;
    const char* key;
    const char* value;
    std::string_view after;
};

// Replacing a key changes only what follows its equals sign up to the line end, so "  k = 1 " set
// to 2 becomes "  k =2". A new key goes after the last line of its section that is not blank,
// which keeps the gap before the next header. A new section is set off by one blank line, and none
// is added where the file already ends in one. Added lines use the line end the file already has.
const WriteCase kWriteCases[] = {
    { "first_key_of_empty_file", "", "A", "k", "v", "[A]\nk=v\n" },
    { "replaced_in_place", "; top\n[A]\nx=1\nk=old\ny=2\n\n[B]\nk=3\n", "A", "k", "new",
        "; top\n[A]\nx=1\nk=new\ny=2\n\n[B]\nk=3\n" },
    { "replace_keeps_files_spelling", "[a]\nKEY=1\n", "A", "key", "2", "[a]\nKEY=2\n" },
    { "replace_keeps_text_before_equals", "[A]\n  k = 1 \n", "A", "k", "2", "[A]\n  k =2\n" },
    { "first_duplicate_replaced", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n" },
    { "longer_value", "[A]\nk=1\nz=2\n", "A", "k", "123456", "[A]\nk=123456\nz=2\n" },
    { "empty_value_keeps_key", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n" },
    { "leading_blank_kept_in_file", "[A]\nk=1\n", "A", "k", " 0", "[A]\nk= 0\n" },
    { "new_key_at_end_of_section", "[A]\nx=1\n\n[B]\ny=2\n", "A", "k", "v",
        "[A]\nx=1\nk=v\n\n[B]\ny=2\n" },
    { "new_key_after_trailing_comment", "[A]\nx=1\n; note\n\n[B]\n", "A", "k", "v",
        "[A]\nx=1\n; note\nk=v\n\n[B]\n" },
    { "new_key_in_empty_section", "[A]\n[B]\n", "A", "k", "v", "[A]\nk=v\n[B]\n" },
    { "new_key_in_last_section_without_newline", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n" },
    { "new_key_under_header_without_newline", "[A]", "A", "k", "v", "[A]\nk=v\n" },
    { "new_key_before_trailing_blank_lines", "[A]\nx=1\n\n\n", "A", "k", "v",
        "[A]\nx=1\nk=v\n\n\n" },
    { "new_section_at_end", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n" },
    { "new_section_after_missing_newline", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n" },
    { "new_section_after_blank_line", "[A]\nx=1\n\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n" },
    { "key_without_equals_left_alone", "[A]\nk\n", "A", "k", "1", "[A]\nk\nk=1\n" },
    { "later_duplicate_section_left_alone", "[A]\nx=1\n[B]\n[a]\nk=1\n", "A", "k", "2",
        "[A]\nx=1\nk=2\n[B]\n[a]\nk=1\n" },
    { "crlf_file_gets_crlf", "[A]\r\nx=1\r\n", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n" },
    { "crlf_file_new_section", "[A]\r\nx=1\r\n", "B", "k", "v",
        "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n" },
    { "cr_file_gets_cr", "[A]\rx=1\r", "A", "k", "v", "[A]\rx=1\rk=v\r" },
    { "replace_keeps_line_end", "[A]\r\nk=1\r\nz=2\n", "A", "k", "22", "[A]\r\nk=22\r\nz=2\n" },
    { "bytes_elsewhere_kept", "[A]\n\xff\xfe\0junk\nk=1\n[B]\nz=\x80\n"sv, "A", "k", "2",
        "[A]\n\xff\xfe\0junk\nk=2\n[B]\nz=\x80\n"sv },
    { "bom_kept", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2", "\xEF\xBB\xBF[A]\nk=2\n" },
    { "utf8_value_written_as_utf8", "", "DefCat", "UD", "Caf\xc3\xa9",
        "[DefCat]\nUD=Caf\xc3\xa9\n" },
};

TEST_F(ProfileTest, WritesByTheProfileRules)
{
    for (const auto& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's result, so that a case with empty contents makes write create
        // the file.
        QFile::remove(path());
        if (!c.before.empty())
            putFile(path(), bytesOf(c.before));
        EXPECT_TRUE(
            profile().write(c.section, QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
        EXPECT_EQ(fileBytes(path()), bytesOf(c.after));
        // Reading trims, so a value written as " 0" comes back as "0". The marker default tells a
        // key that is present but empty from one that was not found.
        EXPECT_EQ(
            profile().read(c.section, c.key, "<missing>"), QString::fromUtf8(c.value).trimmed());
    }
}

// Holds QString and not char pointers, so the values go to write without a conversion in the test.
struct RefusedCase {
    const char* name;
    QString section;
    QString key;
    QString value;
};

// Each of these would be read differently from how it was written. A value of "v\n[Evil]" would
// open a new section, and key "k=x" with value "v" would be read as key "k" with value "x=v".
const RefusedCase kRefusedCases[] = {
    { "empty_section", "", "k", "v" },
    { "blank_section", "  ", "k", "v" },
    { "empty_key", "A", "", "v" },
    { "line_break_in_value", "A", "k", "v\n[Evil]" },
    { "carriage_return_in_value", "A", "k", "v\rx=1" },
    { "line_break_in_key", "A", "k\nx", "v" },
    { "equals_in_key", "A", "k=x", "v" },
    { "bracket_in_section", "A]x", "k", "v" },
    { "key_opening_a_section", "A", "[k", "v" },
    { "key_that_is_a_comment", "A", ";k", "v" },
};

TEST_F(ProfileTest, RefusesWritesThatWouldNotReadBack)
{
    const QByteArray before = "[A]\nk=1\n";
    for (const auto& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        putFile(path(), before);
        EXPECT_FALSE(profile().write(c.section, c.key, c.value));
        // A refusal has to leave the bytes as they were, not only return false.
        EXPECT_EQ(fileBytes(path()), before);
    }
}

// U+FEFF looks like a byte order mark in UTF-8; at the start of a name or value it is text.
TEST_F(ProfileTest, ANameOrValueStartingWithUFeffReadsBackAsWritten)
{
    // In UTF-8 this character is EF BB BF, the same three bytes that are skipped at the very start
    // of a file.
    const QString mark(QChar(0xFEFF));
    putFile(path(), "[A]\nk=1\n");
    // The section is new and lands after [A], so its mark is not at the start of the file and must
    // be kept as part of the name.
    ASSERT_TRUE(profile().write(mark + "Section", mark + "Key", mark + "value"));
    ASSERT_TRUE(profile().write("A", "k", mark + "2"));
    EXPECT_EQ(profile().read(mark + "Section", mark + "Key", "<none>"), mark + "value");
    // The names without the mark are different names. Finding a value here would mean the mark had
    // been dropped on writing or on lookup.
    EXPECT_EQ(profile().read("Section", "Key", "<none>"), "<none>");
    EXPECT_EQ(profile().read("A", "k", "<none>"), mark + "2");
}

TEST_F(ProfileTest, RoundTripKeepsEveryOtherLineByteForByte)
{
    // A hand-edited file: comments, odd spacing, a duplicate, a stray line, binary bytes,
    // mixed line ends and no final newline.
    const QByteArray megabyte(1 << 20, 'q');
    const QByteArray before
        = bytesOf("; my settings\r\n[Position]\r\nTop= 120\r\n  left = 5 \r\n"
                  "stray line\r\ntop=999\r\n\r\n[Junk]\r\n\x80\x81\0\xff=\xfe\r\n"sv)
        + "long=" + megabyte + "\n[Readouts]\rTape=7";
    putFile(path(), before);
    // The mode is set before the writes, so the check at the end shows whether it outlives them.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);

    // Names match without regard to case, and the file's own spelling "Top" stays. Only the first
    // of the two top keys changes; "top=999" is left alone.
    EXPECT_TRUE(profile().write("position", "TOP", " 300"));
    // A new key: it goes below "top=999" and above the blank line that ends the section.
    EXPECT_TRUE(profile().write("Position", "Elapsed", " 2"));
    // The header before this key ends in a lone CR and the key's own line has no line end, so both
    // forms must be recognised for the replacement to hit.
    EXPECT_TRUE(profile().write("Readouts", "Tape", "2"));
    // Adding a section first has to finish the unterminated Tape line. The file mixes line ends,
    // and the added lines get CRLF, as its first line has.
    EXPECT_TRUE(profile().write("Timing", "Sensitivity 2", " 1950"));

    const QByteArray expected = bytesOf("; my settings\r\n[Position]\r\nTop= 300\r\n  left = 5 \r\n"
                                        "stray line\r\ntop=999\r\nElapsed= 2\r\n\r\n[Junk]\r\n"
                                        "\x80\x81\0\xff=\xfe\r\n"sv)
        + "long=" + megabyte + "\n[Readouts]\rTape=2\r\n\r\n[Timing]\r\nSensitivity 2= 1950\r\n";
    // Compared whole but not printed: the megabyte line would drown the message.
    const QByteArray after = fileBytes(path());
    // The lambda runs only when the check fails. It gives the index of the first differing byte,
    // or the shorter length if one array is the beginning of the other.
    EXPECT_TRUE(after == expected) << "differs from byte " << [&] {
        qsizetype i = 0;
        while (i < after.size() && i < expected.size() && after[i] == expected[i])
            ++i;
        return i;
    }();
    // The file holds " 300" with its blank; reading trims it.
    EXPECT_EQ(profile().read("Position", "Top", ""), "300");
    EXPECT_EQ(profile().read("Position", "Left", ""), "5");
    EXPECT_EQ(profile().read("Position", "Elapsed", ""), "2");
    EXPECT_EQ(profile().read("Readouts", "Tape", ""), "2");
    EXPECT_EQ(profile().read("Timing", "Sensitivity 2", ""), "1950");
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permission bits for comparison.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Four writes have run by now, and none may leave a work file next to the settings.
    EXPECT_EQ(entriesOfDir(), QStringList { "trakvans.ini" });
}

TEST_F(ProfileTest, SeveralKeysInOnePassEqualOneAfterAnother)
{
    const QByteArray before = "[B]\nz=1\n\n[A]\nk=1\n";
    // The mix covers a replaced key, a new key, a new section with an empty value, a name in other
    // case, and a second key for the section that an earlier entry created.
    const ProfileEntry entries[] = { { "A", "k", "2" }, { "A", "new", "3" }, { "C", "c", "" },
        { "b", "Z", " 0" }, { "C", "d", "4" } };
    const QString other = m_dir.filePath("other.ini");
    putFile(path(), before);
    putFile(other, before);

    EXPECT_TRUE(profile().write(entries));
    for (const auto& e : entries)
        EXPECT_TRUE(ProfileFile(other).write(e.section, e.key, e.value));
    EXPECT_EQ(fileBytes(path()), fileBytes(other));
    // Compared with literal bytes as well, since the two ways of writing could agree on a wrong
    // result.
    EXPECT_EQ(fileBytes(path()), "[B]\nz= 0\n\n[A]\nk=2\nnew=3\n\n[C]\nc=\nd=4\n");
}

TEST_F(ProfileTest, OnePassWithARefusedKeyWritesNone)
{
    putFile(path(), "[A]\nk=1\n");
    // The first entry is valid on its own. It must still not reach the file, because the second
    // has an equals sign in its key.
    const ProfileEntry entries[] = { { "A", "k", "2" }, { "A", "bad=key", "3" } };
    EXPECT_FALSE(profile().write(entries));
    EXPECT_EQ(fileBytes(path()), "[A]\nk=1\n");
}

TEST_F(ProfileTest, WriteFollowsASymbolicLink)
{
    const QString target = m_dir.filePath("real.ini");
    putFile(target, "[A]\nk=1\n");
    ASSERT_TRUE(QFile::link(target, path()));
    EXPECT_TRUE(profile().write("A", "k", "2"));
    // Replacing the link itself with a new file would leave the target at its old contents, so
    // both the link and the target are checked.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(fileBytes(target), "[A]\nk=2\n");
}

TEST_F(ProfileTest, APlantedWorkFileIsNeverWrittenThrough)
{
    const QString victim = m_dir.filePath("victim.txt");
    // Either spelling, if present as a link, has to make the write fail.
    for (const char* planted : { "trakvans.ini.TMP", "TRAKVANS.INI.tmp" }) {
        SCOPED_TRACE(planted);
        putFile(path(), "[A]\nk=1\n");
        putFile(victim, "not yours");
        ASSERT_TRUE(QFile::link(victim, m_dir.filePath(planted)));
        EXPECT_FALSE(profile().write("A", "k", "2"));
        EXPECT_EQ(fileBytes(path()), "[A]\nk=1\n");
        EXPECT_EQ(fileBytes(victim), "not yours");
        // Moving the work file's name over the settings file would have turned the settings path
        // into a link to the victim.
        EXPECT_FALSE(QFileInfo(path()).isSymLink());
        // Nor does the start remove a link that is not ours.
        profile().removeStaleWorkFile();
        EXPECT_TRUE(QFileInfo(m_dir.filePath(planted)).isSymLink());
        // Removes the link and not the victim. Left in place, it would also make the second
        // round's write fail, and that round would show nothing about its own name.
        QFile::remove(m_dir.filePath(planted));
    }
}

TEST_F(ProfileTest, TheStartRemovesAWorkFileAKilledWriteLeft)
{
    putFile(path(), "[A]\nk=1\n");
    // A regular file with a half-written line, unlike the links in the test above, so
    // removeStaleWorkFile is expected to delete it.
    putFile(path() + ".TMP", "[A]\nk=");
    profile().removeStaleWorkFile();
    EXPECT_EQ(entriesOfDir(), QStringList { "trakvans.ini" });
    EXPECT_EQ(fileBytes(path()), "[A]\nk=1\n");
}

TEST_F(ProfileTest, WriteIntoAMissingDirectoryFails)
{
    const ProfileFile nowhere(m_dir.filePath("no/such/dir/trakvans.ini"));
    // The write does not create missing parent folders; it reports failure.
    EXPECT_FALSE(nowhere.write("A", "k", "1"));
    EXPECT_FALSE(nowhere.exists());
}

// Lowers the capabilities that let root write anywhere, so permission failures are real
// failures in a root container too; restores them afterwards.
class WithoutFileOverride final {
public:
    // If either system call fails, m_lowered stays false and the destructor leaves the
    // capabilities alone.
    WithoutFileOverride()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Changes a copy, since m_saved is needed unchanged to restore from.
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        // Both capability numbers are below 32, so their bits lie in the first of the two 32-bit
        // elements and the second needs no change.
        constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        // Only the effective set loses the bits. They stay in the permitted set, which is what
        // allows the destructor to raise them again.
        lowered[0].effective &= ~kOverrides;
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutFileOverride()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

    // A user other than root normally has no such override, so permission checks apply even if
    // lowering failed.
    bool effective() const { return m_lowered || ::geteuid() != 0; }

private:
    // Process id 0 means the calling thread.
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    // Version 3 of the interface transfers two elements, so a single one would be overrun.
    __user_cap_data_struct m_saved[2] {};
    bool m_lowered = false;
};

// A file size limit below the new file's size makes the work file's write fail halfway.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Must come before the limit is lowered: the default action of SIGXFSZ ends the process,
        // while with the signal ignored the oversized write just returns an error.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Only the soft limit moves. The hard limit stays, so the old value can be set again
        // without privileges.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        // The handler goes back only after the limit has been lifted, so no write can meet the low
        // limit with the default action in force.
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Sets a path's permission bits for the lifetime of the object. The path must exist when this is
// built, as the old mode is read from it.
class ModeChange final {
public:
    ModeChange(QString path, mode_t mode)
        : m_path(QFile::encodeName(path))
    {
        struct stat st { };
        ::stat(m_path.constData(), &st);
        // Keeps the permission bits, including set-id and sticky, without the file type.
        m_saved = st.st_mode & 07777;
        ::chmod(m_path.constData(), mode);
    }
    ~ModeChange() { ::chmod(m_path.constData(), m_saved); }
    ModeChange(const ModeChange&) = delete;
    ModeChange& operator=(const ModeChange&) = delete;

private:
    QByteArray m_path;
    mode_t m_saved = 0;
};

// What stands in a write's way for one case; undone in reverse order.
struct Obstacle {
    // Made first and so destroyed last. Where root is set too, the capabilities are lowered after
    // the mode change and restored before the mode is.
    std::unique_ptr<ModeChange> mode;
    std::unique_ptr<WithoutFileOverride> root;
    std::unique_ptr<FileSizeLimit> limit;

    // A case that needs no lowered capabilities is ready at once.
    bool ready() const { return !root || root->effective(); }
};

struct FailureCase {
    const char* name;
    // A function and not a finished Obstacle, so that nothing is changed when the table is built
    // but only once the test asks for it.
    std::function<Obstacle(const QString& dir, const QString& file)> make;
};

const FailureCase kFailureCases[] = {
    { "read_only_directory",
        [](const QString& dir, const QString&) {
            // Mode 0555 allows listing and entering the folder but not creating a file in it, so
            // no work file can be made.
            return Obstacle { std::make_unique<ModeChange>(dir, 0555),
                std::make_unique<WithoutFileOverride>(), nullptr };
        } },
    { "unreadable_file",
        [](const QString&, const QString& file) {
            // Mode 0200 allows writing but not reading, so the old contents that a write must keep
            // cannot be fetched.
            return Obstacle { std::make_unique<ModeChange>(file, 0200),
                std::make_unique<WithoutFileOverride>(), nullptr };
        } },
    { "disk_full_halfway",
        [](const QString&, const QString&) {
            // 4096 bytes is less than half of the test's file, whose longest value alone has 8192.
            return Obstacle { nullptr, nullptr, std::make_unique<FileSizeLimit>(4096) };
        } },
};

TEST_F(ProfileTest, FailedWriteLeavesTheOldFileWhole)
{
    // Large enough that the work file cannot be written under the size limit.
    const QByteArray before = "[Position]\nTop= 120\n[Big]\nx=" + QByteArray(8192, 'b') + "\n";
    for (const auto& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        putFile(path(), before);
        // Starts as true so that the check below passes only on a false returned by write.
        bool written = true;
        {
            // The inner scope undoes the obstacle before the checks. Otherwise fileBytes could not
            // read a file of mode 0200.
            const Obstacle obstacle = c.make(m_dir.path(), path());
            ASSERT_TRUE(obstacle.ready()) << "could not lower root's file capabilities";
            written = profile().write("Position", "Top", " 300");
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(fileBytes(path()), before);
        // Even a write that broke off partway has to clean up its work file.
        EXPECT_EQ(entriesOfDir(), QStringList { "trakvans.ini" });
    }
}

// Points the environment at a temporary folder, so that the settings functions do not touch the
// user's real configuration, and restores it after each test.
class WindowsDirectoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedHome = qgetenv("HOME");
        m_savedXdg = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty array both for an unset and for an empty variable, so a flag
        // records which it was.
        m_hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    }
    void TearDown() override
    {
        qputenv("HOME", m_savedHome);
        if (m_hadXdg)
            qputenv("XDG_CONFIG_HOME", m_savedXdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QTemporaryDir m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedXdg;
    bool m_hadXdg = false;
};

TEST_F(WindowsDirectoryTest, FollowsXdgConfigHomeAndCreatesIt)
{
    struct Case {
        const char* name;
        std::optional<QString> xdg; // nothing: unset
        QString expected;
    };
    const QString root = m_dir.path();
    // An empty or relative XDG_CONFIG_HOME counts as unset and falls back to .config under HOME. A
    // trailing slash must not be doubled in the result.
    const Case cases[] = {
        { "set", root + "/cfg", root + "/cfg/vantrak/" },
        { "set_with_trailing_slash", root + "/cfg2/", root + "/cfg2/vantrak/" },
        { "unset", std::nullopt, root + "/home/.config/vantrak/" },
        { "empty", QString(), root + "/home/.config/vantrak/" },
        { "relative_ignored", QStringLiteral("relative/cfg"), root + "/home/.config/vantrak/" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg)
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(*c.xdg));
        else
            qunsetenv("XDG_CONFIG_HOME");
        // This call has to come before the folder check, because it is what creates the folder.
        EXPECT_EQ(WindowsDirectory(), c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
        EXPECT_EQ(SettingsFilePath(), c.expected + "trakvans.ini");
    }
}

TEST_F(WindowsDirectoryTest, SettingFunctionsUseTheSettingsFile)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("cfg")));
    // No settings file exists yet, so the default comes back.
    EXPECT_EQ(ReadSetting("Readouts", "Tape", "dflt", 128), "dflt");
    EXPECT_TRUE(WriteSetting("Readouts", "Tape", "2"));
    // Reads the file directly, which proves that WriteSetting wrote to the folder named by
    // XDG_CONFIG_HOME.
    EXPECT_EQ(fileBytes(m_dir.filePath("cfg/vantrak/trakvans.ini")), "[Readouts]\nTape=2\n");
    EXPECT_EQ(ReadSetting("readouts", "tape", "dflt", 128), "2");
}

} // namespace
} // namespace vantrak
