/*
 * Takes one save of disc tracks from the click to the closing message. DoSaveTracks_Click copies
 * the disc contents, offers the audio tracks in a dialog, turns the choice into a plan, settles
 * what happens to files that exist, and only then stops playback and borrows the disc.
 * SaveProgress receives the plan and the disc, and its result picks the last message. Folder,
 * format and pattern carry over from one accepted dialog to the next.
 */
#include "export/ui/trackexportcommand.h"

#include "catalogue/discids.h"
#include "export/exportplan.h"
#include "export/filenames.h"
#include "export/ui/saveprogress.h"
#include "export/ui/savetracksdialog.h"
#include "platform/cddevice.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/messageboxes.h"
#include "programming/tracklines.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <algorithm>
#include <system_error>

namespace vantrak {

namespace {

constexpr const char* kNoDisc = "There is no audio disc in the drive to save tracks from.";
constexpr const char* kNotNow = "The disc cannot be read now. Nothing was saved.";
constexpr int kNamesListed = 5;

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QString folderShown(const ExportPlan& plan)
{
    return QDir::toNativeSeparators(qt(plan.folder.string()));
}

QString tracksWord(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 track") : QStringLiteral("%1 tracks").arg(count);
}

// What error correction met, for each track where it met anything.
QString readNotes(const ExportPlan& plan, const ExportResult& result)
{
    QString notes;
    // Entries belong to tracks by index, and the loop ends with the shorter list. Track 3 with 12
    // retried and 2 skipped reads "Track 3: 12 sectors read again, 2 could not be read and are
    // silent."
    for (std::size_t i = 0; i < result.readErrors.size() && i < plan.tracks.size(); ++i) {
        const ReadErrors& errors = result.readErrors[i];
        if (errors.retried == 0 && errors.skipped == 0)
            continue;
        notes += QStringLiteral("\nTrack %1: %2 sectors read again")
                     .arg(plan.tracks[i].number)
                     .arg(errors.retried);
        if (errors.skipped > 0)
            notes += QStringLiteral(", %1 could not be read and are silent").arg(errors.skipped);
        notes += '.';
    }
    return notes.isEmpty() ? notes : "\n\nThe drive's error correction reported:" + notes;
}

} // namespace

TrackExportCommand::TrackExportCommand(
    const Services& services, std::unique_ptr<TrackExportHost> host, QObject* parent)
    : QObject(parent)
    , pattern(QString::fromLatin1(
          kDefaultNamePattern.data(), static_cast<qsizetype>(kDefaultNamePattern.size())))
    , m_services(services)
    , m_host(std::move(host))
{
    setObjectName("TrackExportCommand");
    // The location can come back empty; the home folder is then the first suggestion.
    folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
}

TrackExportCommand::~TrackExportCommand() = default;

int TrackExportCommand::say(const QString& text, int style)
{
    return m_services.boxes.show(text, style);
}

void TrackExportCommand::DoSaveTracks_Click()
{
    if (m_host->standby())
        return;
    Drive& drive = m_host->device().drive();
    const Drive::State state = drive.state();
    // A copy taken at the click, on which both the offer and the plan rest. In any state but
    // Stopped and Playing it is empty, which leads to the no-disc message.
    const DiscContents disc = state == Drive::State::Stopped || state == Drive::State::Playing
        ? drive.contents()
        : DiscContents {};
    SaveTracksOffer offer;
    const QStringList lines = m_host->trackLines();
    for (std::size_t i = 0; i < disc.tracks.size(); ++i) {
        if (!disc.tracks[i].audio)
            continue;
        // Data tracks are skipped but still counted: on a disc whose track 1 is data, the first
        // track offered is number 2, with lines[1] as its text.
        const int number = static_cast<int>(i) + 1;
        offer.trackNumbers.push_back(number);
        offer.trackLines << (i < static_cast<std::size_t>(lines.size())
                ? lines[static_cast<qsizetype>(i)].trimmed()
                : QString::fromStdU16String(
                    MakeTrackLine(number, disc.tracks[i].lengthFrames / kFramesPerSecond)));
    }
    if (offer.trackNumbers.empty()) {
        say(QString::fromLatin1(kNoDisc), kMbOk | kMbIconInformation);
        return;
    }
    offer.programme = m_host->programme();
    offer.highlighted = m_host->highlighted();
    offer.folder = folder;
    offer.format = format;
    offer.pattern = pattern;
    offer.playing = m_host->playing();

    ExportChoice choice;
    {
        SaveTracksDialog dialog(offer, m_services.dialogs, m_host->window());
        if (m_services.dialogs.run(dialog) != QDialog::Accepted)
            return;
        choice = dialog.choice();
        // Kept as soon as the dialog is accepted, so a failure further down does not lose them;
        // Cancel has already returned and changes nothing.
        folder = dialog.Folder->text().trimmed();
        format = choice.format;
        pattern = dialog.Pattern->text();
    }

    std::error_code error;
    // The error_code form reports a failure here instead of throwing, and a folder that exists
    // already is no error.
    std::filesystem::create_directories(choice.folder, error);
    if (error) {
        say(QStringLiteral("The folder \"%1\" cannot be made: %2. Nothing was saved.")
                .arg(QDir::toNativeSeparators(folder), qt(error.message())),
            kMbOk | kMbIconExclamation);
        return;
    }
    std::string problem;
    const CatalogueEntry* entry = m_host->catalogueEntry();
    auto plan = PlanExport(choice, disc, entry, DiscIdsOf(disc), &problem);
    if (!plan) {
        say(qt(problem) + " Nothing was saved.", kMbOk | kMbIconExclamation);
        return;
    }

    const std::vector<std::string> existing = ExistingFiles(*plan);
    if (!existing.empty()) {
        QString names;
        // With seven existing files, five names are listed and then "(and 2 more)".
        for (std::size_t i = 0; i < existing.size() && i < kNamesListed; ++i)
            names += "\n" + qt(existing[i]);
        if (existing.size() > kNamesListed)
            names += QStringLiteral("\n(and %1 more)").arg(existing.size() - kNamesListed);
        // The three texts go in through one arg() call, so a file name that happens to contain
        // "%5" is not taken for a placeholder.
        const int answer = say(
            QStringLiteral("%1 of these files %2 in \"%3\" already:\n%4\n\nReplace %5? No saves "
                           "only the other tracks.")
                .arg(existing.size())
                .arg(existing.size() == 1 ? "is" : "are")
                .arg(folderShown(*plan), names, existing.size() == 1 ? "it" : "them"),
            kMbYesNoCancel | kMbIconQuestion);
        if (answer != kIdYes && answer != kIdNo)
            return;
        // Of three tracks where only the second exists, No leaves the first and third, while Yes
        // keeps all three and sets replace on the second alone. erase() returns the next element,
        // so the iterator advances by hand only for a track that stays.
        for (auto it = plan->tracks.begin(); it != plan->tracks.end();) {
            const bool there
                = std::find(existing.begin(), existing.end(), it->fileName) != existing.end();
            if (there && answer == kIdNo) {
                it = plan->tracks.erase(it);
                continue;
            }
            it->replace = there;
            ++it;
        }
        if (plan->tracks.empty())
            return;
    }

    // This comes after the last question, so a Cancel, or a No that leaves no tracks, does not
    // interrupt the music.
    if (m_host->playing())
        m_host->stopPlaying();
    // The drive is asked for again, not taken from the reference above: replaceDrive() destroys
    // the old Drive, and dialogs have run since then.
    auto reader = m_host->device().drive().lendDisc();
    if (!reader) {
        say(QString::fromLatin1(kNotNow), kMbOk | kMbIconExclamation);
        return;
    }
    ExportResult result;
    {
        // The result is copied out before the block ends, because the progress dialog is destroyed
        // there, ahead of the closing message.
        SaveProgress progress(
            *plan, std::move(reader), TrackFileWriters(modules), m_host->window());
        m_services.dialogs.run(progress);
        result = progress.result();
    }
    switch (result.outcome) {
    case ExportResult::Outcome::Saved:
        say(QStringLiteral("%1 saved in \"%2\".").arg(tracksWord(result.saved), folderShown(*plan))
                + readNotes(*plan, result),
            kMbOk | kMbIconInformation);
        break;
    case ExportResult::Outcome::Cancelled:
        say(QStringLiteral("Saving was stopped. %1 saved in \"%2\"; nothing is left of the track "
                           "that was being saved.")
                .arg(tracksWord(result.saved), folderShown(*plan)),
            kMbOk | kMbIconInformation);
        break;
    case ExportResult::Outcome::Failed:
        say(qt(result.message), kMbOk | kMbIconCritical);
        break;
    }
}

} // namespace vantrak
