/*
 * Drives the save command from the menu to the files on disk, with a player whose dialogs and
 * message boxes are answered by script. A test first lays down what each dialog and box is to do,
 * in choose, runJob and boxes.answer, and then calls saveTracks, which triggers the menu action.
 * The handlers run inside that call, so the checks after it see the finished save. Files are then
 * decoded to compare audio and tags. The last test uses the same player for the disc's identifiers
 * and their web look-up.
 */
#include "catalogue/discids.h"
#include "catalogue/ui/disclookup.h"
#include "catalogue/ui/stats.h"
#include "export/ui/saveprogress.h"
#include "export/ui/savetracksdialog.h"
#include "export/ui/trackexportcommand.h"
#include "player/ui/playerrig.h"

#include <FLAC++/decoder.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

namespace vantrak {
namespace {

// Three short tracks with CD-Text; the simulated disc is silent.
DiscContents namedDisc()
{
    // The second title has a letter outside ASCII and a slash, so that the tag and the file name
    // must differ. The third track has no title and shows the fallback.
    return simulatedDisc(
        { { 0, 3, 0, true, "Morning Bells" }, { 0, 2, 0, true, "\xCE\xA9 Music/Box" }, { 0, 2 } },
        "Demo Disc", "Vantrak");
}

// Samples and comments of a FLAC file; ok when it decoded whole with a matching MD5.
struct Flac {
    bool ok = false;
    // Counted once for both channels, so one second of CD audio adds 44100.
    std::size_t samples = 0;
    // Starts true and can only turn false. A file without samples would pass as silent, so the
    // count has to be checked beside it.
    bool silent = true;
    std::vector<std::string> comments;
};

// Gathers what the FLAC library hands over while it decodes: each frame goes to write_callback,
// the comments to metadata_callback, and damage sets `failed`. decode() puts these together into
// one verdict.
class Decoder final : public FLAC::Decoder::File {
public:
    Flac flac;
    bool failed = false;

protected:
    ::FLAC__StreamDecoderWriteStatus write_callback(
        const ::FLAC__Frame* frame, const FLAC__int32* const buffer[]) override
    {
        // Both channels are read, so the file has to be stereo.
        for (unsigned i = 0; i < frame->header.blocksize; ++i)
            flac.silent = flac.silent && buffer[0][i] == 0 && buffer[1][i] == 0;
        flac.samples += frame->header.blocksize;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }
    void metadata_callback(const ::FLAC__StreamMetadata* metadata) override
    {
        if (metadata->type != FLAC__METADATA_TYPE_VORBIS_COMMENT)
            return;
        const auto& comments = metadata->data.vorbis_comment;
        // The entries come with a length, which is used here so that the text does not depend on a
        // NUL at its end.
        for (unsigned i = 0; i < comments.num_comments; ++i)
            flac.comments.emplace_back(reinterpret_cast<const char*>(comments.comments[i].entry),
                comments.comments[i].length);
    }
    // The decoder can recover from a damaged stretch and still reach the end of the file, so the
    // error is kept for decode() to see.
    void error_callback(::FLAC__StreamDecoderErrorStatus) override { failed = true; }
};

Flac decode(const QString& path)
{
    Decoder decoder;
    // MD5 checking is off unless asked for, and it must be asked for before init. The same goes
    // for the comments, which the decoder otherwise skips.
    decoder.set_md5_checking(true);
    decoder.set_metadata_respond(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (decoder.init(path.toStdString()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return {};
    const bool whole = decoder.process_until_end_of_stream();
    // finish() compares the MD5 sum and gives false on a mismatch, so it has to come after the
    // whole stream is decoded and before `ok` is settled.
    decoder.flac.ok = whole && decoder.finish() && !decoder.failed;
    return decoder.flac;
}

bool has(const Flac& flac, const std::string& comment)
{
    return std::find(flac.comments.begin(), flac.comments.end(), comment) != flac.comments.end();
}

class SaveTracks : public testing::Test {
protected:
    QStringList files() const
    {
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Fills the save dialog: the folder, and what the test chooses.
    void choose(PlayerRig& rig, std::function<void(SaveTracksDialog&)> fill)
    {
        // The handler runs later, inside saveTracks, so it keeps its own copy of `fill`. The
        // folder is set first, which lets a test change it, and OK is clicked last, when all
        // choices are made.
        rig.s.dialogs.script("SaveTracks", [this, fill](QDialog& dialog) {
            auto& save = static_cast<SaveTracksDialog&>(dialog);
            save.Folder->setText(out.path());
            fill(save);
            save.OK->click();
        });
    }
    // Lets the job run to its end as the modal loop would, noting the drive's commands meanwhile.
    void runJob(PlayerRig& rig, std::function<void(SaveProgress&)> during = {})
    {
        rig.s.dialogs.script("SaveTracksProgress", [&rig, during, this](QDialog& dialog) {
            auto& progress = static_cast<SaveProgress&>(dialog);
            // The commands are counted before and after the job. Their difference goes into a
            // member, because the test can look at it only after saveTracks has returned.
            const std::size_t before = rig.commands.size();
            if (during)
                during(progress);
            // A failed ASSERT leaves only this handler, not the test, so the test's own checks
            // still run after it.
            ASSERT_TRUE(progress.waitForEnd());
            // Nothing here closes the dialog; it must have done so itself when the job ended.
            EXPECT_FALSE(progress.isVisible());
            commandsDuringJob = rig.commands.size() - before;
        });
    }
    // Saves through the FLAC module the build made, or the one in `modules` when given.
    void saveTracks(
        PlayerRig& rig, std::vector<std::filesystem::path> modules = { VANTRAK_MODULE_BUILD_DIR })
    {
        auto* command = rig.music->findChild<TrackExportCommand*>("TrackExportCommand");
        ASSERT_TRUE(command != nullptr);
        // The module folders have to be in place before the action is triggered, because the whole
        // save runs within that call.
        command->modules = std::move(modules);
        rig.music->menus.DoSaveTracks->trigger();
    }

    QTemporaryDir out;
    std::size_t commandsDuringJob = 0;
};

TEST_F(SaveTracks, PlayingDiscIsStoppedAndItsTracksSavedAsTaggedFlacWithoutTouchingTheDrive)
{
    PlayerRig rig(namedDisc());
    rig.play();
    ASSERT_EQ(rig.drive->state(), Drive::State::Playing);
    // The identifiers are worked out from the disc itself and serve as the reference for the tags
    // of each file.
    const auto ids = DiscIdsOf(rig.drive->contents());
    ASSERT_TRUE(ids);

    // The checks before setChecked look at the dialog as it opens: the note that playing will
    // stop, the default pattern, and FLAC as the first format.
    choose(rig, [](SaveTracksDialog& save) {
        EXPECT_TRUE(save.StopNote->isVisible());
        EXPECT_EQ(save.Pattern->text(), "%n - %t");
        EXPECT_EQ(save.Format->currentIndex(), 0); // FLAC
        EXPECT_EQ(save.WholeDisc->text(), "The &whole disc (3 tracks)");
        save.WholeDisc->setChecked(true);
    });
    runJob(rig);
    // This answers the closing message. It must be laid down before saveTracks, which does not
    // return until the box has been dealt with.
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig);

    EXPECT_EQ(rig.drive->state(), Drive::State::Stopped);
    // Playing was stopped before the progress dialog came up, so no command at all may reach the
    // drive while the job reads.
    EXPECT_EQ(commandsDuringJob, 0u);
    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_TRUE(rig.s.boxes.shown()[0].text.startsWith("3 tracks saved in"))
        << rig.s.boxes.shown()[0].text.toStdString();
    EXPECT_EQ(files(),
        (QStringList {
            "01 - Morning Bells.flac", "02 - \u03A9 Music-Box.flac", "03 - Track 3.flac" }));
    const int seconds[] = { 3, 2, 2 };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const Flac flac = decode(QDir(out.path()).filePath(files()[i]));
        ASSERT_TRUE(flac.ok);
        // The first track lasts 3 s, so 3 * 44100 = 132300 samples are expected of it.
        EXPECT_EQ(flac.samples, static_cast<std::size_t>(seconds[i]) * 44100);
        EXPECT_TRUE(flac.silent);
        EXPECT_TRUE(has(flac, "ALBUM=Demo Disc"));
        EXPECT_TRUE(has(flac, "ARTIST=Vantrak"));
        EXPECT_TRUE(has(flac, "TRACKTOTAL=3"));
        EXPECT_TRUE(has(flac, "MUSICBRAINZ_DISCID=" + ids->musicBrainz));
        EXPECT_TRUE(has(flac, "CDDB=" + ids->freedb));
    }
    // The tag keeps the slash that the file name had to replace with a dash.
    EXPECT_TRUE(has(decode(QDir(out.path()).filePath(files()[1])), "TITLE=\u03A9 Music/Box"));
}

TEST_F(SaveTracks, ProgrammeAndHighlightedTracksAndAnExistingFileKeptWhenTheUserSaysNo)
{
    PlayerRig rig(namedDisc());
    // The programme holds track 3, track 1 and track 3 again; track 2 is highlighted.
    for (int row : { 2, 0, 2 })
        rig.music->Selected->addItem(rig.music->TrackList->item(row)->text());
    // Rows count from 0, so row 1 is track 2.
    rig.music->TrackList->setCurrentRow(1);
    {
        // The block closes the stream, so the text is on disk before the save looks at the folder.
        std::ofstream mine(QDir(out.path()).filePath("01 - Morning Bells.wav").toStdString());
        mine << "mine";
    }

    choose(rig, [](SaveTracksDialog& save) {
        EXPECT_FALSE(save.StopNote->isVisible());
        EXPECT_TRUE(save.Highlighted->isChecked());
        // The highlighted track is the choice on opening, before the test picks the programme
        // instead.
        EXPECT_EQ(save.choice().tracks, std::vector<int> { 2 });
        // Track 3 stands twice in the programme but is saved once, so the list of three entries
        // counts 2 tracks.
        EXPECT_EQ(save.ProgrammeList->text(), "The &programme's list (2 tracks)");
        save.ProgrammeList->setChecked(true);
        save.Format->setCurrentIndex(1); // WAV
    });
    // Answers are used in the order in which the boxes appear: this one goes to the question about
    // the existing file, the next to the closing message.
    rig.s.boxes.answer(kIdNo); // keep the file that is there
    runJob(rig);
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig);

    ASSERT_EQ(rig.s.boxes.shown().size(), 2u);
    EXPECT_TRUE(rig.s.boxes.shown()[0].text.startsWith("1 of these files is in"));
    EXPECT_EQ(rig.s.boxes.shown()[0].style, kMbYesNoCancel | kMbIconQuestion);
    // "No" leaves out only the track whose file exists. Track 3 is still saved, and track 2,
    // highlighted but not in the programme, is not.
    EXPECT_EQ(files(), (QStringList { "01 - Morning Bells.wav", "03 - Track 3.wav" }));
    QFile mine(QDir(out.path()).filePath("01 - Morning Bells.wav"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // Two seconds of samples after the RIFF, fmt and data headers (44 bytes) and the INFO list
    // of title, artist, album and track number (72 bytes).
    EXPECT_EQ(
        QFileInfo(QDir(out.path()).filePath("03 - Track 3.wav")).size(), 2 * 44100 * 4 + 44 + 72);
}

TEST_F(SaveTracks, CancelEndsTheJobAndLeavesOnlyWholeFiles)
{
    // Long tracks, so the job is still running when Cancel comes.
    PlayerRig rig(simulatedDisc({ { 20, 0 }, { 20, 0 }, { 20, 0 } }));
    choose(rig, [](SaveTracksDialog& save) { save.WholeDisc->setChecked(true); });
    runJob(rig, [](SaveProgress& progress) {
        progress.Cancel->click();
        // The button goes grey as soon as it is clicked, while the job may still be on its way to
        // a stop.
        EXPECT_FALSE(progress.Cancel->isEnabled());
    });
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig);

    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    const QString told = rig.s.boxes.shown()[0].text;
    // Both endings are allowed, because the job runs beside the dialog and might finish before it
    // notices the cancel.
    EXPECT_TRUE(told.startsWith("Saving was stopped.") || told.startsWith("3 tracks saved"))
        << told.toStdString();
    for (const QString& name : files()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.startsWith('.')) << "a work file was left behind";
        // How many files there are depends on when the cancel came, so each one found is decoded:
        // whatever has a final name must be whole.
        EXPECT_TRUE(decode(QDir(out.path()).filePath(name)).ok);
    }
    // The drive plays again once the job has given the disc back.
    rig.play();
    EXPECT_EQ(rig.drive->state(), Drive::State::Playing);
}

TEST_F(SaveTracks, AFolderThatCannotBeMadeIsNamedAndNothingIsSaved)
{
    PlayerRig rig(namedDisc());
    {
        // An ordinary file takes the place of the parent folder, so making "music" below it fails
        // with the system's "Not a directory".
        std::ofstream file(QDir(out.path()).filePath("plain file").toStdString());
    }
    const QString folder = QDir(out.path()).filePath("plain file/music");
    rig.s.dialogs.script("SaveTracks", [&folder](QDialog& dialog) {
        auto& save = static_cast<SaveTracksDialog&>(dialog);
        save.Folder->setText(folder);
        save.WholeDisc->setChecked(true);
        save.OK->click();
    });
    // Only one box is answered and no progress dialog is scripted, since the save must end before
    // a job starts.
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig);
    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.s.boxes.shown()[0].text,
        "The folder \"" + folder + "\" cannot be made: Not a directory. Nothing was saved.");
    // The file that was in the way is still there, and nothing has joined it.
    EXPECT_EQ(files(), QStringList { "plain file" });
}

// The program without its FLAC module: the save ends at the first track with the cause, no file
// is left in the folder, and the drive has its disc back.
TEST_F(SaveTracks, WithoutTheFlacModuleTheSaveFailsSayingWhyAndLeavesNoFile)
{
    PlayerRig rig(namedDisc());
    // This empty folder is the only place where the command may look for the module.
    const QTemporaryDir noModule;
    choose(rig, [](SaveTracksDialog& save) { save.WholeDisc->setChecked(true); });
    runJob(rig);
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig, { noModule.path().toStdString() });

    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.s.boxes.shown()[0].text,
        "Track 1 (\"01 - Morning Bells.flac\") could not be written: Vantrak's FLAC module "
        "vantrak-flac.so is missing.");
    // A failed save is told with the critical icon, and the cause reaches the user in the writers'
    // own words.
    EXPECT_EQ(rig.s.boxes.shown()[0].style, kMbOk | kMbIconCritical);
    EXPECT_EQ(files(), QStringList {});
    rig.play();
    EXPECT_EQ(rig.drive->state(), Drive::State::Playing);
}

