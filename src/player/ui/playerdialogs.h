#pragma once

namespace vantrak {

class Music;

// The player's small dialogs: Change Track (GoToIt and "&Go to a Track..."), Seek Burst
// Setting and Player Timer Sensitivity. Each dialog is created when opened and gone when its
// command returns; its result is written back here.
class PlayerDialogs final {
public:
    explicit PlayerDialogs(Music& music);

    void GoToIt_Click();
    void DoGoToIt_Click();
    void DoSeekBurst_Click();
    void DoSensitivity_Click();

private:
    void goToTrack(int track);

    Music& m_music;
};

} // namespace vantrak
