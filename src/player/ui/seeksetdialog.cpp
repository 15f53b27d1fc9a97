/*
 * Explains the seek burst correction and asks whether it should be on or off. The present state
 * comes in through the constructor and is shown in the window title; it does not preselect an
 * answer. Each button stores its answer in m_chosen and then closes the dialog, and the caller
 * reads chosen() afterwards, where an empty value means that the setting stays as it is.
 */
#include "player/ui/seeksetdialog.h"

#include "platform/ui/controlname.h"
#include "platform/ui/dialogplacement.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrak {

// A constant pointer at namespace scope is private to its file by default; the extern declaration
// in the header makes it visible elsewhere. The pieces join without a gap, so each one carries its
// own trailing space. The text is read as Latin-1 below, so keep it to those characters.
const char* const kSeekBurstExplanation
    = "The exact operation of a CD-ROM drive depends largely upon the driver written by the "
      "drive manufacturer.  Some drives move the heads more freely than others.  It is for this "
      "reason that this setting has been added to the Vantrak 2.0!  By default, this setting is "
      "turned off.  If you find that when the player is paused, and you change the position of "
      "the player by clicking in the position locator, if the needle does not jump to the "
      "position where you clicked, your CD-ROM drive implements the 'seek' command differently "
      "than others.  In this case, click on the 'Set Burst On' button.  The 'Seek Burst' menu "
      "item will then become checked, and Vantrak 2.0 will correct this inconsistency!  "
      "Otherwise, click on the 'Set Burst Off' button, which will uncheck the 'Seek Burst' menu "
      "item, and not make any corrections to your drive's operation!";

namespace {

// Wide enough for the explanation to read as a short page, not a column.
constexpr int kTextColumns = 60;
constexpr int kTextLines = 12;

} // namespace

SeekSet::SeekSet(bool seekBurstChecked, QWidget* parent)
    : QDialog(parent)
    , Text1(nameControl(new QPlainTextEdit(this), "Text1"))
    , BurstOn(nameControl(new QPushButton(QStringLiteral("Set Burst &On"), this), "BurstOn"))
    , BurstOff(nameControl(new QPushButton(QStringLiteral("Set Burst O&ff"), this), "BurstOff"))
    , Cancel(nameControl(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel"))
{
    nameControl(this, "SeekSet");
    setWindowTitle(QStringLiteral("Seek Burst Setting"));

    Text1->setReadOnly(true);
    Text1->setPlainText(QLatin1String(kSeekBurstExplanation));
    Text1->setAccessibleName(QStringLiteral("Seek burst explanation"));
    const QFontMetrics metrics(Text1->font());
    // Measured in the field's own font, so the page grows with it: characters averaging 7 pixels
    // and lines of 16 give at least 420 by 192. It is a minimum, and the layout may make the field
    // larger.
    Text1->setMinimumSize(
        metrics.averageCharWidth() * kTextColumns, metrics.lineSpacing() * kTextLines);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BurstOn);
    buttons->addWidget(BurstOff);
    buttons->addStretch();
    buttons->addWidget(Cancel);
    layout->addLayout(buttons);

    connect(BurstOn, &QPushButton::clicked, this, &SeekSet::BurstOn_Click);
    connect(BurstOff, &QPushButton::clicked, this, &SeekSet::BurstOff_Click);
    connect(Cancel, &QPushButton::clicked, this, &SeekSet::Cancel_Click);

    CentreOverParent(*this);
    // Replaces the general title set above, so the title bar tells the user the state before a
    // button is pressed.
    setWindowTitle(seekBurstChecked ? QStringLiteral("SEEK BURST IS PRESENTLY SET ON!")
                                    : QStringLiteral("SEEK BURST IS PRESENTLY SET OFF!"));
}

void SeekSet::BurstOn_Click()
{
    m_chosen = true;
    accept();
}

void SeekSet::BurstOff_Click()
{
    m_chosen = false;
    accept();
}

void SeekSet::Cancel_Click()
{
    // An empty result differs from false: false switches the correction off, while empty leaves it
    // alone.
    m_chosen.reset();
    reject();
}

} // namespace vantrak