TEST_F(SaveTracks, WithoutADiscOnlyAMessage)
{
    // No dialog is scripted: without a disc the command must stop at the message and not ask for a
    // folder first.
    PlayerRig rig(std::nullopt);
    rig.s.boxes.answer(kIdOk);
    saveTracks(rig);
    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_EQ(
        rig.s.boxes.shown()[0].text, "There is no audio disc in the drive to save tracks from.");
}

TEST(DiscIdentifiers, StatsShowThemSelectableAndLookUpOpensTheDiscsAddress)
{
    PlayerRig rig(namedDisc());
    const auto ids = DiscIdsOf(rig.drive->contents());
    ASSERT_TRUE(ids);

    // The handler only compares what the dialog shows with `ids`, which it holds by reference; it
    // runs within the trigger below, while `ids` is alive.
    rig.s.dialogs.script("STATS", [&ids](QDialog& dialog) {
        auto& stats = static_cast<STATS&>(dialog);
        EXPECT_EQ(stats.LabelDiscId->text(), "MusicBrainz Disc ID:");
        EXPECT_EQ(stats.MusicBrainzId->text().toStdString(), ids->musicBrainz);
        EXPECT_EQ(stats.LabelFreedbId->text(), "freedb/CDDB ID:");
        EXPECT_EQ(stats.FreedbId->text().toStdString(), ids->freedb);
        // The mouse flag is checked on one label and the keyboard flag on the other.
        EXPECT_TRUE(stats.MusicBrainzId->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_TRUE(stats.FreedbId->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    });
    rig.music->menus.DoShowStats->trigger();

    auto* lookup = rig.music->findChild<DiscLookup*>();
    ASSERT_TRUE(lookup);
    std::vector<QUrl> opened;
    // Opening an address goes through this replaceable function, so the test can catch it without
    // starting a browser. Returning true tells the look-up that it was opened.
    lookup->openUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    rig.music->menus.DoLookUpDisc->trigger();
    ASSERT_EQ(opened.size(), 1u);
    // The fully encoded form is compared, because the default form of a QUrl may show some escaped
    // characters decoded and would then differ from the stored text.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded).toStdString(), ids->lookupUrl);

    // A browser that does not come: the address is shown to copy by hand.
    lookup->openUrl = [](const QUrl&) { return false; };
    rig.s.boxes.answer(kIdOk);
    rig.music->menus.DoLookUpDisc->trigger();
    // This is the first box of the test, so the look-up that succeeded before showed none.
    ASSERT_EQ(rig.s.boxes.shown().size(), 1u);
    EXPECT_TRUE(rig.s.boxes.shown()[0].text.contains(QString::fromStdString(ids->lookupUrl)));

    // No disc: nothing to look up.
    rig.drive->eject();
    // The box for the empty drive needs an answer of its own, as the earlier one is used up.
    rig.s.boxes.answer(kIdOk);
    rig.music->menus.DoLookUpDisc->trigger();
    EXPECT_EQ(opened.size(), 1u);
    // The list of shown boxes still holds the one from the failed browser, so the newest is taken
    // from its end.
    EXPECT_EQ(rig.s.boxes.shown().back().text, "There is no audio disc in the drive to look up.");
}

} // namespace
} // namespace vantrak
