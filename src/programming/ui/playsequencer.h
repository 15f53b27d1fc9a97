#pragma once

#include <cstdint>

namespace vantrak {

class Music;
struct SequencerPlan;

// Plays the selection: a programme entry by entry, or a track range as one command. Every
// path leaves Timer1 enabled, because the tick switches it off before handing over.
class PlaySequencer final {
public:
    explicit PlaySequencer(Music& music);

    void PlaySelection();
    void PlaySelected_Click() { PlaySelection(); }
    // The tick's hand-over, asked while the drive plays with PlayConfirmed set: within the
    // last two seconds of an entry, seek to the next entry's track and play it, or end the
    // programme after its last entry.
    void HandOver(long trackLengthSeconds, std::int32_t position);

    void DoPlay_Click();
    void DoPlayRandom_Click();

private:
    void carryOut(const SequencerPlan& plan);

    Music& m_music;
};

} // namespace vantrak
