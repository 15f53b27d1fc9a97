#include "platform/ui/writes.h"

#include "platform/ui/colors.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QWidget>

namespace vantrak {

namespace {

// A control shows its colour through its own roles: a label's text is WindowText on Window,
// a button's ButtonText on Button.
bool setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    if (widget->palette().color(QPalette::Active, role) == color
        && widget->palette().color(QPalette::Inactive, role) == color)
        return false;
    QPalette palette = widget->palette();
    // The disabled group keeps the style's greyed look.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
    return true;
}

} // namespace

bool Writes::setText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    ++m_count;
    return true;
}

bool Writes::setText(QAbstractButton* button, const QString& text)
{
    if (button->text() == text)
        return false;
    button->setText(text);
    ++m_count;
    return true;
}

bool Writes::setText(QAction* action, const QString& text)
{
    if (action->text() == text)
        return false;
    action->setText(text);
    ++m_count;
    return true;
}

bool Writes::setVisible(QWidget* widget, bool visible)
{
    // isHidden(), not isVisible(): a control on a window not yet shown is not visible, but it
    // is not hidden either, and must not be written again.
    if (!widget->isHidden() == visible)
        return false;
    widget->setVisible(visible);
    ++m_count;
    return true;
}

bool Writes::setVisible(QAction* action, bool visible)
{
    if (action->isVisible() == visible)
        return false;
    action->setVisible(visible);
    ++m_count;
    return true;
}

bool Writes::setEnabled(QWidget* widget, bool enabled)
{
    // The control's own state: a control inside a disabled panel is not enabled, but it has
    // not been disabled itself.
    if (!widget->testAttribute(Qt::WA_ForceDisabled) == enabled)
        return false;
    widget->setEnabled(enabled);
    ++m_count;
    return true;
}

bool Writes::setEnabled(QAction* action, bool enabled)
{
    if (action->isEnabled() == enabled)
        return false;
    action->setEnabled(enabled);
    ++m_count;
    return true;
}

bool Writes::setChecked(QAction* action, bool checked)
{
    if (action->isCheckable() && action->isChecked() == checked)
        return false;
    action->setCheckable(true);
    action->setChecked(checked);
    ++m_count;
    return true;
}

bool Writes::setForeColor(QWidget* widget, std::uint32_t bgr)
{
    if (!setRoleColor(widget, widget->foregroundRole(), colorFromBgr(bgr)))
        return false;
    ++m_count;
    return true;
}

bool Writes::setBackColor(QWidget* widget, std::uint32_t bgr)
{
    const bool filled = widget->autoFillBackground();
    const bool changed = setRoleColor(widget, widget->backgroundRole(), colorFromBgr(bgr));
    if (filled && !changed)
        return false;
    widget->setAutoFillBackground(true);
    ++m_count;
    return true;
}

} // namespace vantrak
