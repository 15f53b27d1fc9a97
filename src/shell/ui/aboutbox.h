#pragma once

#include "shell/aboutanimation.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

class QLabel;
class QPushButton;
class QTimer;

namespace vantrak {

class DrawingSurface;
class PictureControl;
struct Services;

// The About box: the program's name and icon; a click on the icon sets the credits bouncing.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(Services& services, QWidget* mainWindow);
    ~AboutBox() override;

    // The box's place over the player window, in twips: the main window's frame and the size
    // of its client area.
    static QPoint positionOver(const QRect& mainFrame, const QSize& mainClient);

    void Picture1_Click();
    void Thanks_Click();
    void OK_Click();
    // The box's timer: every tick due by the clock.
    void Timer1_Timer();

    const AboutAnimation& animation() const { return m_animation; }
    // Which picture Picture3 shows: 0 for p1, 1 for p2.
    int picture3() const;

    QLabel* Version;
    PictureControl* Picture1;
    DrawingSurface* Thanks;
    PictureControl* Picture3;
    PictureControl* star2;
    PictureControl* em1;
    QPushButton* OK;
    QTimer* Timer1;

private:
    void showTick(const AboutAnimation::Tick& tick);
    void drawHeader(int color);
    void flash(AboutAnimation::Tick::Flash flash);
    void drawCredits(const CreditGroup& group);
    void follow();
    void armTimer();

    Services& m_services;
    AboutAnimation m_animation;
};

// The click handler of DoAbout ("&About Vantrak..."): the About box, shown modally and made
// afresh each time.
void DoAbout_Click(Services& services, QWidget* mainWindow);

} // namespace vantrak
