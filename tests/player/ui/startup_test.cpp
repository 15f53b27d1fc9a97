/*
 * Checks what the player window shows, and what it tells the drive, when it starts under different
 * conditions. The fixture tests write any settings first, because the load reads them, then start
 * with an open drawer, a halted disc or a disc already playing. They move on by polls and ticks
 * and read back labels, buttons and device state. The StartVantrak tests call the start function
 * directly with their own services, device and instance lock. Those that expect a window remove
 * the settings file at the end, so one start's settings do not reach the next.
 */
#include "musicfixture.h"
#include "platform/singleinstance.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/ui/startup.h"
#include "support/files.h"

#include <QAction>
#include <QCoreApplication>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrak {
namespace {

TEST_F(MusicTest, StartingWithTheDrawerOpenIdentifiesNothingAndTheTickShowsNoDisc)
{
    startEmpty();
    EXPECT_TRUE(music->disc().DiscTitle.isEmpty());
    // The timer has to run even without a disc, because its ticks are what notice a disc closed in
    // later.
    EXPECT_TRUE(music->Timer1->isActive());
    EXPECT_TRUE(s.boxes.shown().empty()) << "an open drawer is no error";

    // The status and the dashes are checked only after a tick, since the load itself is not what
    // reports the empty drive.
    tick();
    EXPECT_EQ(text(music->Status), "INSERT CD");
    EXPECT_EQ(text(music->Counter), "- : -");
    EXPECT_EQ(buttons(), kButtonsOff);
    EXPECT_TRUE(music->TitleName->text().isEmpty());
    EXPECT_EQ(music->TrackList->count(), 0);
}

TEST_F(MusicTest, ADiscClosedInIsIdentifiedByTheTick)
{
    startEmpty();
    // One poll runs while the drawer is still open, so the disc arrives after the window has
    // already seen an empty drive.
    poll();
    drive->insert(eightTracks());

    // Not ready while the drive reads the disc, then halted at track 1.
    poll(kTickMs);
    poll(kTickMs);
    poll(kTickMs);
    EXPECT_EQ(music->disc().DiscTitle, "No CD's Are Catalogued");
    EXPECT_EQ(text(music->TitleName), "No CD's Are Catalogued");
    EXPECT_EQ(text(music->ReadOut), "8");
    EXPECT_EQ(text(music->CurrentTrack), "1");
    EXPECT_EQ(text(music->TotalTime), "31:09");
    ASSERT_EQ(music->TrackList->count(), 8);
    // Rows count from 0, so item 2 is track 3, shown with its number and its length.
    EXPECT_EQ(music->TrackList->item(2)->text(), "3   (05:10)");
    EXPECT_EQ(text(music->Status), "PAUSED");
    EXPECT_TRUE(enabled(SoundBar::Button::Next));
    EXPECT_TRUE(enabled(SoundBar::Button::Play));
    EXPECT_FALSE(enabled(SoundBar::Button::Pause));
    EXPECT_TRUE(enabled(SoundBar::Button::Stop));
    EXPECT_TRUE(enabled(SoundBar::Button::Eject));
}

TEST_F(MusicTest, StartingWhileAnotherProgramPlaysShowsItPlayingAndRestartsNothing)
{
    writeSetting("Position", "Elapsed", "2");
    startPlaying(3);
    // Both flags must be set by the load itself, before any poll has looked at the device.
    EXPECT_TRUE(music->player().Playing);
    EXPECT_TRUE(music->player().PlayConfirmed);
    EXPECT_EQ(buttons(), kButtonsPlaying);
    // White marks a playing disc; a halted one gets a yellow title.
    EXPECT_EQ(music->TitleName->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Opening the device is the one command allowed here. A Play, Seek or Stop would disturb the
    // disc that the other program is playing.
    for (const auto& command : takeCommands())
        EXPECT_TRUE(command == "Open") << "the load issued " << command;

    s.clock.advance(30'000);
    poll();
    EXPECT_EQ(device->Mode(), kModePlaying);
    EXPECT_EQ(deviceTrack(), 3);
    EXPECT_EQ(text(music->CurrentTrack), "3");
    EXPECT_EQ(text(music->Status), "PLAYING");
    EXPECT_EQ(text(music->Counter), "00:30");
}

TEST_F(MusicTest, StartingWithAHaltedDiscRewindsItAndShowsItPaused)
{
    startWithDisc();
    EXPECT_EQ(music->windowTitle(), "Vantrak 2.0");
    EXPECT_EQ(text(music->TitleName), "No CD's Are Catalogued");
    EXPECT_EQ(music->TitleName->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // An empty catalogue leaves a single space on the artist line.
    EXPECT_EQ(text(music->ArtistName), " ");
    EXPECT_EQ(text(music->ReadOut), "8");
    EXPECT_EQ(text(music->CurrentTrack), "1");
    EXPECT_EQ(music->PlaySelected->text(), "&Play Specific Tracks");
    EXPECT_TRUE(music->player().Paused);
    // Hiding makes sense only while the selection area is open, so the item is off after a
    // collapsed start. An expanded start turns it on and DoSelect off.
    EXPECT_FALSE(music->menus.DoHide->isEnabled());
    tick();
    EXPECT_EQ(text(music->Status), "PAUSED");
}

TEST_F(MusicTest, TheLoadTakesItsOptionsFromTheSettingsFile)
{
    // The two sensitivities feed different timers: 450 goes to the window's own Timer1 and 1200 to
    // the update interval of the sound bar.
    writeSetting("Timing", "Sensitivity", "450");
    writeSetting("Timing", "Sensitivity 2", "1200");
    writeSetting("Position", "Elapsed", "3");
    // Flags are stored as -1 for on and 0 for off.
    writeSetting("Position", "Expanded", "-1");
    writeSetting("Standby", "AutoS", "0");
    startWithDisc();
    EXPECT_EQ(music->Timer1->interval(), 450);
    EXPECT_EQ(music->Sound->updateInterval(), 1200);
    EXPECT_EQ(music->menus.DoSensitivity->text(), "&Player Sensitivity (Now Medium)...");
    EXPECT_EQ(music->player().TimeDisplayMode, 3);
    // The picture index runs one ahead of the mode here: mode 3 shows picture 4.
    EXPECT_EQ(music->Elapsed->picture(), 4);
    EXPECT_FALSE(music->menus.DoAutoRestart->isChecked());
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_FALSE(music->menus.DoSelect->isEnabled());
    EXPECT_TRUE(music->menus.DoHide->isEnabled());
    // The collapsed height is kept in twips, so it is turned into pixels first, then scaled by
    // 1.77 and rounded. A collapsed height of 300 pixels would give 531.
    const int collapsed = twipsToPixels(music->options().CollapsedHeight);
    EXPECT_EQ(music->height(), static_cast<int>(std::lround(collapsed * 1.77)));
}

TEST_F(MusicTest, IntervalsTooShortToRunRunAtTheShortestSetting)
{
    // Text that is no number and a plain zero both end at the shortest interval, which differs
    // between the two: 10 for Timer1 and 100 for the sound bar.
    writeSetting("Timing", "Sensitivity", "fast");
    writeSetting("Timing", "Sensitivity 2", "0");
    startWithDisc();
    EXPECT_EQ(music->Timer1->interval(), 10);
    EXPECT_EQ(music->Sound->updateInterval(), 100);
    EXPECT_EQ(music->menus.DoSensitivity->text(), "&Player Sensitivity (Now User Defined)...");
}

TEST(StartVantrak, RefusesASecondCopy)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("vantrak.lock");
    SingleInstance first(lock);
    // The first lock must really be held, and stay held until the end of the test, or the second
    // start would have nothing to refuse.
    ASSERT_EQ(first.acquire(), SingleInstance::Acquired::Held);

    ScriptedServices s;
    // The answer is scripted beforehand because the message box comes up inside the StartVantrak
    // call.
    s.boxes.answer(kIdOk);
    CdDevice device(std::make_unique<SimulatedDrive>(s.clock));
    SingleInstance second(lock);
    EXPECT_EQ(StartVantrak(s.services(), device, second), nullptr);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, "You cannot run two copies of Vantrak!");
    EXPECT_EQ(s.boxes.shown()[0].style, kMbIconCritical);
    // The refusal path must also give the normal pointer back.
    EXPECT_FALSE(s.pointer.isBusy());
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QString>& value)
        : m_name(name)
    {
        // The old value is copied into a string, because the memory getenv points to may change
        // with the setenv below.
        if (const char* old = std::getenv(name))
            m_saved = old;
        // No value means the variable is removed, which is not the same as setting it to an empty
        // string.
        if (value)
            ::setenv(name, value->toLocal8Bit().constData(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* m_name;
    // Empty when the variable did not exist before, in which case the destructor removes it again.
    std::optional<std::string> m_saved;
};

// What lies where the lock goes says nothing about another copy: a file left empty or with
// something else in it, a folder by that name, or files and folders that another user put in
// the shared temporary directory. None of them may refuse the start.
TEST(StartVantrak, OnlyALiveCopyRefusesTheStart)
{
    constexpr uid_t kOtherUser = 65534;
    const bool canActAsAnotherUser = ::geteuid() == 0;
    const QString uid = QString::number(::geteuid());
    struct Case {
        const char* name;
        bool needsAnotherUser;
        bool runtimeDir; // whether XDG_RUNTIME_DIR is set to a private folder
        // Runs before the start and puts the obstacle into one of the two folders it is given.
        std::function<void(const QString& runtime, const QString& temp)> plant;
    };
    const Case cases[] = {
        { "empty_lock_file", false, true,
            [](const QString& runtime, const QString&) {
                putFile(runtime + "/vantrak.lock", "");
            } },
        { "unparseable_lock_file", false, true,
            [](const QString& runtime, const QString&) {
                putFile(runtime + "/vantrak.lock", "not a process\n\x01\x02\n");
            } },
        { "folder_in_its_place", false, true,
            [](const QString& runtime, const QString&) {
                ASSERT_TRUE(QDir(runtime).mkdir("vantrak.lock"));
            } },
        { "lock_planted_by_another_user", true, false,
            [uid](const QString&, const QString& temp) {
                const QString planted = temp + "/vantrak-" + uid + ".lock";
                // It names a live process (this one), as a copy holding the lock would.
                putFile(planted,
                    QByteArray::number(::getpid()) + "\n"
                        + QCoreApplication::applicationName().toUtf8() + "\n"
                        + QSysInfo::machineHostName().toUtf8() + "\n");
                ASSERT_EQ(
                    ::chown(QFile::encodeName(planted).constData(), kOtherUser, kOtherUser), 0);
            } },
        { "folder_planted_by_another_user", true, false,
            [uid](const QString&, const QString& temp) {
                const QByteArray folder = QFile::encodeName(temp + "/vantrak-" + uid);
                ASSERT_EQ(::mkdir(folder.constData(), 0777), 0);
                // The mode given to mkdir is cut down by the umask, for example to 0755 under 022,
                // so chmod sets the full 0777 afterwards.
                ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
                ASSERT_EQ(::chown(folder.constData(), kOtherUser, kOtherUser), 0);
                putFile(QString::fromLocal8Bit(folder) + "/vantrak.lock", "");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && !canActAsAnotherUser)
            continue; // only root can make a file another user owns
        QTemporaryDir runtime;
        QTemporaryDir temp;
        ASSERT_TRUE(runtime.isValid() && temp.isValid());
        // The shared temporary directory: anyone may add to it.
        ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
        c.plant(runtime.path(), temp.path());
        // Without a runtime folder the variable is removed, so that the start has to turn to the
        // temporary directory, where those cases plant their obstacle.
        const ScopedVariable runtimeVariable(
            "XDG_RUNTIME_DIR", c.runtimeDir ? std::make_optional(runtime.path()) : std::nullopt);
        const ScopedVariable tempVariable("TMPDIR", temp.path());

        ScriptedServices s;
        CdDevice device(std::make_unique<SimulatedDrive>(s.clock));
        // Built without a path, and after both variables are set, so that the lock's place comes
        // from the environment prepared above.
        SingleInstance instance;
        auto music = StartVantrak(s.services(), device, instance);
        // An EXPECT lets the cleanup below and the remaining cases run even if this start is
        // refused.
        EXPECT_NE(music, nullptr);
        EXPECT_TRUE(s.boxes.shown().empty());
        music.reset();
        QFile::remove(SettingsFilePath());
    }
}

TEST(StartVantrak, ShowsTheWindowAndWritesTheFirstStartSettings)
{
    QTemporaryDir dir;
    // A settings file left by an earlier test would make this an ordinary start instead of a first
    // one.
    QFile::remove(SettingsFilePath());
    ScriptedServices s;
    CdDevice device(std::make_unique<SimulatedDrive>(s.clock));
    SingleInstance only(dir.filePath("vantrak.lock"));
    auto music = StartVantrak(s.services(), device, only);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isVisible());
    EXPECT_EQ(music->windowTitle(), "Vantrak 2.0");
    EXPECT_FALSE(s.pointer.isBusy());
    // A first start opens the selection area and the second time mode.
    EXPECT_TRUE(music->options().SelectionExpanded);
    EXPECT_EQ(music->player().TimeDisplayMode, 2);
    music.reset();
    QFile::remove(SettingsFilePath());
}

} // namespace
} // namespace vantrak
