#include "player/ui/chgtrackdialog.h"

#include "platform/ui/messageboxes.h"
#include "player/gototrack.h"
#include "player/ui/dialogplacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrak {

namespace {

// The dialog opens just below the main window's menu bar, over its readouts.
constexpr double kRightOfMainTwips = 125;
constexpr double kBelowMainTopTwips = 670;

template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleDescription(QLatin1String(name));
    return widget;
}

} // namespace

ChgTrack::ChgTrack(
    int goToTrackNumber, const QString& readOutText, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent)
    , Label1(named(new QLabel(QStringLiteral("Go to the Beginning of Track:"), this), "Label1"))
    , Where(named(new QLineEdit(this), "Where"))
    , OK(named(new QPushButton(QStringLiteral("&OK"), this), "OK"))
    , Cancel(named(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel"))
    , m_readOutText(readOutText)
    , m_boxes(boxes)
{
    setObjectName(QStringLiteral("ChgTrack"));
    setAccessibleDescription(QStringLiteral("ChgTrack"));
    setWindowTitle(QStringLiteral("Change Track"));
    Label1->setBuddy(Where);
    OK->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Where, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(OK, &QPushButton::clicked, this, &ChgTrack::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &ChgTrack::Cancel_Click);

    PlaceFromParent(*this, kRightOfMainTwips, kBelowMainTopTwips);
    showWhere(QString::number(goToTrackNumber));
}

void ChgTrack::showWhere(const QString& text)
{
    Where->setText(text);
    Where->selectAll();
    Where->setFocus();
}

void ChgTrack::OK_Click()
{
    m_track = ChosenTrack(Where->text(), m_readOutText);
    if (!m_track) {
        m_boxes.show(TrackRefusalMessage(m_readOutText), kMbOk | kMbIconCritical);
        showWhere(QStringLiteral("1"));
        return;
    }
    accept();
}

void ChgTrack::Cancel_Click()
{
    m_track.reset();
    reject();
}

} // namespace vantrak
