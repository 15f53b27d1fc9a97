// Inserting a disc image into an image drive: the File menu command and a file dropped on the
// window.

#include "platform/ui/messageboxes.h"
#include "shell/ui/discimageinsert.h"
#include "shellwindowfixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace vantrak {
namespace {

// The last extension decides, so "album.cue.txt" is refused, and so is "cue", which is a bare name
// without a dot.
TEST(DiscImageName, CueTocAndNrgInAnyCase)
{
    struct Case {
        const char* path;
        bool image;
    };
    const Case cases[] = {
        { "/discs/album.cue", true },
        { "/discs/ALBUM.CUE", true },
        { "album.toc", true },
        { "album.Nrg", true },
        { "/discs/album.bin", false },
        { "/discs/album.cue.txt", false },
        { "/discs/cue", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDiscImageName(c.path), c.image) << c.path;
}

// Runs the real shell window with a recording function in place of the drive's insert operation. A
// path in inserted means the request got as far as the drive, whatever the drive then answered.
class DiscImageTest : public ShellWindowTest {
public:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Both files get the same contents, so the name is all that can make one an image and the
        // other not.
        for (const char* name : { "album.cue", "notes.txt" }) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("FILE \"album.bin\" BINARY\n");
        }
    }

    // Starts the window on an image drive whose insert answers `result`.
    void startOnImageDrive(bool result = true)
    {
        startEmpty();
        // Setting the function is what makes the window offer the command and take drops. The
        // answer is captured by value because the lambda is called long after this method has
        // returned.
        music->discImageInsert().setInsert([this, result](const QString& path) {
            inserted.push_back(path);
            return result;
        });
    }

    // Drags `urls` over the window and lets go; true when the window took the drop.
    bool drop(const QList<QUrl>& urls)
    {
        // Both events refer to this object without owning it, so it has to live until the second
        // one has been handled.
        QMimeData data;
        data.setUrls(urls);
        const QPoint middle = music->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(music.get(), &enter);
        QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(music.get(), &dropped);
        // Runs whatever the drop left in the event queue before the caller looks at inserted.
        QCoreApplication::processEvents();
        // The window must not welcome a drag and then refuse its drop, or the other way round.
        EXPECT_EQ(enter.isAccepted(), dropped.isAccepted());
        return dropped.isAccepted();
    }

    // Queues the user's choice in the file dialog.
    void choose(const QString& path)
    {
        // The path is captured by value because the script runs later, when the command opens the
        // dialog.
        s.dialogs.script("InsertDiscImage", [path](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(path);
            // QDialog's accept runs the file dialog's own, which checks the file is there.
            d.accept();
        });
    }

    QString image() const { return dir.filePath("album.cue"); }

    QTemporaryDir dir;
    std::vector<QString> inserted;
};

// No insert function is set here. The command and its separator are hidden, and even a direct
// insertImage() call has to fail.
TEST_F(DiscImageTest, ADriveWithoutImagesOffersNeitherTheCommandNorDrops)
{
    startEmpty();
    EXPECT_FALSE(music->menus.DoInsertImage->isVisible());
    EXPECT_FALSE(music->menus.sInsert->isVisible());
    EXPECT_FALSE(music->acceptDrops());
    EXPECT_FALSE(drop({ QUrl::fromLocalFile(image()) }));
    EXPECT_FALSE(music->discImageInsert().insertImage(image()));
}

TEST_F(DiscImageTest, TheCommandInsertsTheChosenImage)
{
    startOnImageDrive();
    EXPECT_TRUE(music->menus.DoInsertImage->isVisible());
    EXPECT_TRUE(music->menus.DoInsertImage->isEnabled());
    EXPECT_TRUE(music->menus.sInsert->isVisible());

    choose(image());
    music->menus.DoInsertImage->trigger();
    EXPECT_EQ(inserted, std::vector<QString> { image() });
    // A successful insert is silent.
    EXPECT_TRUE(s.boxes.shown().empty());

    // Cancelled: nothing goes in.
    s.dialogs.script("InsertDiscImage", [](QDialog& d) { d.reject(); });
    music->menus.DoInsertImage->trigger();
    // Still the one image from before, so the cancelled dialog added nothing.
    EXPECT_EQ(inserted.size(), 1u);

    // Without the operation the command goes away again.
    music->discImageInsert().setInsert({});
    // An empty function withdraws the offer while the window is open, so menu and drops must
    // follow at once and not just at the start.
    EXPECT_FALSE(music->menus.DoInsertImage->isVisible());
    EXPECT_FALSE(music->acceptDrops());
}

// The name is checked before the drive is asked. "notes.txt" is turned down although the drive
// would take it, and never reaches inserted; "album.cue" passes the name check and is then refused
// by the drive.
TEST_F(DiscImageTest, ImagesThatCannotGoInAreReported)
{
    struct Case {
        const char* name;
        const char* file;
        bool driveTakesIt;
        const char* message;
        bool reachesTheDrive;
    };
    const Case cases[] = {
        { "not_an_image", "notes.txt", true, "is not a disc image", false },
        { "unreadable_image", "album.cue", false, "could not read the disc image", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inserted.clear();
        startOnImageDrive(c.driveTakesIt);
        const QString path = dir.filePath(c.file);
        s.boxes.answer(kIdOk);
        EXPECT_FALSE(music->discImageInsert().insertImage(path));
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_TRUE(s.boxes.shown()[0].text.contains(c.message))
            << s.boxes.shown()[0].text.toStdString();
        EXPECT_TRUE(s.boxes.shown()[0].text.contains(path));
        EXPECT_EQ(s.boxes.shown()[0].style, kMbOk | kMbIconExclamation);
        EXPECT_EQ(inserted.size(), c.reachesTheDrive ? 1u : 0u);
        // The next case starts a new window with another drive answer, so the old window is
        // destroyed and the recorded box cleared; otherwise the count of one would be off.
        s.boxes.clear();
        music.reset();
    }
}

TEST_F(DiscImageTest, OneDroppedImageGoesIn)
{
    startOnImageDrive();
    EXPECT_TRUE(music->acceptDrops());
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool taken;
    };
    // A drop counts as a whole: with two files nothing goes in, although the first alone would be
    // taken. The web address ends in ".cue" too, but is refused because it is not a local file.
    const Case cases[] = {
        { "one_image", { QUrl::fromLocalFile(image()) }, true },
        { "not_an_image", { QUrl::fromLocalFile(dir.filePath("notes.txt")) }, false },
        { "two_files",
            { QUrl::fromLocalFile(image()), QUrl::fromLocalFile(dir.filePath("other.cue")) },
            false },
        { "not_a_local_file", { QUrl("https://example.org/album.cue") }, false },
        { "nothing", {}, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inserted.clear();
        EXPECT_EQ(drop(c.urls), c.taken);
        // first() is evaluated just for a drop that was taken, so the empty list is never asked
        // for an element.
        EXPECT_EQ(inserted,
            c.taken ? std::vector<QString> { c.urls.first().toLocalFile() }
                    : std::vector<QString> {});
    }
}

// During standby the command must stop before its file dialog opens, not merely discard the
// choice. No dialog is scripted here, and opened() has to stay empty.
TEST_F(DiscImageTest, StandbyRefusesImages)
{
    startOnImageDrive();
    music->player().StandbyActive = true;
    EXPECT_FALSE(drop({ QUrl::fromLocalFile(image()) }));
    music->menus.DoInsertImage->trigger();
    EXPECT_TRUE(inserted.empty());
    EXPECT_TRUE(s.dialogs.opened().empty());
    music->player().StandbyActive = false;
}

} // namespace
} // namespace vantrak
