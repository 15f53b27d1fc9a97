#include "player/ui/menuletters.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

namespace vantrak {

namespace {

QAction* menuWithLetter(QMenuBar* bar, const QKeySequence& letter)
{
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && QKeySequence::mnemonic(action->text()) == letter)
            return action;
    }
    return nullptr;
}

// Qt makes a shortcut of a button's underlined letter again whenever its caption changes, so
// rather than removing it this takes the key when it arrives and opens the menu instead.
class LetterToMenuBar final : public QObject {
public:
    LetterToMenuBar(QMenuBar* bar, QObject* parent)
        : QObject(parent)
        , m_bar(bar)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || !m_bar)
            return QObject::eventFilter(watched, event);
        auto* button = static_cast<QAbstractButton*>(watched);
        if (QAction* menu = menuWithLetter(m_bar, button->shortcut())) {
            if (menu->isEnabled())
                m_bar->setActiveAction(menu);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QMenuBar> m_bar;
};

} // namespace

void GiveClashingLettersToMenuBar(QWidget* window, QMenuBar* bar)
{
    auto* filter = new LetterToMenuBar(bar, window);
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty() || !menuWithLetter(bar, letter))
            continue;
        // The window's style leaves the letter plain.
        button->setProperty("noUnderline", true);
        button->installEventFilter(filter);
    }
}

} // namespace vantrak
