#pragma once

#include "shell/ui/controller.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrak {

class DirectoryList;
class DriveList;
class FileList;

// Size of CONTROL, in twips.
constexpr int kControlWidth = 6210;
constexpr int kControlHeight = 2295;

// The CD Controller Selection dialog: the user picks the controller program from the lists
// (or types its path), then starts it ("&Load App") or starts it once to learn its window
// and keeps the choice ("Load and &Save").
class ControllerDialog final : public QDialog {
    Q_OBJECT
public:
    // searchPath is where a mixer is looked for when no controller is set yet (PATH).
    ControllerDialog(ControllerServices& services, ControllerResult& result, QWidget* mainWindow,
        const QString& searchPath);

    // The dialog's place over the player window, all in twips: the main window's frame and
    // the size of its client area.
    static QPoint positionOver(const QRect& mainFrame, const QSize& mainClient);

    void OK_Click();
    void Save_Click();
    void Cancel_Click();

    QLabel* Caption;
    QLineEdit* AppName;
    QPushButton* OK;
    FileList* Files;
    DriveList* Drives;
    DirectoryList* Dirs;
    QPushButton* Save;
    QPushButton* Cancel;

private:
    void Form_Load(const QString& searchPath);
    bool offerMixer(const QString& searchPath);
    // The program the selected file names; empty when no file is selected.
    QString selectedProgram() const;
    WindowId waitForProgramWindow(WindowId before);

    ControllerServices& m_services;
    ControllerResult& m_result;
};

} // namespace vantrak
