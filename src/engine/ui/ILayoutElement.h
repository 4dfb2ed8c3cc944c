#pragma once

namespace eng {

// A component that tells layout how big its object wants to be. Values below 0 mean "no opinion";
// among the elements on one object the highest layoutPriority wins, ties take the largest value.
// The layout pass calls CalculateLayoutInputHorizontal before widths are read and
// CalculateLayoutInputVertical (after widths were set) before heights are read.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

} // namespace eng
