#pragma once

namespace vantrak {

// A rectangle in twips (1/1440 inch), the unit of all window and control geometry.
struct TwipsRect {
    double left;
    double top;
    double width;
    double height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

} // namespace vantrak
