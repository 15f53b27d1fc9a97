#include "platform/cddevice.h"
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
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

namespace {

using namespace vantrak;

// The drive the command line asks for. A simulated disc is for trying the window without a
// disc at hand; without one the drive is empty.
std::unique_ptr<Drive> chooseDrive(const QCommandLineParser& options, const Clock& clock)
{
    if (options.isSet("simulate")) {
        const auto disc = parseSimulatedDisc(options.value("simulate").toStdString());
        if (!disc) {
            std::fprintf(
                stderr, "vantrak: --simulate wants track lengths such as \"3:20.50 4:05\"\n");
            return nullptr;
        }
        return std::make_unique<SimulatedDrive>(clock, *disc);
    }
    return std::make_unique<SimulatedDrive>(clock);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vantrak");
    QApplication::setApplicationVersion("2.0");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QCommandLineParser options;
    options.setApplicationDescription("A CD player for the Linux desktop.");
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({ "simulate",
        "Play a simulated disc of the given track lengths (m:ss or m:ss.ff, "
        "separated by blanks).",
        "lengths" });
    options.process(app);

    SystemClock clock;
    auto drive = chooseDrive(options, clock);
    if (!drive)
        return 2;
    CdDevice device(std::move(drive));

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
    return app.exec();
}
