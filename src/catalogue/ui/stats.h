#pragma once

#include "catalogue/statstexts.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vantrak {

class BusyPointer;

// The stats window STATS: what the main window knew of the disc and of the player's settings
// when it opened. Nothing in it can be changed. Created for one opening.
class STATS final : public QDialog {
    Q_OBJECT
public:
    STATS(const StatsTexts& texts, BusyPointer& pointer, QWidget* mainWindow = nullptr);

    void OK_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lab1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;

    QLabel* Title = nullptr;
    QLabel* Artist = nullptr;
    QLabel* RLabel = nullptr;
    QLabel* Category = nullptr;
    QLabel* TotalTracks = nullptr;
    QLabel* TotalTime = nullptr;
    QLabel* TotalSelected = nullptr;
    QLabel* RandomTracks = nullptr;
    QLabel* Elapsed = nullptr;
    QLabel* SM = nullptr;
    QLabel* Sensi = nullptr;
    QLabel* SBurst = nullptr;
    QLabel* AutoClose = nullptr;
    QLabel* scanlock = nullptr;

    // The disc's identifiers, selectable for copying.
    QLabel* LabelDiscId = nullptr;
    QLabel* MusicBrainzId = nullptr;
    QLabel* LabelFreedbId = nullptr;
    QLabel* FreedbId = nullptr;

    QPushButton* OK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void Form_Load(const StatsTexts& texts, QWidget* mainWindow);

    BusyPointer& m_pointer;
    QWidget* m_mainWindow = nullptr;
    bool m_placed = false;
};

} // namespace vantrak
