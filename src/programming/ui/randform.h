#pragma once

#include "programming/randomorders.h"
#include "programming/ui/randdialog.h"

#include <QPointer>
#include <cstddef>
#include <functional>

class QWidget;

namespace vantrak {

class BusyPointer;
class DialogRunner;
class MessageBoxes;

// The fields the main window and Rand share; they keep their values between uses.
struct RandomCriteriaState {
    bool RandomFromSelected = false;
    int RandomCriteriaResult = kCriteriaCancelled;
    int RandomCount = 0;
};

// Rand's life: loaded when it is first shown, kept (hidden) between showings until it is
// unloaded, so a kept dialog skips its load steps and shows what it was left with.
class RandForm final {
public:
    RandForm(MessageBoxes& boxes, DialogRunner& runner, BusyPointer& pointer, QWidget* mainWindow);
    ~RandForm();
    RandForm(const RandForm&) = delete;
    RandForm& operator=(const RandForm&) = delete;

    RandomCriteriaState& state() { return m_state; }

    // Shows Rand modally with state().RandomFromSelected as set by the caller, then copies
    // RandomCriteriaResult and RandomCount from it. load is read only when Rand loads.
    void Show(const RandLoad& load, std::size_t selectedCount, int discTracks);
    // The next showing loads afresh.
    void Unload();
    // The dialog while it is loaded, else null.
    RandDialog* dialog() const { return m_dialog; }

    // The dialog's Help (F1); set by the window that offers help.
    std::function<void()> onHelp;

private:
    MessageBoxes& m_boxes;
    DialogRunner& m_runner;
    BusyPointer& m_pointer;
    QWidget* m_mainWindow;
    QPointer<RandDialog> m_dialog;
    RandomCriteriaState m_state;
};

} // namespace vantrak
