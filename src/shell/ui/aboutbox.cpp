/*
 * Shows the About dialog and carries the state of an AboutAnimation over to its widgets. A
 * single-shot timer is armed for the animation's next tick; when it fires, the due ticks are drawn
 * in order, follow() copies the panel's and the OK button's places to the widgets, and the timer
 * is armed again. A click on the icon starts the bouncing and a click on the panel stops it, while
 * the timer keeps running in both states. Places are reckoned in twips and become pixels only when
 * a widget is moved or sized.
 */
#include "shell/ui/aboutbox.h"

#include "platform/clock.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/colors.h"
#include "platform/ui/controlname.h"
#include "platform/ui/dialogrunner.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/services.h"
#include "platform/ui/svgicon.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace vantrak {

namespace {

// In twips; positionOver adds it to the top of the box.
constexpr int kPlacementDrop = 30;
// Colours here have blue in the high byte and red in the low one: this one is blue 0x5A, green
// 0x1E, red 0x10.
constexpr std::uint32_t kBoxColor = 0x5A1E10; // a deep blue behind the white name
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
// Twips inside the panel: the credit lines start at 560, 740, 920 and so on.
constexpr int kCreditsLeft = 75;
constexpr int kCreditsFirstLine = 560;
constexpr int kCreditsLineStep = 180;

// The credits panel is a lit plate set into the box: a dark green bezel inside its edge and a
// soft shadow under it, whatever size the animation gives it.
class PlateBezel final : public QFrame {
public:
    explicit PlateBezel(QWidget* plate)
        : QFrame(plate)
    {
        // The bezel covers the whole plate, so without this it would take the clicks meant to stop
        // the animation.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(QStringLiteral(
            "QFrame { background: transparent; border: 2px solid #0a5c14; border-radius: 3px; }"));
        // No layout ties the bezel to the plate, so it watches the plate's resize events and takes
        // on each new size. The first size is set by hand below.
        plate->installEventFilter(this);
        setGeometry(plate->rect());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        // The event is passed on, not swallowed, so the plate still handles its own resize.
        return QFrame::eventFilter(watched, event);
    }
};

void makePlate(QWidget* panel)
{
    // The panel owns both the bezel, as its child, and the effect set below, so neither is deleted
    // by hand.
    new PlateBezel(panel);
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 170));
    panel->setGraphicsEffect(shadow);
}

PictureControl* picture(QWidget* parent, const char* name, std::vector<QIcon> cells, QRect twips)
{
    auto* control = nameControl(new PictureControl(parent), name);
    control->setStrip(PictureStrip(std::move(cells)));
    control->setPicture(0);
    control->setGeometry(twipsToPixels(twips.left(), twips.top(), twips.width(), twips.height()));
    return control;
}

QIcon programIcon()
{
    const QIcon icon = QApplication::windowIcon();
    // The application's own icon comes first; the built-in drawing serves when none is set.
    return icon.isNull() ? SvgIcon(QStringLiteral(":/about/icon.svg")) : icon;
}

