#pragma once

#include "catalogue/catalogueindex.h"

#include <filesystem>
#include <future>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrak {

class CdDevice;
class ControlWrites;
class PictureControl;
class PlayerModel;
class PlayerPanel;
class Readouts;
class Selection;
class Transport;
struct IdentifyResult;
struct Message;
struct Services;

// The controls of the window the catalogue's side writes and wires.
struct DiscCatalogueControls {
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QLabel* TotalTime = nullptr;
    QListWidget* TrackList = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QRadioButton* Specific = nullptr;
    QPushButton* PlaySelected = nullptr;
    QPushButton* Flush = nullptr;
    PictureControl* CD = nullptr;
    QAction* DoLoad = nullptr;
};

// The main window's side of the catalogue: the in-memory index, recognising the disc in the
// drive, the track-count readout's disc-change handler, and the two commands that act on the
// programme of a catalogued disc, load (CD, DoLoad) and Flush.
//
// The catalogue files live in one directory, the program's working directory unless a test
// gives another before the window loads.
class DiscCatalogue final {
public:
    DiscCatalogue(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const Services& services, Transport& transport, Readouts& readouts, Selection& selection);

    const std::filesystem::path& directory() const { return m_directory; }
    void setDirectory(std::filesystem::path directory) { m_directory = std::move(directory); }
    const CatalogueIndex& index() const { return m_index; }

    // Takes the controls, which exist by then, and connects CD, DoLoad and Flush to their
    // handlers.
    void connectControls(const DiscCatalogueControls& controls);

    // Reads the catalogue into the index; it is rebuilt after every change of the file.
    void LoadCatalogueIndex();
    // The index of directory() is being read meanwhile: the next LoadCatalogueIndex takes it.
    void loadIndexMeanwhile(std::future<CatalogueIndex> index) { m_loading = std::move(index); }
    // Looks CurrentDiscId up and takes over the entry of a recognised disc; the lines above
    // the readouts change only while ShowOnIdentify is set.
    void IdentifyDisc();
    // The track-count readout changed: a new disc, or none.
    void ReadOut_Change();

    // Loads the saved programme of the disc into Selected.
    void CD_Click();
    void DoLoad_Click();
    // Stops, rewinds and empties both programmes, after asking.
    void Flush_Click();

private:
    // The disc texts, CurrentEntry and the lines a shown identification writes.
    void takeOver(const IdentifyResult& result);
    int show(const Message& message);

    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    Transport& m_transport;
    Readouts& m_readouts;
    Selection& m_selection;
    DiscCatalogueControls m_controls;
    std::filesystem::path m_directory;
    CatalogueIndex m_index;
    std::future<CatalogueIndex> m_loading;
};

} // namespace vantrak
