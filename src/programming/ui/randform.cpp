/*
 * Keeps the random criteria dialog and the state shared with it: Show creates the dialog on first
 * use, runs it and copies its outcome into the state, and Unload destroys it.
 */
#include "programming/ui/randform.h"

#include "platform/ui/dialogrunner.h"

namespace vantrak {

RandForm::RandForm(
    MessageBoxes& boxes, DialogRunner& runner, BusyPointer& pointer, QWidget* mainWindow)
    : m_boxes(boxes)
    , m_runner(runner)
    , m_pointer(pointer)
    , m_mainWindow(mainWindow)
{
}

RandForm::~RandForm()
{
    Unload();
}

void RandForm::Show(const RandLoad& load, std::size_t selectedCount, int discTracks)
{
    if (!m_dialog) {
        m_dialog = new RandDialog(load, m_boxes, m_pointer, m_mainWindow);
        QObject::connect(m_dialog, &RandDialog::helpRequested, m_dialog, [this] {
            if (onHelp)
                onHelp();
        });
    }
    m_dialog->setOpening({ m_state.RandomFromSelected, selectedCount, discTracks });
    m_runner.run(*m_dialog);
    // The QPointer turns null if the dialog was destroyed while it ran; the state then keeps its
    // earlier values.
    if (!m_dialog)
        return;
    const CriteriaOutcome& outcome = m_dialog->outcome();
    m_state.RandomCriteriaResult = outcome.result;
    if (outcome.count)
        m_state.RandomCount = *outcome.count;
}

void RandForm::Unload()
{
    // Null when the parent window has already deleted the dialog, and deleting null does nothing.
    delete m_dialog.data();
    m_dialog.clear();
}

} // namespace vantrak
