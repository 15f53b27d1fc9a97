#include "platform/cddevice.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/commandline.h"
#include "platform/cdio/imageopener.h"
#include "platform/cdio/opendrive.h"
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "platform/simulateddrive.h"
#include "platform/singleinstance.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "player/ui/music.h"
#include "player/ui/startup.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vantrak;

struct ChosenDrive {
    std::unique_ptr<Drive> drive;
    CdioDrive* images = nullptr; // set when the drive takes disc images
    std::string message; // why the drive asked for could not be opened
};

ChosenDrive chooseDrive(const CommandLine& line, const Clock& clock)
{
    ChosenDrive chosen;
    if (!line.simulate.empty()) {
        if (const auto disc = parseSimulatedDisc(line.simulate))
            chosen.drive = std::make_unique<SimulatedDrive>(clock, *disc);
        else {
            chosen.message = "The simulated disc \"" + line.simulate
                + "\" could not be read: give track lengths such as \"3:20.50 4:05\".";
            chosen.drive = std::make_unique<SimulatedDrive>(clock);
        }
        return chosen;
    }
    OpenedDrive opened = openDrive(line.options, clock, &chosen.message);
    if (opened.drive->takesImages())
        chosen.images = opened.drive.get();
    chosen.drive = std::move(opened.drive);
    return chosen;
}

} // namespace

int main(int argc, char** argv)
{
    // The command line is read before the window system is touched, so --help and --version
    // work without a display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(helpText("vantrak").c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(versionText(VANTRAK_VERSION).c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "vantrak: %s\nTry 'vantrak --help'.\n", line.error.c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Vantrak");
    QApplication::setApplicationVersion(QStringLiteral(VANTRAK_VERSION));
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    SystemClock clock;
    ChosenDrive chosen = chooseDrive(line, clock);
    CdioDrive* images = chosen.images;
    CdDevice device(std::move(chosen.drive));

    QtMessageBoxes boxes;
    QtDialogRunner dialogs;
    QtBusyPointer pointer;
    QtEventPump events;
    RandomGenerator random;
    const Services services { clock, boxes, dialogs, pointer, events, random };

    SingleInstance instance;
    auto music = StartVantrak(services, device, instance);
    if (!music)
        return 1;
    boxes.setParent(music.get());
    music->setEndProgram([] { QCoreApplication::quit(); });

    if (images) {
        // The image drive's tray: a file chosen from the File menu or dropped on the window
        // goes in when libcdio can read it; otherwise the drive stays as it is.
        music->discImageInsert().setInsert([images](const QString& path) {
            std::string why;
            if (!openImage(path.toStdString(), &why))
                return false;
            images->insertImage(path.toStdString());
            return true;
        });
    }

    if (!chosen.message.empty()) {
        std::fprintf(stderr, "vantrak: %s\n", chosen.message.c_str());
        // Told once the window is up, so the player is already there behind the message.
        MessageBoxes& box = boxes;
        QTimer::singleShot(0, music.get(), [&box, text = QString::fromStdString(chosen.message)] {
            box.show(text, kMbOk + kMbIconExclamation);
        });
    }
    return app.exec();
}
