#include "platform/cddevice.h"
#include "platform/cdio/cdiodrive.h"
#include "platform/cdio/commandline.h"
#include "platform/cdio/imageopener.h"
#include "platform/cdio/opendrive.h"
#include "platform/clock.h"
#include "platform/isolated.h"
#include "platform/processend.h"
#include "platform/randomsource.h"
#include "platform/simulateddrive.h"
#include "platform/singleinstance.h"
#include "platform/ui/afterfirstpaint.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/displaycheck.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/fonts.h"
#include "platform/ui/look.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/soundnotice.h"
#include "platform/ui/svgicon.h"
#include "player/ui/music.h"
#include "player/ui/musicmpris.h"
#include "player/ui/pictures.h"
#include "player/ui/startup.h"
#include "shell/mpris/globalmenu.h"
#include "shell/mpris/handover.h"
#include "shell/mpris/mprisservice.h"

#include <QApplication>
#include <QDBusConnection>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vantrak;

struct ChosenDrive {
    std::unique_ptr<Drive> drive;
    CdioDrive* images = nullptr; // set when the drive takes disc images
    std::string message; // why the drive asked for could not be opened
};

ChosenDrive chooseDrive(
    const CommandLine& line, const Clock& clock, const SoundProblemReport& soundProblem)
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
    OpenedDrive opened = openDrive(line.options, clock, &chosen.message, soundProblem);
    if (opened.drive->takesImages())
        chosen.images = opened.drive.get();
    chosen.drive = std::move(opened.drive);
    return chosen;
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder of --catalogue-dir, made when missing; the working directory without it.
std::optional<std::filesystem::path> catalogueFolder(const CommandLine& line)
{
    if (line.catalogueDir.empty())
        return WorkingDirectory();
    const std::filesystem::path dir = expandCatalogueDir(line.catalogueDir, environmentValue);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "vantrak: the catalogue folder %s could not be made: %s\n",
            dir.c_str(), error ? error.message().c_str() : "it is not a folder");
        return std::nullopt;
    }
    return dir;
}

} // namespace

int RunVantrak(int argc, char** argv)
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

    // Qt would abort with its plug-in text; one plain line and a failure exit say it better.
    if (const std::string problem = displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "vantrak: %s\n", problem.c_str());
        return 1;
    }
    // The font system reads its configuration while the application connects to the display.
    FontPreparation fonts;
    QApplication app(argc, argv);
    const auto fontsEnded = qScopeGuard([&fonts] { fonts.finish(); });
    // Qt's list of fonts is read, and the session bus (which the media interface and
    // accessibility use) is reached, beside the window's making. A disc image named on the
    // command line is opened in a forked copy meanwhile; glibc's allocator is safe across the
    // fork, and the copy reads only the image.
    fonts.prepare();
    // Qt paints large areas on threads of its pool, one for each core; the window's fills are
    // small, and every thread has a stack and a heap of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    // They draw the pictures as the window is made and seldom after: let them end soon.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    // It is asked there too whether the desktop has a global menu bar, which Qt would otherwise
    // ask, and wait for, as the window's menu bar is made.
    static GlobalMenuProbe globalMenu;
    if (ThreadsMayRunBesideForks())
        QThreadPool::globalInstance()->start([] { globalMenu.ask(QDBusConnection::sessionBus()); });
    QApplication::setApplicationName("Vantrak");
    QApplication::setApplicationVersion(QStringLiteral(VANTRAK_VERSION));
    QApplication::setDesktopFileName("vantrak");
    // The look's style and palette before any window is made, so that none is polished twice.
    ApplyVantrakLook();

    SingleInstance instance;
    if (!line.file.empty() && instance.acquire() == SingleInstance::Acquired::HeldByOther) {
        // Another copy runs: the file goes there, and this one has nothing more to do.
        const HandOver handed
            = HandToRunningCopy(QString::fromStdString(line.file), QDBusConnection::sessionBus());
        if (handed.outcome == HandOver::Outcome::Delivered)
            return 0;
        if (handed.outcome == HandOver::Outcome::Refused) {
            std::fprintf(stderr, "vantrak: the running Vantrak did not take %s: %s\n",
                line.file.c_str(), handed.message.toLocal8Bit().constData());
            return 1;
        }
        // No copy answers on the bus: the start is refused as any second start is.
    }
    const auto catalogue = catalogueFolder(line);
    if (!catalogue)
        return 1;

    SystemClock clock;
    SoundProblemNotice soundProblem;
    ChosenDrive chosen = chooseDrive(
        line, clock, [&soundProblem](const std::string& why) { soundProblem.report(why); });
    CdioDrive* images = chosen.images;
    CdDevice device(std::move(chosen.drive));
    // The window system is handed these sizes of the (scalable) window icon as the window is
    // made; they are drawn meanwhile, on the pool's threads.
    for (const int side : { 16, 32, 64, 128 })
        PrepareSvgIcon(pictureIcon("vantrak"), QSize(side, side) * app.devicePixelRatio());

    QtMessageBoxes boxes;
    QtDialogRunner dialogs;
    QtBusyPointer pointer;
    QtEventPump events;
    RandomGenerator random;
    const Services services { clock, boxes, dialogs, pointer, events, random };

    globalMenu.decideMenuBars();
    auto music = StartVantrak(services, device, instance, *catalogue);
    if (!music)
        return 1;
    boxes.setParent(music.get());
    soundProblem.setBoxes(&boxes);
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

    // Media keys, the desktop's media widgets and playerctl find the player on the session bus.
    // Offered once the window is drawn: the bus's answer need not delay the first frame.
    MusicMpris mprisHost(music->mprisView());
    MprisService mpris(mprisHost, QDBusConnection::sessionBus());
    AfterFirstPaint(*music, [&mpris] {
        QString why;
        if (!mpris.publish(&why))
            std::fprintf(stderr, "vantrak: not offered to the desktop's media controls: %s\n",
                why.toLocal8Bit().constData());
    });

    if (!chosen.message.empty()) {
        std::fprintf(stderr, "vantrak: %s\n", chosen.message.c_str());
        // Told once the window is up, so the player is already there behind the message.
        MessageBoxes& box = boxes;
        QTimer::singleShot(0, music.get(), [&box, text = QString::fromStdString(chosen.message)] {
            box.show(text, kMbOk + kMbIconExclamation);
        });
    }
    // By then start-up is over and the pool's threads have ended: what they and the start
    // freed goes back to the system rather than staying in the heap.
    QTimer::singleShot(2000, [] { ::malloc_trim(0); });
    return app.exec();
}

int main(int argc, char** argv)
{
    // Two heaps for all the threads, not one for each: the threads (the drive's, the
    // catalogue's load, Qt's) allocate little. The first thread, the font system's, takes the
    // second heap as it reads its configuration, which allocates much while the window is
    // made; with one heap the window's thread waited for the heap's lock meanwhile.
    mallopt(M_ARENA_MAX, 2);
    EndProcess(RunVantrak(argc, argv));
}
