#pragma once

#include "platform/clock.h"
#include "platform/randomsource.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/services.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace vantrak {

// The scripted platform services a behaviour test hands to a window: a manual clock, boxes
// and dialogs answered from queues, a recording busy pointer, a scripted event pump and a
// random generator with a fixed seed. A box or dialog the test did not expect fails the test.
class ScriptedServices final {
public:
    static constexpr std::uint32_t kSeed = 20240601;

    ScriptedServices()
    {
        random.seed(kSeed);
        boxes.onUnexpected = [](const ScriptedMessageBoxes::Shown& box) {
            ADD_FAILURE() << "Unexpected message box: \"" << box.text.toStdString() << "\" (style "
                          << box.style << ", title \"" << box.title.toStdString() << "\")";
        };
        dialogs.onUnexpected = [](const QString& objectName) {
            ADD_FAILURE() << "Unexpected dialog: " << objectName.toStdString();
        };
    }
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    Services services() { return { clock, boxes, dialogs, pointer, events, random }; }

    ManualClock clock;
    ScriptedMessageBoxes boxes;
    ScriptedDialogRunner dialogs;
    RecordingBusyPointer pointer;
    ScriptedEventPump events;
    RandomGenerator random;
};

} // namespace vantrak
