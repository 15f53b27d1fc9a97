/*
 * Runs the questions and device commands that precede the end of the program. Form_Unload reads
 * the device mode and refuses the close during a scan, or passes to whilePlaying or whileHalted.
 * Those two turn the answers into device commands, then save the settings, close the other windows
 * and end the program through the host, in that order. Cancelling a question sets cancel and
 * returns before any command or saving; the flag is never set to false here, so the caller has to
 * pass it in as false.
 */
#include "player/ui/closesequence.h"

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/services.h"
#include "player/playerstate.h"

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
// The second button of Yes, No, Cancel is the default, so Enter answers No and the disc stays in.
constexpr int kEjectStyle = kMbYesNoCancel | kMbIconQuestion | kMbDefaultButton2;

} // namespace

CloseSequence::CloseSequence(
    CloseHost& host, PlayerState& player, CdDevice& device, const Services& services)
    : m_host(host)
    , m_player(player)
    , m_device(device)
    , m_services(services)
{
}

void CloseSequence::Form_Unload(bool& cancel)
{
    auto& player = m_player;
    const int mode = m_device.Mode();
    if (player.ScanLockOn && mode == kModePlaying) {
        // A running automatic scan has to end before the program can; refuse this close once.
        m_services.boxes.show(QString::fromLatin1(kAutoScanRefusal), kMbOk | kMbIconCritical);
        m_host.SwitchScanLockOff();
        player.ScanStopRequested = true;
        cancel = true;
        // With the flag down, the next close passes this test and reaches the questions.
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
    auto& services = m_services;
    auto& player = m_player;
    const int answer
        = services.boxes.show(QString::fromLatin1(kKeepPlayingQuestion), kKeepPlayingStyle);
    // No device command goes out on this branch, which is what leaves the disc playing.
    if (answer == kIdYes) {
        player.ScanLockOn = false;
        services.events.letPendingEventsRun();
        m_host.SaveSettings();
        m_host.CloseOtherWindows();
        m_host.QuitHelp();
        m_host.EndProgram();
        return;
    }
    // Cancel, or any answer other than Yes and No, keeps the window open.
    if (answer != kIdNo) {
        cancel = true;
        return;
    }
    m_host.QuitHelp();
    const int eject = services.boxes.show(QString::fromLatin1(kEjectQuestion), kEjectStyle);
    if (eject == kIdYes) {
        player.ScanLockOn = false;
        services.events.letPendingEventsRun();
        IssueCommand(m_device, DeviceCommand::Eject);
    } else if (eject == kIdNo) {
        IssueCommand(m_device, DeviceCommand::Stop);
    } else {
        cancel = true;
        return;
    }
    m_host.SaveSettings();
    m_host.CloseOtherWindows();
    m_host.EndProgram();
}

void CloseSequence::whileHalted(bool& cancel)
{
    auto& device = m_device;
    if (device.Mode() != kModeOpen) {
        const int eject = m_services.boxes.show(QString::fromLatin1(kEjectQuestion), kEjectStyle);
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
        // An open drive has nothing to eject, so no question is asked.
        IssueCommand(device, DeviceCommand::Stop);
    }
    finish();
}

void CloseSequence::finish()
{
    // Cleared before pending events run, so a handler that runs among them sees the scan lock off.
    m_player.ScanLockOn = false;
    m_services.events.letPendingEventsRun();
    m_host.QuitHelp();
    m_host.SaveSettings();
    m_host.CloseOtherWindows();
    m_host.EndProgram();
}

} // namespace vantrak
