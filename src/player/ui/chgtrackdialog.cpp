/*
 * Asks for a track number and keeps the answer in m_track. The constructor builds and places the
 * controls and fills in the suggested track. OK_Click checks the text through ChosenTrack and
 * closes the dialog only when a track comes back, while Cancel_Click empties the result. Both the
 * first suggestion and the retry go through showWhere.
 */
#include "player/ui/chgtrackdialog.h"

#include "platform/ui/controlname.h"
#include "platform/ui/dialogplacement.h"
#include "platform/ui/messageboxes.h"
#include "player/gototrack.h"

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

} // namespace

ChgTrack::ChgTrack(
    int goToTrackNumber, const QString& readOutText, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent)
    , Label1(
          nameControl(new QLabel(QStringLiteral("Go to the Beginning of Track:"), this), "Label1"))
    , Where(nameControl(new QLineEdit(this), "Where"))
    , OK(nameControl(new QPushButton(QStringLiteral("&OK"), this), "OK"))
    , Cancel(nameControl(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel"))
    , m_readOutText(readOutText)
    , m_boxes(boxes)
{
    nameControl(this, "ChgTrack");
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
    // With the text selected, the first digit typed replaces the old number.
    Where->selectAll();
    Where->setFocus();
}

void ChgTrack::OK_Click()
{
    m_track = ChosenTrack(Where->text(), m_readOutText);
    // The refused text has already emptied m_track, so no earlier choice survives; the field goes
    // back to 1 for another try.
    if (!m_track) {
        m_boxes.show(TrackRefusalMessage(m_readOutText), kMbOk | kMbIconCritical);
        showWhere(QStringLiteral("1"));
        return;
    }
    accept();
}

void ChgTrack::Cancel_Click()
{
    // Emptied before reject, so a caller reading chosenTrack once the dialog has closed finds
    // nothing.
    m_track.reset();
    reject();
}

} // namespace vantrak
