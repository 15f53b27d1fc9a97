/*
 * Checks a cache that keeps drawn SVG pictures as files in a folder, found again by the document's
 * bytes and the size asked for. The fixture gives each test a temporary folder of its own; a test
 * keeps a picture, then looks for it again, damages its file or blocks its folder, and expects a
 * miss wherever the entry is not intact. The test of the room builds its folder by hand, since
 * making room happens at a cache's first keep. The icon test goes through the cache the whole
 * program shares, and the last test compares the loaded drawer module with the linked one.
 */
#include "platform/ui/picturecache.h"

#include "platform/fileops.h"
#include "platform/ui/svg/qtsvgdrawer.h"
#include "platform/ui/svgdrawer.h"
#include "platform/ui/svgicon.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The picture is twice as wide as high, so a square size asked for differs from the size drawn,
// and the tests can tell which of the two an entry is filed under.
const QByteArray kDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" width="40" height="20">
<rect x="2" y="2" width="36" height="16" rx="4" fill="#1c6"/><circle cx="20" cy="10" r="6" fill="#fe2"/></svg>)";
// Only a colour differs and the length stays the same, so a key made from the document's length
// could not tell the two apart. The copy is needed because replace changes the array it is called
// on.
const QByteArray kOtherDisc = QByteArray(kDisc).replace("#fe2", "#e2f");

// A picture no drawer makes: finding it shows it came from the cache.
QImage marker(const QSize& size)
{
    // Comparing two QImages compares their formats too, so this has to be the format the pictures
    // come back in.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        // The three factors give neighbouring pixels different colours: (1, 1) becomes red 7,
        // green 13, blue 2. Alpha stays 255, so premultiplying leaves the values as they are.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x + y) % 256, 255));
    }
    return image;
}

class PictureCacheTest : public ::testing::Test {
protected:
    // These three members depend on their order: each is built from the one before, and the
    // temporary folder goes away with the fixture.
    QTemporaryDir m_dir;
    // The subfolder is not made here, so a test can put something else in its place first.
    std::filesystem::path m_folder = std::filesystem::path(m_dir.path().toStdString()) / "pictures";
    PictureCache m_cache { m_folder };
};

TEST_F(PictureCacheTest, GivesBackOnlyWhatWasDrawnFromTheSameDocumentAtTheSameSize)
{
    const QImage drawn = QtSvgDrawer().draw(kDisc, QSize(80, 80));
    // The 40 by 20 document fits an 80 by 80 box at twice its size, giving 80 by 40.
    ASSERT_EQ(drawn.size(), QSize(80, 40));
    ASSERT_TRUE(m_cache.keep(kDisc, QSize(80, 80), drawn));

    const auto found = m_cache.find(kDisc, QSize(80, 80));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, drawn);
    EXPECT_FALSE(m_cache.find(kOtherDisc, QSize(80, 80)).has_value());
    // An 80 by 81 box would also hold the picture at 80 by 40, yet it misses: the size asked for
    // is the key, not the size drawn.
    EXPECT_FALSE(m_cache.find(kDisc, QSize(80, 81)).has_value());
    EXPECT_FALSE(m_cache.find(kDisc, QSize(81, 80)).has_value());
    // One file, and no work file left beside it.
    EXPECT_EQ(QDir(QString::fromStdString(m_folder.string())).entryList(QDir::Files),
        QStringList { QString::fromStdString(m_cache.fileOf(kDisc, QSize(80, 80)).filename()) });
}

