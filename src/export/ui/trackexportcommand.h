#pragma once

#include "catalogue/catalogueentry.h"
#include "export/trackfilewriter.h"
#include "platform/modulefolders.h"
#include "platform/ui/services.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <vector>

class QWidget;

namespace vantrak {

class CdDevice;

// What saving tracks needs of the main window.
class TrackExportHost {
public:
    virtual ~TrackExportHost() = default;
    virtual CdDevice& device() = 0;
    virtual bool standby() = 0;
    virtual bool playing() = 0;
    // Stops and rewinds, as the Stop button does.
    virtual void stopPlaying() = 0;
    // The catalogue entry of the disc in the drive; null when it has none.
    virtual const CatalogueEntry* catalogueEntry() = 0;
    // The track list's lines, track 1 first.
    virtual QStringList trackLines() = 0;
    // The tracks of the programme the selection area would play, in its order.
    virtual std::vector<int> programme() = 0;
    // The tracks highlighted in the main window's lists.
    virtual std::vector<int> highlighted() = 0;
    virtual QWidget* window() = 0;
};

// File > "Save Tracks as &Files...": asks what to save and where, stops playback, borrows the
// disc from the drive and saves the tracks on a thread of their own behind a progress dialog,
// then tells how it went. The folder, format and pattern are kept for the next time.
class TrackExportCommand final : public QObject {
    Q_OBJECT
public:
    TrackExportCommand(
        const Services& services, std::unique_ptr<TrackExportHost> host, QObject* parent);
    ~TrackExportCommand() override;

    void DoSaveTracks_Click();

    QString folder;
    TrackFileFormat format = TrackFileFormat::Flac;
    QString pattern;
    // Where each save looks for the FLAC module.
    std::vector<std::filesystem::path> modules = moduleFolders();

private:
    int say(const QString& text, int style);

    Services m_services;
    std::unique_ptr<TrackExportHost> m_host;
};

} // namespace vantrak
