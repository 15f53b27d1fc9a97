#pragma once

#include "programming/ui/randform.h"

class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class PlayerModel;
struct ProgrammingControls;
struct Services;

// The four buttons that fill RandomTracks: two random orders under the criteria dialog Rand,
// and the two reversed orders. None of them starts or stops play.
class RandomOrders final {
public:
    // Rand opens over `mainWindow`.
    RandomOrders(const ProgrammingControls& controls, PlayerModel& model, CdDevice& device,
        ControlWrites& writes, const Services& services, QWidget* mainWindow);

    void CompletelyRandom_Click();
    void JumbleSelect_Click();
    void Reverse_Click();
    void RevSelect_Click();

    RandForm& rand() { return m_rand; }

private:
    void showCriteria(bool fromSelected);
    RandomCriteria criteria();
    void makeRandomPlayable();

    const ProgrammingControls& m_controls;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    RandForm m_rand;
};

} // namespace vantrak
