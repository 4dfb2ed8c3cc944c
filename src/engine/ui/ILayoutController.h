#pragma once

namespace eng {

// A component that sets rect sizes and positions in the layout pass: widths first (all of the tree),
// then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children's rects (layout groups). Layout roots are found by walking up through these.
class ILayoutGroup : public ILayoutController {};

// Controls its own rect (content size fitters, size limiters); runs before the other controllers on
// the same object.
class ILayoutSelfController : public ILayoutController {};

// Lets an object opt out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace eng
