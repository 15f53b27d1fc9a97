#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

namespace vantrak {

struct NamedControl {
    const char* name;
    const char* text; // caption of a button or label; nullptr for other controls
};

// Every control is found by its name, carries it as accessible description and shows its
// caption exactly.
inline void ExpectControls(const QWidget& dialog, std::initializer_list<NamedControl> controls)
{
    EXPECT_EQ(dialog.accessibleDescription(), dialog.objectName());
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const auto* widget = dialog.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->accessibleDescription(), QLatin1String(c.name));
        if (!c.text)
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        else
            ADD_FAILURE() << "no caption on " << c.name;
    }
}

// Counts the F1 presses that reach a widget through the application, where the help
// handler listens.
class HelpKeySpy final : public QObject {
public:
    explicit HelpKeySpy(QObject* receiver)
        : m_receiver(receiver)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HelpKeySpy() override { QCoreApplication::instance()->removeEventFilter(this); }
    int presses() const { return m_presses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_receiver && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            ++m_presses;
        return false;
    }

private:
    QObject* m_receiver;
    int m_presses = 0;
};

} // namespace vantrak
