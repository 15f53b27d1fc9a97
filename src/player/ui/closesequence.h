#pragma once

namespace vantrak {

class CdDevice;
struct PlayerState;
struct Services;

// What the close sequence asks of the window and the other subsystems on its way out.
class CloseHost {
public:
    virtual void SwitchScanLockOff() = 0;
    virtual void QuitHelp() = 0;
    virtual void SaveSettings() = 0;
    virtual void CloseOtherWindows() = 0;
    // Ends the program once the close sequence has let the window go.
    virtual void EndProgram() = 0;

protected:
    ~CloseHost() = default;
};

// The unload handler: asks whether the disc keeps playing and whether to eject, may refuse
// or cancel the close, saves the settings and ends the program.
class CloseSequence final {
public:
    CloseSequence(CloseHost& host, PlayerState& player, CdDevice& device, const Services& services);

    void Form_Unload(bool& cancel);

private:
    void whilePlaying(bool& cancel);
    void whileHalted(bool& cancel);
    void finish();

    CloseHost& m_host;
    PlayerState& m_player;
    CdDevice& m_device;
    const Services& m_services;
};

} // namespace vantrak
