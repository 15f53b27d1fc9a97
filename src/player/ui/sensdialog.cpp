/*
 * Lets the user tune two intervals with scroll bars and hands the result back as a pair. The
 * constructor builds and wires the controls, then loads the current pair into the bars; the preset
 * buttons go through the same setBars. The bars are the only working copy of the values, and each
 * percentage label is rewritten from its bar. Nothing reaches m_chosen until OK copies the bars
 * into it, so the caller reads chosen() once the dialog has closed.
 */
#include "player/ui/sensdialog.h"

#include "platform/ui/controlname.h"
#include "platform/ui/dialogplacement.h"
#include "shell/ui/helpkeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vantrak {

namespace {

constexpr int kBarMinimumWidth = 320;

// Long intervals at the left end, under "Low", short ones at the right, under "High": the
// bars read as sensitivity, which is what their percentages show.
QScrollBar* intervalBar(
    QWidget* parent, const char* name, const QString& accessibleName, int minimum, int maximum)
{
    auto* bar = nameControl(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(kSensitivitySmallStep);
    bar->setPageStep(kSensitivityLargeStep);
    // Only the drawing is mirrored: value() is still the plain interval in milliseconds, with the
    // minimum at the right end, so no handler has to convert it.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    bar->setMinimumWidth(kBarMinimumWidth);
    bar->setAccessibleName(accessibleName);
    return bar;
}

} // namespace

// Members are initialised in the order the class declares them, and Qt's default tab order follows
// the creation of the widgets. Moving a declaration in the header therefore moves the Tab key's
// path too. Every control has the dialog as parent, which deletes it.
Sens::Sens(SensitivityPair current, QWidget* parent)
    : QDialog(parent)
    , TimingCaption(nameControl(new QLabel(QStringLiteral("Timing:"), this), "TimingCaption"))
    , scroll1(intervalBar(this, "scroll1", QStringLiteral("Timing"), kTimerMinMs, kTimerMaxMs))
    , PC(nameControl(new QLabel(this), "PC"))
    , UpdatingCaption(nameControl(new QLabel(QStringLiteral("Updating:"), this), "UpdatingCaption"))
    , Scroll2(intervalBar(this, "Scroll2", QStringLiteral("Updating"), kUpdateMinMs, kUpdateMaxMs))
    , PC2(nameControl(new QLabel(this), "PC2"))
    , Label1(nameControl(new QLabel(QStringLiteral("Low"), this), "Label1"))
    , Label2(nameControl(new QLabel(QStringLiteral("High"), this), "Label2"))
    , High(nameControl(new QPushButton(QStringLiteral("Default &High Sensitivity"), this), "High"))
    , Medium(nameControl(
          new QPushButton(QStringLiteral("Default &Medium Sensitivity"), this), "Medium"))
    , Low(nameControl(new QPushButton(QStringLiteral("Default &Low Sensitivity"), this), "Low"))
    , Help(nameControl(new QPushButton(QStringLiteral("&Help"), this), "Help"))
    , Cancel(nameControl(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel"))
    , OK(nameControl(new QPushButton(QStringLiteral("&OK"), this), "OK"))
{
    nameControl(this, "Sens");
    setWindowTitle(QLatin1String(kSensitivityFormCaption));
    TimingCaption->setBuddy(scroll1);
    UpdatingCaption->setBuddy(Scroll2);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Enter runs OK unless another button has the focus, since push buttons in a QDialog are
    // auto-default.
    OK->setDefault(true);

    auto* grid = new QGridLayout;
    auto* scale = new QHBoxLayout;
    scale->addWidget(Label1);
    scale->addStretch();
    scale->addWidget(Label2);
    grid->addLayout(scale, 0, 1);
    grid->addWidget(TimingCaption, 1, 0);
    grid->addWidget(scroll1, 1, 1);
    grid->addWidget(PC, 1, 2);
    grid->addWidget(UpdatingCaption, 2, 0);
    grid->addWidget(Scroll2, 2, 1);
    grid->addWidget(PC2, 2, 2);
    // Room for "100%" so the labels do not push the bars about.
    const int percentWidth = PC->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4;
    PC->setMinimumWidth(percentWidth);
    PC2->setMinimumWidth(percentWidth);

    auto* presets = new QHBoxLayout;
    presets->addWidget(High);
    presets->addWidget(Medium);
    presets->addWidget(Low);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Help);
    buttons->addStretch();
    buttons->addWidget(Cancel);
    buttons->addWidget(OK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(presets);
    layout->addLayout(buttons);

    connect(scroll1, &QScrollBar::valueChanged, this, &Sens::scroll1_Change);
    connect(Scroll2, &QScrollBar::valueChanged, this, &Sens::Scroll2_Change);
    connect(High, &QPushButton::clicked, this, &Sens::High_Click);
    connect(Medium, &QPushButton::clicked, this, &Sens::Medium_Click);
    connect(Low, &QPushButton::clicked, this, &Sens::Low_Click);
    connect(Help, &QPushButton::clicked, this, &Sens::Help_Click);
    connect(Cancel, &QPushButton::clicked, this, &Sens::Cancel_Click);
    connect(OK, &QPushButton::clicked, this, &Sens::OK_Click);

    CentreOverParent(*this);
    // The title is built from the pair as passed in, the bars from its clamped copy. For an
    // interval outside its range, pressing OK with the bars untouched returns the nearest end, not
    // the original value.
    setWindowTitle(SensitivityDialogCaption(current));
    setBars(IntoScrollRanges(current));
}

// When a value does change, its handler runs twice, once by the signal and once by the call below.
// That does no harm, as it only writes the same text again.
void Sens::setBars(SensitivityPair pair)
{
    scroll1->setValue(pair.timerMs);
    Scroll2->setValue(pair.updateMs);
    // A bar that already held the value sends no change, so the percentages are set here too.
    scroll1_Change();
    Scroll2_Change();
}

// Takes no argument and asks the bar instead, so setBars can call it directly. Qt stores the new
// value before it emits valueChanged, so value() is already current here.
void Sens::scroll1_Change()
{
    PC->setText(TimerPercentText(scroll1->value()));
}

void Sens::Scroll2_Change()
{
    PC2->setText(UpdatePercentText(Scroll2->value()));
}

// A preset only moves the bars: it still needs OK to count, and Cancel discards it.
void Sens::High_Click()
{
    setBars(SensitivityPairOf(Sensitivity::High));
}

void Sens::Medium_Click()
{
    setBars(SensitivityPairOf(Sensitivity::Medium));
}

void Sens::Low_Click()
{
    setBars(SensitivityPairOf(Sensitivity::Low));
}

void Sens::Help_Click()
{
    pressF1(*this);
}

// The pair is cleared before reject(), because reject() emits the dialog's signals and a slot on
// them may already read chosen().
void Sens::Cancel_Click()
{
    m_chosen.reset();
    reject();
}

// The pair is stored before accept() for the same reason. Both values come from the bars, so they
// lie within the bars' ranges.
void Sens::OK_Click()
{
    m_chosen = SensitivityPair { scroll1->value(), Scroll2->value() };
    accept();
}

} // namespace vantrak
