/*
 * Lets the user pick the length of a scan step from three presets or type it in seconds. The
 * constructor builds the controls, connects them and then selects the option matching the given
 * interval, so the same handlers that answer the user also set up the first view. Selecting an
 * option only shows or hides the typed field; the interval is worked out when OK is pressed and
 * kept in m_chosen for the caller to read after the dialog closes.
 */
#include "player/ui/scandialog.h"

#include "platform/ui/controlname.h"
#include "platform/ui/dialogplacement.h"
#include "player/scaninterval.h"
#include "shell/ui/helpkeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrak {

namespace {

} // namespace

Scan::Scan(std::int32_t intervalMs, QWidget* parent)
    : QDialog(parent)
    , One(nameControl(new QRadioButton(QStringLiteral("Approx. 5 Seconds"), this), "One"))
    , Three(nameControl(new QRadioButton(QStringLiteral("Approx. 10 Seconds"), this), "Three"))
    , Five(nameControl(new QRadioButton(QStringLiteral("Approx. 15 Seconds"), this), "Five"))
    , Other(nameControl(new QRadioButton(QStringLiteral("Other Interval"), this), "Other"))
    , Label1(nameControl(new QLabel(QStringLiteral("Approx. Secs:"), this), "Label1"))
    , OtherTime(nameControl(new QLineEdit(this), "OtherTime"))
    , OK(nameControl(new QPushButton(QStringLiteral("&OK"), this), "OK"))
    , Cancel(nameControl(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel"))
    , Help(nameControl(new QPushButton(QStringLiteral("&Help"), this), "Help"))
{
    nameControl(this, "Scan");
    setWindowTitle(QStringLiteral("Scan Lock Interval"));
    Label1->setBuddy(OtherTime);
    OK->setDefault(true);
    // The dialog watches the field's events to learn when it gains focus, which spares a QLineEdit
    // subclass.
    OtherTime->installEventFilter(this);

    // The four options have the dialog as their common parent, also when laid out in different
    // rows, and Qt makes radio buttons of one parent exclude each other. No button group is
    // needed.
    auto* other = new QHBoxLayout;
    other->addWidget(Other);
    other->addWidget(Label1);
    other->addWidget(OtherTime);
    auto* options = new QVBoxLayout;
    options->addWidget(One);
    options->addWidget(Three);
    options->addWidget(Five);
    options->addLayout(other);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addWidget(Help);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);

    // An option reacts when it becomes selected, however that happens: a click, the arrow
    // keys, its access key, or the accessibility toggle, which clicks nothing.
    const auto onChosen = [this](QRadioButton* option, void (Scan::*handler)()) {
        // The signal also fires for the option being left, with checked false. Reacting to that as
        // well could show the typed field just as the user moves away from it.
        connect(option, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    // Connected before the first option is checked below, so that the initial selection runs its
    // handler too.
    onChosen(One, &Scan::One_Click);
    onChosen(Three, &Scan::Three_Click);
    onChosen(Five, &Scan::Five_Click);
    onChosen(Other, &Scan::Other_Click);
    connect(OK, &QPushButton::clicked, this, &Scan::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &Scan::Cancel_Click);
    connect(Help, &QPushButton::clicked, this, &Scan::Help_Click);

    OtherTime->setText(OtherTimeText(intervalMs));
    switch (ScanIntervalOptionOf(intervalMs)) {
    case ScanIntervalOption::One:
        One->setChecked(true);
        break;
    case ScanIntervalOption::Three:
        Three->setChecked(true);
        break;
    case ScanIntervalOption::Five:
        Five->setChecked(true);
        break;
    case ScanIntervalOption::Other:
        Other->setChecked(true);
        break;
    }
    // Settles the field's visibility from the final selection, whether or not checking the option
    // sent a signal.
    showOtherTime(Other->isChecked());
    CentreOverParent(*this);
}

void Scan::showOtherTime(bool visible)
{
    // Label and field appear and vanish together. Hiding keeps the typed text, so it is there
    // again when the user returns to Other.
    OtherTime->setVisible(visible);
    Label1->setVisible(visible);
}

void Scan::One_Click()
{
    showOtherTime(false);
}

void Scan::Three_Click()
{
    showOtherTime(false);
}

void Scan::Five_Click()
{
    showOtherTime(false);
}

void Scan::Other_Click()
{
    showOtherTime(true);
}

void Scan::OtherTime_GotFocus()
{
    // After the click that gave the focus has placed the cursor, or it would undo this.
    QTimer::singleShot(0, OtherTime, &QLineEdit::selectAll);
}

bool Scan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OtherTime && event->type() == QEvent::FocusIn)
        OtherTime_GotFocus();
    // The focus event is passed on, not swallowed, so the field still handles it in the usual way.
    return QDialog::eventFilter(watched, event);
}

void Scan::OK_Click()
{
    // The checked option decides, so text left in the hidden field has no effect on a preset. The
    // result is stored before accept() closes the dialog.
    if (One->isChecked())
        m_chosen = PresetScanInterval(ScanIntervalOption::One);
    else if (Three->isChecked())
        m_chosen = PresetScanInterval(ScanIntervalOption::Three);
    else if (Five->isChecked())
        m_chosen = PresetScanInterval(ScanIntervalOption::Five);
    else
        m_chosen = ScanIntervalFromOtherTime(OtherTime->text());
    accept();
}

void Scan::Cancel_Click()
{
    // Cancel leaves no result. Escape goes straight to QDialog's reject and ends the same way,
    // since nothing but OK fills m_chosen.
    m_chosen.reset();
    reject();
}

void Scan::Help_Click()
{
    pressF1(*this);
}

} // namespace vantrak
