#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

namespace vantrak {

// A picture box that keeps what is drawn on it (a persistent backing image), addressed in
// twips. Used for the main display Picture6, the position locator and the About panel.
// Every drawing call is also kept in a list since the last clear(), so tests can check what
// was drawn where without reading pixels. The image holds device pixels (twice as many at a
// 200 % scale) and lines are drawn on whole device pixels, so they stay sharp; it grows with
// the control and never shrinks, and it is redrawn from the list when it grows or the scale
// changes, so nothing drawn is lost. Corners are inclusive: a box from (x1, y1) to (x2, y2)
// covers the pixels of both corners.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    struct Op {
        enum class Kind { Clear, Line, Box, Fill, Text };
        Kind kind;
        double x1, y1, x2, y2; // twips; Text uses x1, y1
        std::uint32_t color; // &HBBGGRR; Clear: the back colour
        QString text;
        QFont font; // Text only
    };

    explicit DrawingSurface(QWidget* parent = nullptr);

    // A new back colour wipes what was drawn, as a picture box's does; the same colour again
    // leaves it alone.
    void setBackColor(std::uint32_t bgr);
    std::uint32_t backColor() const { return m_backColor; }
    void setForeColor(std::uint32_t bgr) { m_foreColor = bgr; }
    std::uint32_t foreColor() const { return m_foreColor; }
    void setDrawFont(const QFont& font) { m_font = font; }
    const QFont& drawFont() const { return m_font; }

    // Size in twips.
    double widthTwips() const;
    double heightTwips() const;

    // Fills with the back colour; the op list then holds just this Clear.
    void clear();
    void line(double x1, double y1, double x2, double y2, std::uint32_t bgr);
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, m_foreColor); }
    void box(double x1, double y1, double x2, double y2, std::uint32_t bgr); // outline
    void fill(double x1, double y1, double x2, double y2, std::uint32_t bgr); // filled
    // Text with its top-left corner at (x, y), in the draw font and the fore colour.
    void print(double x, double y, const QString& text);
    void print(double x, double y, const QString& text, std::uint32_t bgr);

    const std::vector<Op>& ops() const { return m_ops; }
    // The backing image at the control's device pixel ratio, brought up to its current size
    // (a control not yet shown gets no resize events).
    const QImage& image() const;

signals:
    void clicked(QPointF twips);
    void pressed(QPointF twips);
    void released(QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the image cover the control at its pixel ratio, redrawing it from the op list when
    // it had to change; true when it did.
    bool ensureImage() const;
    void add(Op op);
    void render(QPainter& painter, const Op& op) const;
    // Twips to logical pixels, on the device pixel grid.
    double snapped(double twips) const;

    mutable QImage m_image; // what the op list draws, kept ahead of painting
    std::uint32_t m_backColor = 0;
    std::uint32_t m_foreColor = 0xFFFFFF;
    QFont m_font;
    std::vector<Op> m_ops;
};

} // namespace vantrak
