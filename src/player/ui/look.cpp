// The look of the main window: a dark hi-fi panel with raised buttons.

#include "player/ui/music.h"

#include <QPalette>
#include <QPushButton>

namespace vantrak {

namespace {

QPalette panelPalette()
{
    QPalette p;
    const QColor panel(0x1c, 0x1d, 0x21);
    const QColor face(0x2c, 0x2e, 0x34);
    const QColor text(0xdc, 0xdd, 0xe0);
    const QColor muted(0x70, 0x72, 0x78);
    p.setColor(QPalette::Window, panel);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x0e, 0x0f, 0x12));
    p.setColor(QPalette::AlternateBase, QColor(0x16, 0x17, 0x1b));
    p.setColor(QPalette::Text, QColor(0xc8, 0xf0, 0xff));
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xb2));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, face);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, QColor(0x4a, 0x4d, 0x55));
    p.setColor(QPalette::Midlight, QColor(0x3a, 0x3c, 0x43));
    p.setColor(QPalette::Mid, QColor(0x24, 0x25, 0x2a));
    p.setColor(QPalette::Dark, QColor(0x10, 0x11, 0x13));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

// Buttons get raised key caps of their own. The sheet goes on each button alone: a sheet on
// the window would take the palette from every label, whose colours the window sets itself.
constexpr const char* kButtonSheet = R"(
QPushButton {
    color: #e4e5e8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4d55, stop:0.5 #33353b, stop:1 #26282d);
    border: 1px solid #0c0d0f;
    border-radius: 4px;
    padding: 2px 6px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #565a64, stop:0.5 #3c3f46, stop:1 #2b2d33); }
QPushButton:pressed { background: #1d1e22; border-color: #3d8fd6; }
QPushButton:focus { border-color: #3d8fd6; }
QPushButton:disabled { color: #63656b; background: #25262a; border-color: #17181b; }
)";

} // namespace

void Music::applyLook()
{
    setPalette(panelPalette());
    const QString sheet = QString::fromLatin1(kButtonSheet);
    for (auto* button : findChildren<QPushButton*>())
        button->setStyleSheet(sheet);
}

} // namespace vantrak
