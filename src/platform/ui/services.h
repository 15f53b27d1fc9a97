#pragma once

namespace vantrak {

class Clock;
class MessageBoxes;
class DialogRunner;
class BusyPointer;
class EventPump;
class RandomSource;

// The services a window needs from the platform, passed in so tests can swap them.
struct Services {
    Clock& clock;
    MessageBoxes& boxes;
    DialogRunner& dialogs;
    BusyPointer& pointer;
    EventPump& events;
    RandomSource& random;
};

} // namespace vantrak