QFont arial(double points, bool bold, bool italic)
{
    QFont font = fontByFaceName(QStringLiteral("Arial"), points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QPoint AboutBox::positionOver(const QRect& mainFrame, const QSize& mainClient)
{
    // Half the difference in width is the side border: a frame of 6120 around a client area of
    // 6000 gives 60. The top adds that border, the whole difference in height and the drop, so a
    // frame at 500 that is 500 taller than its client area gives 500 + 60 + 500 + 30 = 1090.
    const int border = (mainFrame.width() - mainClient.width()) / 2;
    const int left = mainFrame.left() + border + (mainClient.width() - kAboutWidth) / 2;
    const int top
        = mainFrame.top() + border + (mainFrame.height() - mainClient.height()) + kPlacementDrop;
    return { left, top };
}

AboutBox::AboutBox(Services& services, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_services(services)
    , m_animation(services.clock, services.random)
{
    nameControl(this, "ABOUT");
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(twipsToPixels(kAboutWidth), twipsToPixels(kAboutHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBoxColor));
    setPalette(palette);

    Version = nameControl(new QLabel(QStringLiteral("Vantrak v 2.0"), this), "Version");
    Version->setFont(arial(12, false, false));
    QPalette white = Version->palette();
    white.setColor(QPalette::WindowText, colorFromBgr(kWhite));
    Version->setPalette(white);
    Version->move(twipsToPixels(1925), twipsToPixels(135));
    Version->adjustSize();

    Picture1 = picture(this, "Picture1", { programIcon() }, { 480, 600, 960, 960 });
    Picture1->setAccessibleName(QStringLiteral("Vantrak"));
    Picture3 = picture(this, "Picture3",
        { SvgIcon(QStringLiteral(":/about/p1.svg")), SvgIcon(QStringLiteral(":/about/p2.svg")) },
        { 5880, 420, 1200, 1200 });
    Picture3->setAccessibleName(QStringLiteral("Magic hat"));
    star2 = picture(
        this, "star2", { SvgIcon(QStringLiteral(":/about/star2.svg")) }, { 5760, 300, 600, 600 });
    em1 = picture(
        this, "em1", { SvgIcon(QStringLiteral(":/about/em1.svg")) }, { 6600, 300, 600, 600 });
    // Both overlap the upper corners of Picture3 and appear only for moments, in flash().
    star2->hide();
    em1->hide();

    Thanks = nameControl(new DrawingSurface(this), "Thanks");
    Thanks->setAccessibleName(QStringLiteral("Credits"));
    Thanks->setBackColor(kGreen);
    makePlate(Thanks);
    Thanks->hide();

    OK = nameControl(new QPushButton(QStringLiteral("&OK"), this), "OK");
    OK->setGeometry(twipsToPixels(kAboutOkLeft, kAboutOkTop, 1020, 480));
    OK->setDefault(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot because the wait is worked out anew for each tick.
    Timer1->setSingleShot(true);

    connect(Picture1, &PictureControl::clicked, this, &AboutBox::Picture1_Click);
    connect(Thanks, &DrawingSurface::clicked, this, &AboutBox::Thanks_Click);
    connect(OK, &QPushButton::clicked, this, &AboutBox::OK_Click);
    connect(Timer1, &QTimer::timeout, this, &AboutBox::Timer1_Timer);

    if (mainWindow) {
        // size() leaves out the window frame and frameGeometry() includes it; positionOver needs
        // both to find the borders.
        const QPoint at = positionOver(
            pixelsToTwips(mainWindow->frameGeometry()), pixelsToTwips(mainWindow->size()));
        move(twipsToPixels(at.x()), twipsToPixels(at.y()));
    }
    // Puts the widgets in their starting places before the first tick.
    follow();
    armTimer();
}

AboutBox::~AboutBox() = default;

int AboutBox::picture3() const
{
    return Picture3->picture();
}

void AboutBox::Picture1_Click()
{
    if (m_animation.bouncing())
        return;
    // Started before follow() runs below, since follow() shows the panel only while the animation
    // is bouncing.
    m_animation.start();
    Picture1->hide();
    Picture1->setEnabled(false);
    // Wipes what an earlier run left. The header is drawn plain red here and stays so until a tick
    // brings a header colour.
    Thanks->clear();
    Thanks->setDrawFont(arial(11, false, true));
    Thanks->print(60, 100, QStringLiteral("MAGIC by:"), kRed);
    Thanks->setDrawFont(arial(8, false, true));
    Thanks->setForeColor(kWhite);
    follow();
}

void AboutBox::Thanks_Click()
{
    m_animation.stop();
    // Hides the panel and brings the icon back at once instead of at the next tick.
    follow();
}

void AboutBox::OK_Click()
{
    // The box may close before a tick with a header colour has ended the busy pointer, so it is
    // ended here too.
    m_services.pointer.setBusy(false);
    accept();
}

void AboutBox::Timer1_Timer()
{
    // A late timer can find several ticks due; each is played in turn, so no header or credit
    // change is skipped.
    for (const AboutAnimation::Tick& tick : m_animation.poll())
        showTick(tick);
    // showTick leaves a stopped tick without touching the widgets, so they are brought up to date
    // here.
    follow();
    armTimer();
}

void AboutBox::armTimer()
{
    const std::int64_t wait = m_animation.nextTickAt() - m_services.clock.nowMs();
    // A tick already due gives a negative wait, which becomes 0: due at 5000 with the clock at
    // 5012 means -12, and the timer fires as soon as the event loop runs.
    Timer1->start(static_cast<int>(std::max<std::int64_t>(wait, 0)));
}

void AboutBox::follow()
{
    // The widgets take the animation's state: panel and icon, and where OK has walked to.
    const PanelRect& panel = m_animation.panel();
    Thanks->setGeometry(twipsToPixels(panel.left, panel.top, panel.width, panel.height));
    Thanks->setVisible(m_animation.bouncing());
    // Keeps the panel in front of the pictures and the OK button as it moves across them.
    Thanks->raise();
    Picture1->setVisible(!m_animation.bouncing());
    Picture1->setEnabled(!m_animation.bouncing());
    OK->move(twipsToPixels(m_animation.okLeft()), twipsToPixels(m_animation.okTop()));
}

void AboutBox::showTick(const AboutAnimation::Tick& tick)
{
    if (tick.stopped)
        return;
    // The panel takes its new size first, because drawCredits fills by the panel's current width
    // and height.
    follow();
    if (tick.headerColor)
        drawHeader(*tick.headerColor);
    flash(tick.flash);
    if (tick.headerColor && m_services.pointer.isBusy())
        m_services.pointer.setBusy(false);
    if (tick.credits)
        drawCredits(*tick.credits);
}

void AboutBox::drawHeader(int color)
{
    // Clears only the header strip, down to 400; the credits area starts at 540 and keeps its
    // text.
    Thanks->fill(0, 0, 1800, 400, kGreen);
    Thanks->setDrawFont(arial(11, true, true));
    Thanks->print(60, 100, QStringLiteral("MAGIC by:"), cgaColor(color));
    Thanks->setDrawFont(arial(8, false, true));
    Thanks->setForeColor(kWhite);
}

void AboutBox::flash(AboutAnimation::Tick::Flash flash)
{
    using Flash = AboutAnimation::Tick::Flash;
    if (flash == Flash::None)
        return;
    // Hidden for either kind of flash, so the full sequence below starts without it.
    em1->hide();
    if (flash == Flash::ShowP2) {
        star2->hide();
        Picture3->setPicture(1);
        return;
    }
    // Each step is painted before the next, so the flash is seen.
    const auto step = [](QWidget* widget, bool visible) {
        widget->setVisible(visible);
        widget->repaint();
    };
    Picture3->setPicture(0);
    Picture3->repaint();
    step(star2, true);
    step(em1, true);
    step(star2, false);
    step(em1, false);
    // Needs no repaint() of its own: this is the lasting state, and the next ordinary paint shows
    // it.
    Picture3->setPicture(1);
}

void AboutBox::drawCredits(const CreditGroup& group)
{
    Thanks->setForeColor(kYellow);
    // Clears from 540 downwards, so the old group goes and the header stays.
    Thanks->fill(10, 540, Thanks->widthTwips(), Thanks->heightTwips(), kGreen);
    const auto lines = m_animation.credits();
    // The group's first line decides the slant of the whole group, while bold and blue go to each
    // highlighted line by itself. The group's first index must be a valid line even if its count
    // is 0.
    const bool italic = lines[static_cast<std::size_t>(group.first)].highlighted;
    for (int i = 0; i < group.count; ++i) {
        const CreditLine& line = lines[static_cast<std::size_t>(group.first + i)];
        Thanks->setDrawFont(arial(9, line.highlighted, italic));
        Thanks->print(kCreditsLeft, kCreditsFirstLine + i * kCreditsLineStep,
            QString::fromUtf8(line.text), line.highlighted ? kBlue : kBlack);
    }
}

void DoAbout_Click(Services& services, QWidget* mainWindow)
{
    // The box lives on the stack, so its timer and animation end with this call.
    AboutBox box(services, mainWindow);
    services.dialogs.run(box);
}

} // namespace vantrak
