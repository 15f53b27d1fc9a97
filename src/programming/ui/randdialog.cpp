/*
 * Asks whether random tracks may repeat and how many are wanted. The constructor creates the
 * controls, connects their signals and only then loads the defaults, so the handlers already react
 * while the defaults are being set. OK and Cancel store an outcome before closing the dialog with
 * done(), and the caller reads it afterwards through outcome(). Limits, questions and results come
 * from the criteria functions; the dialog shows them and passes on the answers.
 */
#include "programming/ui/randdialog.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantrak {

RandDialog::RandDialog(
    const RandLoad& load, MessageBoxes& boxes, BusyPointer& pointer, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_boxes(boxes)
    , m_pointer(pointer)
{
    nameControl(this, "Rand");
    setWindowTitle(QString::fromLatin1(kRandTitle));
    createControls();
    Form_Load(load, mainWindow);
}

void RandDialog::createControls()
{
    Dups = nameControl(new QRadioButton("&Allow Duplicate Tracks", this), "Dups");
    Unique = nameControl(new QRadioButton("&Unique Tracks with NO Duplicates", this), "Unique");
    Desc = nameControl(new QLabel(this), "Desc");
    Desc->setWordWrap(true);
    MaxCnt = nameControl(new QLineEdit(this), "MaxCnt");
    MaxCnt->setAccessibleName("Number of random tracks");
    OK = nameControl(new QPushButton("&OK", this), "OK");
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");
    Help = nameControl(new QPushButton("&Help", this), "Help");
    OK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addWidget(Help);
    auto* count = new QHBoxLayout;
    count->addWidget(Desc, 1);
    count->addWidget(MaxCnt);
    MaxCnt->setMaximumWidth(MaxCnt->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    // Word wrap is on, so two thirds of the caption's width is enough: the rest moves to a further
    // line.
    Desc->setMinimumWidth(Desc->fontMetrics().horizontalAdvance(toQString(kDescCaption)) * 2 / 3);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Dups);
    column->addWidget(Unique);
    column->addLayout(count);
    column->addLayout(buttons);
    // The count box comes and goes; the dialog keeps its size.
    QSizePolicy keep = MaxCnt->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    MaxCnt->setSizePolicy(keep);

    // An option reacts when it becomes selected, however that happens: a click, the arrow
    // keys, its access key, or the accessibility toggle, which clicks nothing.
    connect(Dups, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            Dups_Click();
    });
    connect(Unique, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            Unique_Click();
    });
    // textChanged also fires when code sets the text, so the default count goes through the limit
    // check too.
    connect(MaxCnt, &QLineEdit::textChanged, this, [this] { MaxCnt_Change(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(Help, &QPushButton::clicked, this, [this] { Help_Click(); });
    // QLabel has no clicked signal, so eventFilter picks up the mouse release instead.
    Desc->installEventFilter(this);
    new SelectAllOnFocus(MaxCnt);
}

void RandDialog::Form_Load(const RandLoad& load, QWidget* mainWindow)
{
    Desc->setText(toQString(kDescCaption));
    adjustSize();
    centreOnWindow(*this, mainWindow);
    const CriteriaDefaults defaults
        = LoadCriteriaDefaults(load.randomTracksCount, load.trackListCount);
    // The count is set before Dups_Click so that its selectAll covers the text. Checking the
    // option then runs the same handler again through toggled, which only repeats the showing,
    // selecting and focusing.
    if (defaults.dups) {
        MaxCnt->setText(toQString(defaults.maxCnt));
        Dups_Click();
        Dups->setChecked(true);
    } else {
        Unique_Click();
        Unique->setChecked(true);
        MaxCnt->setText(toQString(defaults.maxCnt));
    }
    m_pointer.setBusy(false);
}

void RandDialog::Dups_Click()
{
    // Shown first, because a hidden widget cannot take the focus.
    MaxCnt->show();
    MaxCnt->selectAll();
    // The selected count is meant to be typed over, so the typing has to land in it.
    MaxCnt->setFocus();
}

void RandDialog::Unique_Click()
{
    // The count keeps its text while hidden, and OK_Click still passes it on.
    MaxCnt->hide();
}

void RandDialog::Desc_Click()
{
    // Called directly because setChecked emits no toggled signal when Dups is already checked.
    Dups_Click();
    Dups->setChecked(true);
}

void RandDialog::MaxCnt_Change()
{
    const auto refusal = MaxCntLimitMessage(toU16(MaxCnt->text()));
    if (!refusal)
        return;
    showMessage(m_boxes, *refusal);
    // Setting the text emits textChanged and runs this handler again from inside setText.
    // kMaxCountText must therefore pass the limit check itself, or the message would come up
    // twice.
    MaxCnt->setText(toQString(kMaxCountText));
    MaxCnt->selectAll();
}

void RandDialog::OK_Click()
{
    const std::u16string maxCnt = toU16(MaxCnt->text());
    const CriteriaOkInputs inputs {
        Unique->isChecked(),
        m_opening.RandomFromSelected,
        m_opening.selectedCount,
        m_opening.discTracks,
        maxCnt,
    };
    // When there is no question to ask, the outcome is worked out as if the user had answered OK.
    int answer = kIdOk;
    if (const auto question = CriteriaOkQuestion(inputs))
        answer = showMessage(m_boxes, *question);
    m_outcome = CriteriaOkOutcome(inputs, answer);
    // Without hide the dialog stays open with its inputs as they are, and the user can correct
    // them or cancel.
    if (!m_outcome.hide)
        return;
    done(m_outcome.result == kCriteriaCancelled ? QDialog::Rejected : QDialog::Accepted);
}

void RandDialog::Cancel_Click()
{
    // Overwrites what an earlier OK may have left, since the dialog can be kept between showings.
    m_outcome = CriteriaCancelOutcome();
    done(QDialog::Rejected);
}

void RandDialog::Help_Click()
{
    // The Help button is F1 pressed in the dialog.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Called directly, not posted, so the event on the stack is still alive while it is handled.
    keyPressEvent(&press);
}

void RandDialog::reject()
{
    // done() does not call reject(), so this cannot recurse.
    Cancel_Click();
}

void RandDialog::keyPressEvent(QKeyEvent* event)
{
    // Only a plain F1 counts; other keys go on to QDialog, which handles Escape and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool RandDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Desc && event->type() == QEvent::MouseButtonRelease) {
        Desc_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vantrak
