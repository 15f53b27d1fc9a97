#pragma once

#include "platform/cdio/analogcontrol.h"
#include "platform/cdio/playback.h"

#include <functional>
#include <memory>

namespace vantrak {

// Plays through the drive's own analog output (for drives with an audio cable): the drive
// plays each run of audio tracks itself and its subchannel gives the position.
class AnalogPlayback final : public Playback {
public:
    using ControlFactory = std::function<std::unique_ptr<AnalogControl>(CdIo_t*)>;

    // By default the drive is controlled through libcdio.
    explicit AnalogPlayback(ControlFactory factory = {});

    void attach(DiscSource& source) override;
    void detach() override;
    void start(const PlayPlan& plan) override;
    int stop() override;
    Progress pump() override;
    int pumpIntervalMs() const override;
    std::optional<int> playingOnArrival(const DiscContents& disc) override;

private:
    void startSegment();
    Progress finish(int frame);

    ControlFactory m_factory;
    std::unique_ptr<AnalogControl> m_control;
    PlayPlan m_plan;
    std::size_t m_segment = 0;
    bool m_playing = false;
    bool m_foreign = false; // found playing: where it ends is the drive's business
    bool m_sawPlaying = false; // the drive has reported this segment playing
    int m_quietPolls = 0; // polls without a playing report since the segment began
    int m_silentPolls = 0; // polls the drive did not answer, in a row
    int m_frame = 0;
};

} // namespace vantrak
