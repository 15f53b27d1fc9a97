// The window's side of the shell: saving what the window holds, and closing the other windows
// and the help when the program ends.

#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "player/ui/music.h"
#include "player/ui/soundbar.h"
#include "programming/fittotape.h"
#include "shell/settings.h"
#include "shell/settingsproblem.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <cstdio>

namespace vantrak {

namespace {

int tapeChoiceOf(std::optional<TapeLength> length)
{
    return length ? static_cast<int>(*length) + kTape30Minutes : 0;
}

} // namespace

void Music::SaveSettings()
{
    ExitSettings s;
    s.minimised = isMinimised();
    s.top = std::lround(pixelsToTwips(y()));
    s.left = std::lround(pixelsToTwips(x()));
    s.SelectionExpanded = m_options.SelectionExpanded;
    s.TimeDisplayMode = m_player.TimeDisplayMode;
    s.autoCloseChecked = m_options.AutoCloseOnPlay;
    s.IconClockOn = m_options.IconClockOn;
    s.blackChecked = m_appearance.look().blackBoxes;
    s.FramesShown = m_options.FramesShown;
    s.tape = tapeChoiceOf(m_programme.Tape);
    s.checkedFrameColor = m_appearance.checkedFrameColorNumber();
    s.SuppressMessages = m_options.SuppressMessages;
    s.ScanLockInterval = m_options.ScanLockInterval;
    s.arialChecked = m_appearance.look().face == NumericFont::Arial;
    // Standby runs the tick at its blink pace; the interval to keep is the one it saved.
    s.timerInterval = m_player.StandbyActive ? m_player.SavedTimerInterval : Timer1->interval();
    s.statusUpdateInterval = Sound->updateInterval();
    s.seekBurstChecked = m_options.SeekBurstOn;
    s.autoRestartChecked = m_options.AutoRestartAfterStandby;
    if (vantrak::SaveSettings(m_settingsFile, s))
        return;

    // Lost settings are not silent. A session that is ending cannot wait for a box: then the
    // line on stderr (the session's log) is all.
    const QString path = m_settingsFile.path();
    const QString reason = SettingsWriteProblem(path);
    std::fprintf(stderr, "vantrak: could not save the settings in \"%s\": %s\n",
        QFile::encodeName(path).constData(), reason.toLocal8Bit().constData());
    if (!qApp->isSavingSession())
        m_services.boxes.show(SettingsNotSavedMessage(path, reason), kMbOk + kMbIconExclamation);
}

void Music::QuitHelp()
{
    m_shellCommands.QuitHelp();
}

void Music::CloseOtherWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
}

} // namespace vantrak
