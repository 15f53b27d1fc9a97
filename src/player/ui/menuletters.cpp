#include "player/ui/menuletters.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace vantrak {

namespace {

// Draws the caption without its underline; everything else is the window's own style.
class NoUnderlineStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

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
    auto* style = new NoUnderlineStyle;
    style->setParent(window);
    auto* filter = new LetterToMenuBar(bar, window);
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty() || !menuWithLetter(bar, letter))
            continue;
        button->setStyle(style);
        button->installEventFilter(filter);
    }
}

} // namespace vantrak
