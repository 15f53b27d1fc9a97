/*
 * Fills the drive, folder and program lists of the controller dialog and reports choices in them
 * as signals. DriveList and DirectoryList keep the real path as item data beside the displayed
 * text, and lookups use that data. Signals are held back where nothing was chosen: when a drive is
 * merely shown, when the same folder is opened again, and while FileList is being refilled.
 */
#include "shell/ui/controllerlists.h"

#include "shell/controllerfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace vantrak {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentSpaces = 2;

} // namespace

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    for (const ControllerDrive& drive : mountedDrives())
        addItem(drive.text(), drive.root);
    // activated comes only from the user, not from setCurrentIndex, so setDrive emits driveChanged
    // itself and showDriveOf stays silent.
    connect(this, &QComboBox::activated, this,
        [this](int index) { emit driveChanged(itemData(index).toString()); });
}

QString DriveList::drive() const
{
    return currentData().toString();
}

bool DriveList::setDrive(const QString& root)
{
    const int index = findData(root);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    emit driveChanged(root);
    return true;
}

void DriveList::showDriveOf(const QString& path)
{
    const int index = findData(driveOf(path));
    if (index >= 0)
        setCurrentIndex(index);
}

DirectoryList::DirectoryList(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

// The indent is for display only: depth 2 puts four spaces before the name.
void DirectoryList::addFolder(const QString& name, const QString& path, int depth, bool open)
{
    const QStyle* style = QApplication::style();
    auto* item = new QListWidgetItem(
        style->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
        QString(depth * kIndentSpaces, QLatin1Char(' ')) + name, this);
    item->setData(kPathRole, path);
}

bool DirectoryList::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());

    clear();
    // The folders from the root down to this one, open; then the folders in it.
    QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For "/usr/bin" the rows are "/", "usr" and "bin" at depths 0 to 2, and the children follow
    // at depth 3; for "/" there are no parts and the children start at depth 1.
    QString current = QStringLiteral("/");
    addFolder(current, current, 0, true);
    int depth = 1;
    for (const QString& part : parts) {
        current = QDir(current).filePath(part);
        addFolder(part, current, depth++, true);
    }
    // The opened folder is the last row only until its children are added.
    setCurrentRow(count() - 1);
    const QStringList children
        = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        addFolder(child, QDir(clean).filePath(child), depth, false);

    // Opening the same folder again rereads the rows but emits nothing. m_path is set before the
    // signal, so receivers calling path() get the new folder.
    const bool changed = clean != m_path;
    m_path = clean;
    if (changed)
        emit pathChanged(m_path);
    return true;
}

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!m_filling && !text.isEmpty())
            emit fileClicked(text);
    });
    // A click on the program already chosen chooses it again.
    connect(this, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
}

void FileList::setPath(const QString& path)
{
    m_path = path;
    // Clearing and refilling can change the current row, which must not be reported as a choice.
    m_filling = true;
    clear();
    addItems(executablesIn(path));
    setCurrentRow(-1);
    m_filling = false;
}

QStringList FileList::entries() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.push_back(item(i)->text());
    return names;
}

QString FileList::fileName() const
{
    const QListWidgetItem* item = currentItem();
    // A row can be current without being selected, so both are tested.
    return item && item->isSelected() ? item->text() : QString();
}

} // namespace vantrak
