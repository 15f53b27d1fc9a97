/*
 * Builds the tape-length box in code and turns the checked radio button into an optional length.
 * The constructor creates the controls before Form_Load fills them, because that step checks a
 * button and sets the heading. OK and Cancel both settle m_chosen before done() ends the dialog,
 * so the caller can read the choice after the dialog has closed.
 */
#include "programming/ui/tapesdialog.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantrak {

TapesDialog::TapesDialog(std::optional<TapeLength> current, SelectionOption option,
    long totalSeconds, BusyPointer& pointer, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_pointer(pointer)
{
    nameControl(this, "Tapes");
    setWindowTitle(toQString(kTapesTitle));
    createControls();
    Form_Load(current, option, totalSeconds, mainWindow);
}

void TapesDialog::createControls()
{
    Heading = nameControl(new QLabel(this), "Heading");
    Heading->setTextFormat(Qt::PlainText);
    // Radio buttons under one parent exclude each other by default, so at most one of the three is
    // checked and no button group is needed.
    Thirty = nameControl(new QRadioButton("&30 Minutes", this), "Thirty");
    FortyFive = nameControl(new QRadioButton("&45 Minutes", this), "FortyFive");
    Sixty = nameControl(new QRadioButton("&60 Minutes", this), "Sixty");
    OK = nameControl(new QPushButton("&OK", this), "OK");
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");
    OK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Heading);
    column->addWidget(Thirty);
    column->addWidget(FortyFive);
    column->addWidget(Sixty);
    column->addLayout(buttons);

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Escape and the window's close button leave the length as it was.
    connect(this, &QDialog::rejected, this, [this] { m_chosen.reset(); });
}

void TapesDialog::Form_Load(std::optional<TapeLength> current, SelectionOption option,
    long totalSeconds, QWidget* mainWindow)
{
    if (current)
        optionFor(*current)->setChecked(true);
    Heading->setText(toQString(TapeHeading(option, totalSeconds)));
    // The size is fitted once the heading has its text, and centring follows because it depends on
    // the final size.
    adjustSize();
    centreOnWindow(*this, mainWindow);
    // Ends the busy pointer that TapeLength_Click set before it built this dialog.
    m_pointer.setBusy(false);
}

QRadioButton* TapesDialog::optionFor(TapeLength length) const
{
    switch (length) {
    case TapeLength::Thirty:
        return Thirty;
    case TapeLength::FortyFive:
        return FortyFive;
    case TapeLength::Sixty:
        break;
    }
    return Sixty;
}

void TapesDialog::OK_Click()
{
    // Cleared first, so pressing OK with nothing checked reports no length. With 45 minutes
    // checked, the loop passes over Thirty and stores FortyFive.
    m_chosen.reset();
    for (const TapeLength length :
        { TapeLength::Thirty, TapeLength::FortyFive, TapeLength::Sixty }) {
        if (optionFor(length)->isChecked())
            m_chosen = length;
    }
    done(QDialog::Accepted);
}

void TapesDialog::Cancel_Click()
{
    m_chosen.reset();
    // done() with Rejected also emits rejected(), so the handler connected in createControls
    // clears the choice once more, without effect.
    done(QDialog::Rejected);
}

} // namespace vantrak
