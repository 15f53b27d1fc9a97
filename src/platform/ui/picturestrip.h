#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

namespace vantrak {

// Indexed picture cells, like an image list: the time-mode pictures ERButt, the scan buttons'
// FFButt, the standby lamp C. Cells are icons (SVG where possible) so they stay crisp at any
// screen scale.
class PictureStrip final {
public:
    PictureStrip() = default;
    explicit PictureStrip(std::vector<QIcon> cells)
        : m_cells(std::move(cells))
    {
    }
    // Loads resource files, for example ":/pictures/ffbutt-%1.svg" with %1 = 0..count-1.
    static PictureStrip fromPattern(const QString& pattern, int count);

    int count() const { return static_cast<int>(m_cells.size()); }
    QIcon cell(int index) const;

private:
    std::vector<QIcon> m_cells;
};

// A control that shows one cell of a strip, stretched over the control, and reports clicks,
// presses and releases of the left button. A double click reports pressed, released, clicked,
// doubleClicked, released: the second press is the double click and makes no click.
// Made reachable by keyboard (setKeyboardReachable), it takes Tab focus, shows a focus ring,
// and Space or Enter act as the left button: held down, the press lasts until the key is let go.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent = nullptr);

    void setStrip(PictureStrip strip);
    // Writes only when the cell changes.
    void setPicture(int index);
    int picture() const { return m_index; }
    void setKeyboardReachable(bool reachable);

signals:
    void clicked();
    void doubleClicked();
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Has the cell shown drawn ahead, at the control's size (see PrepareSvgIcon).
    void prepareCell();

    PictureStrip m_strip;
    int m_index = -1;
    bool m_clickPending = false; // a press began here and no double click took it
};

} // namespace vantrak
