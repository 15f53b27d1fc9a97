#pragma once

namespace vantrak {

class Music;

// The unload handler: asks whether the disc keeps playing and whether to eject, may refuse
// or cancel the close, saves the settings and ends the program.
class CloseSequence final {
public:
    explicit CloseSequence(Music& music);

    void Form_Unload(bool& cancel);

private:
    void whilePlaying(bool& cancel);
    void whileHalted(bool& cancel);
    void finish();

    Music& m_music;
};

} // namespace vantrak
