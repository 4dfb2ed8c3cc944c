/*
 * Works out where a scroll view must stand to centre an item, then applies that position. The
 * calculation changes nothing, so it can be used alone; FocusOnItem feeds its result to the axes
 * the view scrolls on.
 */
#include "game/framework/ScrollViewFocusFunctions.h"

#include <algorithm>

eng::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const eng::ScrollRect* scrollView,
                                                                      const eng::RectTransform* item) {
    if (scrollView == nullptr) {
        return {};
    }
    const eng::RectTransform* content = scrollView->content.Get();
    const eng::RectTransform* view = scrollView->viewRect();
    // With a part missing the current position comes back, so applying the result leaves the view
    // where it was.
    if (content == nullptr || view == nullptr || item == nullptr) {
        return scrollView->normalizedPosition();
    }
    // The item's centre in the content's own space, measured from the content rect's bottom-left.
    eng::Vector3 corners[4];
    item->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre whatever the item's
    // pivot.
    const eng::Vector3 worldCentre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                   (corners[0].z + corners[2].z) * 0.5f};
    const eng::Vector3 local = content->InverseTransformPoint(worldCentre);
    const eng::Rect contentRect = content->rect();
    const eng::Rect viewRect = view->rect();
    const float centre[2] = {local.x - contentRect.x, local.y - contentRect.y};
    const float contentSize[2] = {contentRect.width, contentRect.height};
    const float viewSize[2] = {viewRect.width, viewRect.height};
    float result[2] = {0.f, 0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = contentSize[axis] - viewSize[axis];
        if (range > 0.f) {
            // With content 1000 long and a view of 400, a centre at 500 gives (500 - 200) / 600 =
            // 0.5, while a centre at 100 gives a negative value and is held at 0.
            result[axis] = std::clamp((centre[axis] - viewSize[axis] * 0.5f) / range, 0.f, 1.f);
        }
    }
    return {result[0], result[1]};
}

void ScrollViewFocusFunctions::FocusOnItem(eng::ScrollRect* scrollView, const eng::RectTransform* item) {
    if (scrollView == nullptr || item == nullptr) {
        return;
    }
    const eng::Vector2 target = CalculateFocusedScrollPosition(scrollView, item);
    if (scrollView->horizontal) {
        scrollView->SetHorizontalNormalizedPosition(target.x);
    }
    if (scrollView->vertical) {
        scrollView->SetVerticalNormalizedPosition(target.y);
    }
}
