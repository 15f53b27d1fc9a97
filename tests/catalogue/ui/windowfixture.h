#pragma once

#include "catalogue/ui/cataloguedialogs.h"
#include "catalogue/ui/editorfixture.h"
#include "platform/cddevice.h"
#include "platform/simulateddrive.h"
#include "platform/ui/picturestrip.h"
#include "player/ui/music.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>

namespace vantrak::test {

// The real main window on a simulated drive, with the scripted services and the catalogue in
// the test's own directory, which is the working directory while the test runs.
class WindowTest : public CatalogueDirectoryTest {
public:
    // Five tracks: 3:20.50, 4:05, 5:10.12, 2:48, 6:01.
    static DiscContents fiveTracks()
    {
        return *parseSimulatedDisc("3:20.50 4:05 5:10.12 2:48 6:01");
    }
    static DiscContents otherDisc() { return *parseSimulatedDisc("1:11 2:22 3:33"); }

    void SetUp() override
    {
        CatalogueDirectoryTest::SetUp();
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(directory());
    }
    void TearDown() override
    {
        music.reset();
        std::filesystem::current_path(m_previous);
        CatalogueDirectoryTest::TearDown();
    }

    void startWithDisc(DiscContents disc = fiveTracks())
    {
        auto d = std::make_unique<SimulatedDrive>(s.clock, std::move(disc));
        drive = d.get();
        device = std::make_unique<CdDevice>(std::move(d));
        music = std::make_unique<Music>(s.services(), *device);
        music->show();
    }

    void tick(int ms = 750)
    {
        s.clock.advance(ms);
        music->mainLoop().Timer1_Timer();
    }

    // Runs the catalogue command with the editor scripted as the user fills it in. The notice
    // is answered unless messages are suppressed.
    void catalogue(std::function<void(Saveit&)> fill, bool notice = true)
    {
        if (notice)
            s.boxes.answer(kIdOk);
        s.dialogs.script("Saveit", [fill](QDialog& dialog) { fill(static_cast<Saveit&>(dialog)); });
        dialogs().Save_Click();
    }

    CatalogueDialogs& dialogs() { return *music->findChild<CatalogueDialogs*>(); }

    SimulatedDrive* drive = nullptr;
    std::unique_ptr<CdDevice> device;
    std::unique_ptr<Music> music;

private:
    std::filesystem::path m_previous;
};

} // namespace vantrak::test
