#pragma once

#include <cstdint>

namespace vantrak {

class CdDevice;
class ControlWrites;
class MessageBoxes;
class PlayerModel;
class PlayerPanel;
class Selection;
class SelectionAreaHost;
class Transport;
struct ProgrammingControls;
struct SequencerPlan;

// Plays the selection: a programme entry by entry, or a track range as one command. Every
// path leaves Timer1 enabled, because the tick switches it off before handing over.
class PlaySequencer final {
public:
    PlaySequencer(const ProgrammingControls& controls, PlayerModel& model, CdDevice& device,
        ControlWrites& writes, MessageBoxes& boxes, PlayerPanel& panel, SelectionAreaHost& host,
        Selection& selection, Transport& transport);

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

    const ProgrammingControls& m_controls;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    MessageBoxes& m_boxes;
    PlayerPanel& m_panel;
    SelectionAreaHost& m_host;
    Selection& m_selection;
    Transport& m_transport;
};

} // namespace vantrak
