/*
 * Runs whole exports and checks the files they leave, the outcome and the message. A plan comes
 * from PlanExport or from test::planOf; RunExport then reads its tracks from a disc reader, hands
 * them to the writers and reports progress, which a test can also use to cancel. The audio comes
 * from a disc image played by the real drive, whose bytes the saved files must match, or from a
 * disc in memory with reads that can be made to fail. The last tests check the planning rules and
 * the rate arithmetic without writing a file.
 */
#include "export/exportplan.h"
#include "export/filenames.h"
#include "exportfixtures.h"
#include "platform/cdio/demodisc.h"
#include "platform/cdio/imagewriter.h"
#include "platform/cdio/tones.h"
#include "platform/simulateddrive.h"
#include "support/mapped.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace vantrak {
namespace {

using test::Folder;
using Outcome = ExportResult::Outcome;

// The bytes of the image's data file that hold a track.
std::vector<char> trackBytes(const std::vector<char>& bin, const ExportTrack& track)
{
    // The data file starts at the end of the lead-in, so that is taken off before scaling to
    // bytes. With a lead-in of 150 frames, a track at frame 200 begins at 50 * 2352 = 117600.
    const auto from = static_cast<std::size_t>(track.startFrame - kLeadInFrames) * 2352;
    const auto size = static_cast<std::size_t>(track.lengthFrames) * 2352;
    return { bin.begin() + static_cast<std::ptrdiff_t>(from),
        bin.begin() + static_cast<std::ptrdiff_t>(from + size) };
}

std::vector<char> bytesOf(const std::vector<std::int16_t>& samples)
{
    // The copy keeps the machine's byte order, so the result can equal the image's bytes only
    // where both store samples the same way.
    std::vector<char> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

bool hasHiddenFiles(const Folder& folder)
{
    for (const std::string& name : folder.names()) {
        if (name.front() == '.')
            return true;
    }
    return false;
}

// Three tracks of 50 sectors, each of its own byte.
std::vector<char> threeTracks()
{
    // The bytes follow each other as planOf lays out its tracks: 117600 bytes a track, 352800 in
    // all. A byte of its own for each track would give away audio taken from the wrong one.
    std::vector<char> bytes;
    for (char fill : { '\x11', '\x22', '\x33' })
        bytes.insert(bytes.end(), 50 * 2352, fill);
    return bytes;
}

// First in this file, so that it holds when the whole program runs in one process too: the FLAC
// module comes in at the first FLAC file, not before, and not for WAV.
TEST(TrackExport, FlacIsWrittenByTheModuleLoadedAtTheFirstFlacFile)
{
    Folder out;
    test::MemoryDisc disc(threeTracks());
    std::atomic<bool> cancel = false;
    TrackFileWriters writers = test::builtWriters();
    // The test stops here if the module is already in the process, since the later checks could
    // not then tell when it was loaded.
    ASSERT_FALSE(test::mapped(TrackFileWriters::kFlacModuleName)) << "loaded at start";
    const ExportResult wav
        = RunExport(test::planOf(out.path(), TrackFileFormat::Wav, 1, 50), disc, writers, cancel);
    EXPECT_EQ(wav.outcome, Outcome::Saved) << wav.message;
    EXPECT_FALSE(test::mapped(TrackFileWriters::kFlacModuleName)) << "loaded for a WAV file";

    // The same writers object now gets its first FLAC plan. The subfolder has to be made by hand,
    // because an export into a missing folder fails.
    const ExportPlan plan = test::planOf(out / "flac", TrackFileFormat::Flac, 2, 50);
    std::filesystem::create_directory(plan.folder);
    const ExportResult flac = RunExport(plan, disc, writers, cancel);
    ASSERT_EQ(flac.outcome, Outcome::Saved) << flac.message;
    EXPECT_TRUE(test::mapped(TrackFileWriters::kFlacModuleName));
    for (const ExportTrack& track : plan.tracks) {
        const test::DecodedFlac decoded = test::decodeFlac(plan.folder / track.fileName);
        EXPECT_TRUE(decoded.ok) << track.fileName;
        // A sector holds 2352 / 4 = 588 stereo samples, so 50 sectors decode to 50 * 588 * 2 =
        // 58800 interleaved values.
        EXPECT_EQ(decoded.samples.size(), 50u * 588 * 2);
    }
}

// Without a FLAC module it can load, a FLAC save fails at its first track saying why, and leaves
// no file of any kind; WAV files are still written.
TEST(TrackExport, WithoutItsModuleFlacFailsWithTheCauseAndLeavesNoFile)
{
    struct Case {
        const char* what;
        const char* module; // the file put in the module folder as the module; null for none
        const char* message;
    };
    const Case cases[] = {
        { "no module", nullptr,
            "Track 1 (\"01.flac\") could not be written: Vantrak's FLAC module vantrak-flac.so "
            "is missing." },
        { "not a shared object", "",
            "Track 1 (\"01.flac\") could not be written: Vantrak's FLAC "
            "module could not be loaded (" },
        { "another library", "libogg.so.0", "is not Vantrak's FLAC module." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder modules;
        Folder out;
        if (c.module != nullptr && *c.module == '\0')
            std::ofstream(modules / TrackFileWriters::kFlacModuleName) << "not a shared object";
        if (c.module != nullptr && *c.module != '\0') {
            // A genuine shared library under the module's name gets past the loading step, so the
            // export has to notice that it is the wrong one. copy_file throws if the library is
            // not installed at this path.
            std::filesystem::copy_file(std::filesystem::path("/lib/x86_64-linux-gnu") / c.module,
                modules / TrackFileWriters::kFlacModuleName);
        }
        // The first folder is never created, so the search has to pass over it and go on to the
        // second.
        TrackFileWriters writers({ modules / "elsewhere", modules.path() });
        test::MemoryDisc disc(threeTracks());
        std::atomic<bool> cancel = false;
        const ExportResult flac = RunExport(
            test::planOf(out.path(), TrackFileFormat::Flac, 2, 50), disc, writers, cancel);
        EXPECT_EQ(flac.outcome, Outcome::Failed);
        EXPECT_EQ(flac.saved, 0u);
        // Only a part is compared, because the text in brackets after "could not be loaded" is
        // left open here.
        EXPECT_NE(flac.message.find(c.message), std::string::npos) << flac.message;
        // This has to be checked before the WAV export below, which puts its files in the same
        // folder.
        EXPECT_EQ(out.names(), std::vector<std::string> {});
        // The same writers are used again on purpose: a FLAC module that failed to load must not
        // stop them from writing WAV.
        const ExportResult wav = RunExport(
            test::planOf(out.path(), TrackFileFormat::Wav, 2, 50), disc, writers, cancel);
        EXPECT_EQ(wav.outcome, Outcome::Saved) << wav.message;
        EXPECT_EQ(out.names(), (std::vector<std::string> { "01.wav", "02.wav" }));
    }
}

TEST(TrackExport, DemoDiscSavesAsBitExactTaggedFlacThroughTheDrivesOwnReader)
{
    Folder images;
    Folder out;
    std::string message;
    const auto cue = ensureDemoDisc(images.path(), &message);
    ASSERT_TRUE(cue) << message;
    // The image's data file is the reference: each decoded track is compared with its own stretch
    // of these bytes.
    const std::vector<char> bin = test::readBytes(images / "vantrak-demo.bin");

    test::ImageDrive image(*cue);
    const DiscContents disc = image.drive->contents();
    const auto ids = DiscIdsOf(disc);
    std::string problem;
    const auto plan = PlanExport(
        { { 1, 2, 3, 4, 5 }, out.path(), TrackFileFormat::Flac, std::string(kDefaultNamePattern) },
        disc, nullptr, ids, &problem);
    ASSERT_TRUE(plan) << problem;

    std::int64_t lastDone = 0;
    std::int64_t total = 0;
    ExportResult result;
    {
        // The reader lives only to the end of this block. Its destruction gives the disc back,
        // which the drive needs before it can play again at the end of the test.
        auto reader = image.drive->lendDisc();
        ASSERT_TRUE(reader);
        std::atomic<bool> cancel = false;
        TrackFileWriters writers = test::builtWriters();
        result = RunExport(*plan, *reader, writers, cancel, [&](const ExportProgress& at) {
            // Progress must grow with each report, and the first must already be above 0. After
            // the run the last report has to equal the total, so the count neither stops short nor
            // overshoots.
            EXPECT_GT(at.done, lastDone);
            lastDone = at.done;
            total = at.total;
        });
    }
    ASSERT_EQ(result.outcome, Outcome::Saved) << result.message;
    EXPECT_EQ(result.saved, 5u);
    EXPECT_EQ(lastDone, total);
    EXPECT_EQ(out.names(),
        (std::vector<std::string> { "01 - Morning Bells.flac", "02 - Music Box.flac",
            "03 - Slow Tide.flac", "04 - Evening Arpeggio.flac", "05 - Goodnight.flac" }));

    for (const ExportTrack& track : plan->tracks) {
        SCOPED_TRACE(track.fileName);
        const test::DecodedFlac flac = test::decodeFlac(out / track.fileName);
        ASSERT_TRUE(flac.ok);
        // totalSamples counts one for both channels, 588 a sector, while the decoded samples are
        // interleaved and so twice as many.
        EXPECT_EQ(flac.totalSamples, static_cast<std::uint64_t>(track.lengthFrames) * 588);
        const std::vector<char> expected = trackBytes(bin, track);
        const std::vector<char> decoded = bytesOf(flac.samples);
        ASSERT_EQ(decoded.size(), expected.size());
        // The vectors are compared inside EXPECT_TRUE, so that a mismatch prints this one sentence
        // and not the contents of two whole tracks.
        EXPECT_TRUE(decoded == expected) << "the decoded audio differs from the image's bytes";
        const std::vector<std::string> tags = flac.comments;
        const auto has = [&tags](const std::string& tag) {
            return std::find(tags.begin(), tags.end(), tag) != tags.end();
        };
        // Track numbers count from 1 and the disc's tracks from 0, hence the - 1.
        EXPECT_TRUE(has("TITLE=" + disc.tracks[track.number - 1].title));
        EXPECT_TRUE(has("ARTIST=Vantrak"));
        EXPECT_TRUE(has("ALBUM=Vantrak Demo Disc"));
        EXPECT_TRUE(has("TRACKNUMBER=" + std::to_string(track.number)));
        EXPECT_TRUE(has("TRACKTOTAL=5"));
        EXPECT_TRUE(has("MUSICBRAINZ_DISCID=" + ids->musicBrainz));
        EXPECT_TRUE(has("CDDB=" + ids->freedb));
    }

    // The disc is back: the drive plays it again.
    image.drive->play(disc.tracks[0].startFrame, disc.leadOutFrame);
    // The drive works on a thread of its own, so sync comes between the command and the look at
    // its state.
    image.drive->sync();
    EXPECT_EQ(image.drive->state(), Drive::State::Playing);
}

TEST(TrackExport, WavHoldsTheImagesBytesAfterItsHeader)
{
    Folder images;
    Folder out;
    ImageLayout layout;
    layout.title = "Tones";
    // Two tones of different pitch and length, so a track saved from the other's place on the disc
    // would not match.
    layout.tracks.push_back({ sineTone(440, 75, 0.5), 0, "A", "" });
    layout.tracks.push_back({ sineTone(1000, 40, 0.5), 0, "B", "" });
    std::string problem;
    ASSERT_TRUE(writeCueImage(images / "tones.cue", layout, &problem)) << problem;
    const std::vector<char> bin = test::readBytes(images / "tones.bin");

    test::ImageDrive image(images / "tones.cue");
    const DiscContents disc = image.drive->contents();
    // Track 2 is asked for first. The plan keeps that order, which is why its front is "02 B.wav"
    // at the end.
    const auto plan = PlanExport(
        { { 2, 1 }, out.path(), TrackFileFormat::Wav, "%n %t" }, disc, nullptr, {}, &problem);
    ASSERT_TRUE(plan) << problem;
    auto reader = image.drive->lendDisc();
    std::atomic<bool> cancel = false;
    TrackFileWriters writers = test::builtWriters();
    const ExportResult result = RunExport(*plan, *reader, writers, cancel);
    ASSERT_EQ(result.outcome, Outcome::Saved) << result.message;
    for (const ExportTrack& track : plan->tracks) {
        SCOPED_TRACE(track.fileName);
        const std::vector<char> wav = test::readBytes(out / track.fileName);
        const std::vector<char> expected = trackBytes(bin, track);
        // 44 bytes is what the RIFF, fmt and data headers take alone. The file must be larger
        // still, because the tags need room too.
        ASSERT_GT(wav.size(), expected.size() + 44);
        EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
        // The audio is found by counting back from the end, since the length of what precedes it
        // depends on the tags.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
            wav.end() - static_cast<std::ptrdiff_t>(expected.size())));
        // The 8 bytes before the audio are the chunk's name and its size, 4 bytes each. Finding
        // "data" there shows that the audio starts right after its header and that nothing follows
        // it.
        const std::string data(wav.end() - static_cast<std::ptrdiff_t>(expected.size()) - 8,
            wav.end() - static_cast<std::ptrdiff_t>(expected.size()) - 4);
        EXPECT_EQ(data, "data");
    }
    EXPECT_EQ(plan->tracks.front().fileName, "02 B.wav");
}

// Three tracks of 50 sectors each, in memory, with a different byte in each track.
TEST(TrackExport, FailuresAndCancelLeaveFinishedTracksAndNoPartOfAnyOther)
{
    struct Case {
        const char* what;
        int failAfterReads; // -1: the disc reads
        bool existingSecond; // a file of track 2's name is there
        bool replace; // and the user agreed to replace it
        bool cancelInSecond;
        bool missingFolder;
        Outcome outcome;
        // The number of whole tracks expected. As tracks are saved in plan order, it is also the
        // index of the first track that was not saved, and is used so below.
        std::size_t saved;
        const char* messagePart;
    };
    // 50 sectors take two reads of 40 and 10.
    const Case cases[] = {
        { "all saved", -1, false, false, false, false, Outcome::Saved, 3, "" },
        { "read error in track 2", 3, false, false, false, false, Outcome::Failed, 1,
            "Track 2 (\"02.flac\") could not be read" },
        { "name in use", -1, true, false, false, false, Outcome::Failed, 1,
            "a file of that name is already there" },
        { "name in use, replaced", -1, true, true, false, false, Outcome::Saved, 3, "" },
        { "cancelled in track 2", -1, false, false, true, false, Outcome::Cancelled, 1, "" },
        { "no such folder", -1, false, false, false, true, Outcome::Failed, 0,
            "does not take a new file" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder out;
        // The folder "gone" is never made: RunExport has to report it as it is and not create it.
        ExportPlan plan = test::planOf(
            c.missingFolder ? out / "gone" : out.path(), TrackFileFormat::Flac, 3, 50);
        if (c.existingSecond) {
            std::ofstream(out / "02.flac") << "the user's own file";
            // The consent to replace belongs to a single track, so it is set in the plan for track
            // 2 alone.
            plan.tracks[1].replace = c.replace;
        }
        // With a limit of 3, track 1 uses two reads, the first 40 sectors of track 2 are the
        // third, and the fourth fails. Track 2 thus breaks off with part of its audio already
        // read.
        test::MemoryDisc disc(threeTracks(), c.failAfterReads);
        std::atomic<bool> cancel = false;
        TrackFileWriters writers = test::builtWriters();
        const ExportResult result
            = RunExport(plan, disc, writers, cancel, [&](const ExportProgress& at) {
                  // Tracks count from 0 in the progress, so 1 is track 2. A report for it means
                  // that the job has begun it, with track 1 already finished.
                  if (c.cancelInSecond && at.track == 1)
                      cancel = true;
              });
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
        // The sentence is in the singular because each failing case that saved something saved
        // exactly one track.
        if (c.saved > 0 && c.saved < 3 && c.outcome == Outcome::Failed) {
            EXPECT_NE(result.message.find("The track saved before it is in the folder."),
                std::string::npos);
        }
        // Hidden names are looked for because a work file has a name that begins with a dot until
        // its track is whole.
        EXPECT_FALSE(hasHiddenFiles(out)) << "a work file was left behind";
        for (std::size_t i = 0; i < c.saved; ++i) {
            const test::DecodedFlac flac = test::decodeFlac(out / plan.tracks[i].fileName);
            EXPECT_TRUE(flac.ok);
            EXPECT_EQ(flac.samples.size(), 50u * 588 * 2);
        }
        // Without consent the user's file must survive, and its unchanged length is taken as the
        // sign of that.
        if (c.existingSecond && !c.replace) {
            EXPECT_EQ(
                test::readBytes(out / "02.flac").size(), std::string("the user's own file").size());
        }
        // When all 3 were saved there is no such index in the plan, and with a file put there
        // beforehand the name exists whatever the export did, so both are left out.
        if (c.saved < 3 && !c.existingSecond) {
            EXPECT_FALSE(std::filesystem::exists(out / plan.tracks[c.saved].fileName));
        }
    }
}

TEST(TrackExport, AFullDiskEndsWithTheCauseAndRemovesTheWorkFile)
{
    // A file-size limit fails the write as a full disk does, with the file system's own cause:
    // track 1 fits under it, track 2 is twice as long and does not.
    Folder out;
    ExportPlan plan = test::planOf(out.path(), TrackFileFormat::Wav, 2, 50);
    // Track 2 starts 50 sectors in and now runs for 100, which uses the 150 sectors of the disc to
    // the last byte.
    plan.tracks[1].lengthFrames = 100;
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process. Once it is ignored, the
    // write itself fails with "File too large", and the export can report that.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // This gives 117600 + 4096 = 121696 bytes, enough for track 1 but not for the 235200 of track
    // 2. Only the soft limit is lowered, so it can be raised again afterwards.
    limit.rlim_cur = 50 * 2352 + 4096; // track 1 and its header
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    test::MemoryDisc disc(threeTracks());
    std::atomic<bool> cancel = false;
    TrackFileWriters writers = test::builtWriters();
    const ExportResult result = RunExport(plan, disc, writers, cancel);
    // The limit holds for the whole process, so it is lifted before any check. No ASSERT may stand
    // between the two setrlimit calls, because its early return would leave the limit in force for
    // later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.saved, 1u);
    EXPECT_NE(result.message.find("Track 2 (\"02.wav\") could not be written: File too large"),
        std::string::npos)
        << result.message;
    // The folder's names include hidden ones, so a forgotten work file would show up here.
    EXPECT_EQ(out.names(), std::vector<std::string> { "01.wav" });
}

TEST(TrackExport, PlanTakesEachAudioTrackOnceAndRefusesNamesThatNameNoFile)
{
    // Tracks 1 and 2 share a title, track 3 is not audio, and the title of track 4 is one that no
    // file can have.
    DiscContents disc = simulatedDisc({ { 1, 0, 0, true, "Same" }, { 1, 0, 0, true, "Same" },
        { 1, 0, 0, false }, { 1, 0, 0, true, ".." } });
    std::string problem;
    // Of 2, 1, 2, 3 the plan keeps 2 and 1: the second 2 is a repeat and 3 holds no audio. The
    // order of first mention stays.
    const auto plan = PlanExport(
        { { 2, 1, 2, 3 }, "/tmp", TrackFileFormat::Flac, "%n %t" }, disc, nullptr, {}, &problem);
    ASSERT_TRUE(plan) << problem;
    ASSERT_EQ(plan->tracks.size(), 2u);
    EXPECT_EQ(plan->tracks[0].fileName, "02 Same.flac");
    EXPECT_EQ(plan->tracks[1].fileName, "01 Same.flac");

    // Without the number in the pattern both tracks become "Same.flac", and the whole plan is
    // refused, so neither could overwrite the other.
    EXPECT_FALSE(
        PlanExport({ { 1, 2 }, "/tmp", TrackFileFormat::Flac, "%t" }, disc, nullptr, {}, &problem));
    EXPECT_NE(problem.find("two tracks the name \"Same.flac\""), std::string::npos) << problem;
    EXPECT_FALSE(
        PlanExport({ { 4 }, "/tmp", TrackFileFormat::Flac, "%t" }, disc, nullptr, {}, &problem));
    EXPECT_NE(problem.find("cannot name a file"), std::string::npos) << problem;
    // Taking out the data track leaves nothing to save, and that gives no plan rather than an
    // empty one.
    EXPECT_FALSE(
        PlanExport({ { 3 }, "/tmp", TrackFileFormat::Flac, "%t" }, disc, nullptr, {}, &problem));
}

TEST(TrackExport, RatesAreTimesRealTimeAndTheTimeLeftAtThatPace)
{
    ExportProgress at;
    at.total = 75 * 100; // 100 s of audio
    // Nothing is done yet, so there is no pace to reckon with, and -1 stands for an unknown time.
    EXPECT_EQ(RatesOf(at, 1.0).secondsLeft, -1);
    at.done = 75 * 50; // half of it in 0.25 s: 200 x real time, 0.25 s left
    const ExportRates rates = RatesOf(at, 0.25);
    EXPECT_DOUBLE_EQ(rates.timesRealTime, 200.0);
    // The 50 s of audio left take 50 / 200 = 0.25 s, which comes out as 0 in whole seconds.
    EXPECT_EQ(rates.secondsLeft, 0);
    at.done = 75 * 10; // 10 s in 1 s: 10 x real time, 90 s of audio left take 9 s
    EXPECT_EQ(RatesOf(at, 1.0).secondsLeft, 9);
}

} // namespace
} // namespace vantrak
