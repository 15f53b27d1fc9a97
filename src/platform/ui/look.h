#pragma once

#include <QColor>
#include <QPalette>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace vantrak {

// Vantrak's one look: the dark hi-fi panel's colours for every window, menu, dialog, message
// box and the help window, on Qt's Fusion style with control edges drawn light enough to see.
//
// Contrast (WCAG 2 relative luminance), checked by a test from these values: every text at
// least 4.5:1 against what it is drawn on, disabled text included; every control's edge, focus
// ring and indicator at least 3:1 against the panel, the list and edit background, and the
// display's black.
struct LookColors {
    QColor panel { 0x1c, 0x1d, 0x21 }; // windows, menus, dialogs
    QColor face { 0x2c, 0x2e, 0x34 }; // buttons
    QColor faceTop { 0x4a, 0x4d, 0x55 }; // the key caps' gradient, top and bottom
    QColor faceBottom { 0x26, 0x28, 0x2d };
    QColor faceHover { 0x56, 0x5a, 0x64 };
    QColor facePressed { 0x1d, 0x1e, 0x22 };
    QColor faceDisabled { 0x25, 0x26, 0x2a };
    QColor text { 0xdc, 0xdd, 0xe0 };
    QColor buttonText { 0xe4, 0xe5, 0xe8 };
    QColor base { 0x0e, 0x0f, 0x12 }; // lists and text boxes
    QColor alternateBase { 0x16, 0x17, 0x1b };
    QColor baseText { 0xc8, 0xf0, 0xff };
    QColor disabledText { 0x9a, 0x9c, 0xa2 };
    QColor placeholderText { 0x9a, 0x9c, 0xa2 };
    QColor highlight { 0x1f, 0x6f, 0xb2 };
    QColor highlightedText { 0xff, 0xff, 0xff };
    QColor accent { 0x4d, 0xa3, 0xf0 }; // focus rings, pressed edges, links
    QColor edge { 0x8a, 0x8d, 0x95 }; // every control's outline
    QColor edgeDisabled { 0x6c, 0x6e, 0x74 };
    QColor display { 0x00, 0x00, 0x00 }; // the readout display
};

const LookColors& Look();

// The palette every window uses.
QPalette VantrakPalette();
// Fusion with the look's control edges, and the panel's key caps for the push buttons marked
// as such (see keycap.h). A widget with the property "noUnderline" set shows no underlined
// letter (see GiveClashingLettersToMenuBar).
QStyle* MakeVantrakStyle();
// Fusion's frame of a group box (PE_FrameGroupBox), drawn as Fusion draws it but from an image
// made in code: Fusion's own comes from a PNG, and reading a PNG loads every image format
// plug-in Qt has.
void DrawGroupBoxFrame(
    const QStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget);
// Gives the application the look's style and palette, once.
void ApplyVantrakLook();

// WCAG 2 contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace vantrak
