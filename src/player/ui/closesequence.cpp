#include "player/ui/closesequence.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "player/ui/music.h"

namespace vantrak {

namespace {

constexpr const char* kAutoScanRefusal
    = "The player was Auto-Scanning.  The Auto-Scan has been disabled and the player has resumed "
      "standard play.\n\nAfter you accept this message box, you can then exit Vantrak 2.0 "
      "properly!";
constexpr const char* kKeepPlayingQuestion
    = "Do you want the CD to keep playing after Vantrak closes?";
constexpr const char* kEjectQuestion = "Eject the CD now?";

constexpr int kKeepPlayingStyle = kMbYesNoCancel | kMbIconQuestion;
constexpr int kEjectStyle = kMbYesNoCancel | kMbIconQuestion | kMbDefaultButton2;

} // namespace

CloseSequence::CloseSequence(Music& music)
    : m_music(music)
{
}

void CloseSequence::Form_Unload(bool& cancel)
{
    auto& player = m_music.player();
    const int mode = m_music.device().Mode();
    if (player.ScanLockOn && mode == kModePlaying) {
        // A running automatic scan has to end before the program can; refuse this close once.
        m_music.services().boxes.show(
            QString::fromLatin1(kAutoScanRefusal), kMbOk | kMbIconCritical);
        m_music.SwitchScanLockOff();
        player.ScanStopRequested = true;
        cancel = true;
        player.ScanLockOn = false;
        return;
    }
    if (mode == kModePlaying)
        whilePlaying(cancel);
    else
        whileHalted(cancel);
}

void CloseSequence::whilePlaying(bool& cancel)
{
    auto& services = m_music.services();
    auto& player = m_music.player();
    const int answer
        = services.boxes.show(QString::fromLatin1(kKeepPlayingQuestion), kKeepPlayingStyle);
    if (answer == kIdYes) {
        player.ScanLockOn = false;
        services.events.letPendingEventsRun();
        m_music.SaveSettings();
        m_music.CloseOtherWindows();
        m_music.shellCommands().QuitHelp();
        m_music.EndProgram();
        return;
    }
    if (answer != kIdNo) {
        cancel = true;
        return;
    }
    m_music.shellCommands().QuitHelp();
    const int eject = services.boxes.show(QString::fromLatin1(kEjectQuestion), kEjectStyle);
    if (eject == kIdYes) {
        player.ScanLockOn = false;
        services.events.letPendingEventsRun();
        IssueCommand(m_music.device(), DeviceCommand::Eject);
    } else if (eject == kIdNo) {
        IssueCommand(m_music.device(), DeviceCommand::Stop);
    } else {
        cancel = true;
        return;
    }
    m_music.SaveSettings();
    m_music.CloseOtherWindows();
    m_music.EndProgram();
}

void CloseSequence::whileHalted(bool& cancel)
{
    auto& device = m_music.device();
    if (device.Mode() != kModeOpen) {
        const int eject
            = m_music.services().boxes.show(QString::fromLatin1(kEjectQuestion), kEjectStyle);
        if (eject == kIdYes) {
            IssueCommand(device, DeviceCommand::Stop);
            IssueCommand(device, DeviceCommand::Eject);
        } else if (eject == kIdNo) {
            IssueCommand(device, DeviceCommand::Stop);
        } else {
            cancel = true;
            return;
        }
    } else {
        IssueCommand(device, DeviceCommand::Stop);
    }
    finish();
}

void CloseSequence::finish()
{
    m_music.player().ScanLockOn = false;
    m_music.services().events.letPendingEventsRun();
    m_music.shellCommands().QuitHelp();
    m_music.SaveSettings();
    m_music.CloseOtherWindows();
    m_music.EndProgram();
}

} // namespace vantrak
