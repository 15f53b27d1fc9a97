#pragma once

#include <QComboBox>
#include <QListWidget>

namespace vantrak {

// The three lists of the CD Controller Selection dialog, after the drive, directory and file
// lists of the desktop the player came from.

// The mounted file systems.
class DriveList final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The selected drive's mount point.
    QString drive() const;
    // Selects a listed drive (as a user would, so driveChanged follows); false when it is not
    // listed.
    bool setDrive(const QString& root);
    // Shows the drive that holds a path, without a change of drive following.
    void showDriveOf(const QString& path);

signals:
    void driveChanged(const QString& root);
};

// A directory with the folders above it and the folders in it. Double-clicking a folder (or
// Enter) opens it.
class DirectoryList final : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // False, and nothing changes, when the directory does not exist.
    bool setPath(const QString& path);

signals:
    void pathChanged(const QString& path);

private:
    void addFolder(const QString& name, const QString& path, int depth, bool open);

    QString m_path;
};

// The programs of a directory.
class FileList final : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    QStringList entries() const;
    // The selected program's file name; empty when none is selected.
    QString fileName() const;

signals:
    // A program was chosen: clicked, or selected with the keys.
    void fileClicked(const QString& fileName);

private:
    QString m_path;
    bool m_filling = false;
};

} // namespace vantrak