TEST_F(PictureCacheTest, AFileDamagedInAnyWayIsAPictureNotKept)
{
    // Width and height must differ here, or swapping them in the header would damage nothing.
    const QSize size(30, 20);
    ASSERT_TRUE(m_cache.keep(kDisc, size, marker(size)));
    const std::filesystem::path file = m_cache.fileOf(kDisc, size);
    // Read once before the loop, so each case damages the intact bytes and not the leftovers of
    // the case before.
    const std::string whole = ReadWholeFile(file).value();
    struct Case {
        const char* damage;
        std::function<std::string(std::string)> damaged;
    };
    // The offsets follow the file's layout: byte 7 belongs to the mark, bytes 8 to 11 hold the
    // width and 12 to 15 the height, and the header ends at byte 24. Half way through the file
    // lies among the pixels, which take 30 * 20 * 4 = 2400 bytes. Swapped to 20 by 30 the picture
    // needs just as many bytes, so a check of the file's length alone would let that case through.
    const Case cases[] = {
        { "empty", [](std::string) { return std::string(); } },
        { "its header only", [](std::string s) { return s.substr(0, 24); } },
        { "a byte short", [](std::string s) { return s.substr(0, s.size() - 1); } },
        { "a byte more", [](std::string s) { return s + '\0'; } },
        { "another mark", [](std::string s) { s[7] = '2'; return s; } },
        { "a pixel changed", [](std::string s) { s[s.size() / 2] ^= 0x40; return s; } },
        { "its width and height swapped with its pixels kept",
            [](std::string s) { std::swap_ranges(s.begin() + 8, s.begin() + 12, s.begin() + 12); return s; } },
        { "a width of nought", [](std::string s) { std::fill(s.begin() + 8, s.begin() + 12, '\0'); return s; } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        QFile out(QString::fromStdString(file.string()));
        // Truncating matters for the shorter cases: otherwise the old tail would stay behind the
        // new bytes.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string bytes = c.damaged(whole);
        // The length is passed along because the bytes contain zeros, at which a plain C string
        // would end.
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Closing flushes the bytes to the file before the cache reads it.
        out.close();
        EXPECT_FALSE(m_cache.find(kDisc, size).has_value());
    }
}

TEST_F(PictureCacheTest, APictureThatCannotBeWrittenIsLeftOutAndNothingElseIsTouched)
{
    // A file where the folder would be: nothing can be made in it.
    QFile blocker(QString::fromStdString(m_folder.string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    EXPECT_FALSE(m_cache.keep(kDisc, QSize(40, 20), marker(QSize(40, 20))));
    EXPECT_FALSE(m_cache.find(kDisc, QSize(40, 20)).has_value());
    EXPECT_EQ(ReadWholeFile(m_folder).value_or(""), "not a folder");
    // Neither a work file nor a folder may have appeared beside the blocking file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { "pictures" });
    EXPECT_FALSE(m_cache.keep(kDisc, QSize(40, 20), QImage())) << "a null picture is never kept";
}

// The first picture a run keeps makes room: the oldest pictures go until the rest fit, and a
// work file a writer left long ago goes; a work file being written and files of other names
// stay.
TEST(PictureCacheRoom, TheFirstPictureKeptRemovesTheOldestBeyondTheRoom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "pictures";
    std::filesystem::create_directories(folder);
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto put = [&](const std::string& name, std::size_t bytes, int hoursAgo) {
        const auto path = folder / name;
        // The stream is a temporary that closes at the end of this statement. The time has to be
        // set after that, or the write would make the file new again.
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        std::filesystem::last_write_time(path, now - std::chrono::hours(hoursAgo));
    };
    const std::string digits(32, 'a');
    // Names of 32 characters and the ending are what the cache takes for its own pictures;
    // "notes.txt" does not fit and stays, although it is the oldest and largest file.
    const auto picture = [&](char last) { return digits.substr(0, 31) + last + ".argb"; };
    put(picture('1'), 1000, 4);
    put(picture('2'), 1000, 3);
    put(picture('3'), 1000, 2);
    put(picture('4'), 1000, 1);
    put("notes.txt", 5000, 9);
    put(picture('5') + ".1-2.part", 100, 2);
    put(picture('6') + ".3-4.part", 100, 0);

    const QSize size(10, 10);
    // The four pictures take 4000 bytes. Without the oldest 3000 are left, still over 2600;
    // without the next 2000 are left, and the new picture with its 400 bytes of pixels fits as
    // well. So pictures 1 and 2 go.
    const PictureCache cache(folder, 2600);
    ASSERT_TRUE(cache.keep(kDisc, size, marker(size)));
    const std::string kept = cache.fileOf(kDisc, size).filename().string();

    std::vector<std::string> left;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        left.push_back(item.path().filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected { picture('3'), picture('4'), picture('6') + ".3-4.part",
        kept, "notes.txt" };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    // Only the first: a run that keeps more pictures does not look through the folder again.
    put(picture('7'), 5000, 8);
    // Picture 7 is the oldest and alone exceeds the room, so a second clearing would have removed
    // it.
    ASSERT_TRUE(cache.keep(kOtherDisc, size, marker(size)));
    EXPECT_TRUE(std::filesystem::exists(folder / picture('7')));
}

// The icons of the program take their pictures from its cache, and keep there what they draw.
TEST_F(PictureCacheTest, IconsShowThePictureKeptAndKeepThePictureDrawn)
{
    const QString kept = m_dir.filePath("kept.svg");
    const QString drawn = m_dir.filePath("drawn.svg");
    for (const auto& [path, svg] : { std::pair { kept, kDisc }, std::pair { drawn, kOtherDisc } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }
    // Twice as wide as high like the documents, so the drawn picture fills the whole size and can
    // be compared with what the icon shows.
    const QSize size(48, 24);
    const PictureCache& cache = ProgramPictureCache();
    ASSERT_TRUE(cache.keep(kDisc, size, marker(size)));
    // A pixmap may hand back its image in another format, which would make equal pixels compare as
    // different.
    EXPECT_EQ(SvgIcon(kept).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        marker(size));

    const QImage shown = SvgIcon(drawn).pixmap(size).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, QtSvgDrawer().draw(kOtherDisc, size));
    // The test never kept this document itself, so an entry found now was put there by the icon.
    const auto keptNow = cache.find(kOtherDisc, size);
    ASSERT_TRUE(keptNow.has_value());
    EXPECT_EQ(*keptNow, shown);
}

// The module the build makes beside the program draws as the drawer linked into the tests.
TEST(SvgModule, TheBuiltModuleDrawsAsQtSvgAndAFolderWithoutItSaysSo)
{
    std::string problem;
    // The folders are tried in turn: the missing first one does not stop the search from reaching
    // the build's folder.
    const SvgDrawer* module = LoadSvgDrawer({ "/nonexistent", VANTRAK_SVG_MODULE_BUILD_DIR }, &problem);
    ASSERT_NE(module, nullptr) << problem;
    EXPECT_EQ(module->draw(kDisc, QSize(64, 64)), QtSvgDrawer().draw(kDisc, QSize(64, 64)));
    EXPECT_EQ(module->defaultSize(kDisc), QSize(40, 20));
    EXPECT_TRUE(module->draw("not a picture", QSize(64, 64)).isNull());

    EXPECT_EQ(LoadSvgDrawer({ "/nonexistent" }, &problem), nullptr);
    EXPECT_EQ(problem, "the picture module vantrak-svg.so is missing");

    QTemporaryDir folder;
    // A file of the right name that cannot be loaded gives another message than a missing one.
    // Only its beginning is compared, as the reason in brackets is not fixed here.
    QFile notAModule(folder.filePath("vantrak-svg.so"));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("not a shared object");
    notAModule.close();
    EXPECT_EQ(LoadSvgDrawer({ folder.path().toStdString() }, &problem), nullptr);
    EXPECT_TRUE(problem.starts_with("the picture module could not be loaded (")) << problem;
}

} // namespace
} // namespace vantrak
