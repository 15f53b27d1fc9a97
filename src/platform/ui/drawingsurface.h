#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace vantrak {

// A picture box that keeps what is drawn on it, addressed in twips. Used for the main display
// Picture6, the position locator and the About panel. Every drawing call is kept in a list
// since the last clear(), and painting draws the list: the surface keeps its drawing without
// a backing image of its own, and tests can check what was drawn where without reading pixels.
// Lines are drawn on whole device pixels, so they stay sharp at any scale. The drawing covers
// the largest size the control has had, so what was drawn beyond a smaller control reappears
// when it grows again. Corners are inclusive: a box from (x1, y1) to (x2, y2) covers the
// pixels of both corners.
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
        std::uint64_t number = 0; // its place among all the drawings ever made on the control
        std::optional<QRectF> cover = std::nullopt; // where it draws, in twips (see coverOf)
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
    // How many drawings were ever made on the control: the next one's number.
    std::uint64_t drawnCount() const { return m_drawn; }
    // What the list draws, as an image at the control's device pixel ratio covering the
    // largest size it has had (a control not yet shown gets no resize events).
    QImage image() const;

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
    // The largest size the control has had, in logical pixels.
    QSize extent() const;
    void add(Op op);
    // Where op draws, in twips, when a fill over it can tell: Fill, Box, Line and Text.
    std::optional<QRectF> coverOf(const Op& op) const;
    // Draws the list on painter's device at a device pixel ratio; clip is what needs drawing,
    // in logical pixels.
    void renderAll(QPainter& painter, double ratio, const QRectF& clip) const;
    void render(QPainter& painter, const Op& op, double ratio, const QRectF& clip) const;

    mutable QSize m_extent;
    std::uint32_t m_backColor = 0;
    std::uint32_t m_foreColor = 0xFFFFFF;
    QFont m_font;
    std::vector<Op> m_ops;
    std::uint64_t m_drawn = 0;
};

} // namespace vantrak
