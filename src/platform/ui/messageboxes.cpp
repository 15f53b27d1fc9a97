/*
 * Translates a message box's style number into Qt's buttons, icon and default button, and the
 * clicked button back into a kId result. Each helper masks its own bits out of the style, so an
 * unlisted value in one group falls back by itself and leaves the others as they are. The scripted
 * variant opens no box: it records the call and takes its answer from a queue. Both pass the title
 * through messageBoxTitle, so a recorded title equals the one a real box gets.
 */
#include "platform/ui/messageboxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace vantrak {

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0x70;
constexpr int kDefaultMask = 0x300;
constexpr int kMbDefaultButton3 = 512;
constexpr auto kProgramName = "Vantrak";

struct Layout {
    QMessageBox::StandardButtons buttons;
    // The flags in `buttons` carry no order, so the default button's position is looked up here.
    // It must not be empty, as show() falls back to its first entry.
    QList<QMessageBox::StandardButton> order; // as the box lists them, for the default
    QMessageBox::StandardButton escape; // NoButton: the box has no escape
};

Layout layoutFor(int style)
{
    switch (style & kButtonsMask) {
    case kMbOkCancel:
        return { QMessageBox::Ok | QMessageBox::Cancel, { QMessageBox::Ok, QMessageBox::Cancel },
            QMessageBox::Cancel };
    case kMbYesNoCancel:
        return { QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel }, QMessageBox::Cancel };
    case kMbYesNo:
        return { QMessageBox::Yes | QMessageBox::No, { QMessageBox::Yes, QMessageBox::No },
            QMessageBox::No };
    default:
        return { QMessageBox::Ok, { QMessageBox::Ok }, QMessageBox::Ok };
    }
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & kIconMask) {
    case kMbIconCritical:
        return QMessageBox::Critical;
    case kMbIconQuestion:
        return QMessageBox::Question;
    case kMbIconExclamation:
        return QMessageBox::Warning;
    case kMbIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Counts from zero into Layout::order; an unlisted value means the first button.
qsizetype defaultIndexOf(int style)
{
    switch (style & kDefaultMask) {
    case kMbDefaultButton2:
        return 1;
    case kMbDefaultButton3:
        return 2;
    default:
        return 0;
    }
}

int resultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return kIdOk;
    case QMessageBox::Yes:
        return kIdYes;
    case QMessageBox::No:
        return kIdNo;
    default:
        return kIdCancel;
    }
}

} // namespace

QString messageBoxTitle(const QString& title)
{
    return title.isEmpty() ? QString::fromLatin1(kProgramName) : title;
}

int QtMessageBoxes::show(const QString& text, int style, const QString& title)
{
    const Layout layout = layoutFor(style);
    QMessageBox box(iconFor(style), messageBoxTitle(title), text, layout.buttons, m_parent);
    // Texts may carry disc titles typed by the user: show them as they are, never as markup.
    box.setTextFormat(Qt::PlainText);

    const qsizetype defaultIndex = defaultIndexOf(style);
    // A style may ask for a button the box lacks: the third on a Yes/No box gives index 2 with two
    // entries, so Yes becomes the default.
    box.setDefaultButton(
        defaultIndex < layout.order.size() ? layout.order[defaultIndex] : layout.order.front());
    box.setEscapeButton(layout.escape);

    box.exec();
    if (QAbstractButton* clicked = box.clickedButton())
        return resultOf(box.standardButton(clicked));
    // With no clicked button to ask, the answer is the one Escape gives, such as kIdNo on a Yes/No
    // box.
    return resultOf(layout.escape);
}

int ScriptedMessageBoxes::show(const QString& text, int style, const QString& title)
{
    // Recorded before the queue is looked at, so an unexpected box is listed too and is the entry
    // onUnexpected receives. That reference points into m_shown and lasts only until the vector
    // next changes.
    m_shown.push_back({ text, style, messageBoxTitle(title) });
    if (m_answers.empty()) {
        if (onUnexpected)
            onUnexpected(m_shown.back());
        return kIdCancel;
    }
    const int result = m_answers.front();
    m_answers.pop_front();
    return result;
}

} // namespace vantrak
