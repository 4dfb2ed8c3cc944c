/*
 * Shows a long list through a ring of reused slots. SetSlotObject and Init measure the slot pitch,
 * size the content and fill SlotList; SlotCurIndex marks the ring's front and dataIndex the line
 * it shows. Scrolling reaches CalculatePosition through LateUpdate or the tween callbacks, which
 * turns the content's offset into a line number and rotates the ring line by line, binding the
 * slots that moved. The slot i steps after the front holds item d * line + i, and binding, hiding
 * and placing rely on that order. Until Init succeeds hasFront_ is false and SlotCurIndex must not
 * be used.
 */
#include "game/ui_common/RecycleScrollRect.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Velocities below this (squared) count as at rest.
constexpr float kRestVelocitySqr = 9.99999944e-11f;

// Truncation toward zero of a finite quotient; false when the quotient is no number of lines.
bool TruncatedLines(float numerator, float denominator, int& out) {
    // Written as a negated test so that a NaN denominator is refused along with 0 and negative
    // ones.
    if (!(denominator > 0.f)) {
        return false;
    }
    const double q = static_cast<double>(numerator) / static_cast<double>(denominator);
    // Casting a double that does not fit an int is undefined, so the bound has to come before the
    // cast. A quotient of 2.5 gives 2 and one of -0.5 gives 0.
    if (!std::isfinite(q) || std::fabs(q) > 1e9) {
        return false;
    }
    out = static_cast<int>(q);
    return true;
}

eng::RectTransform* RectOf(eng::GameObject* go) {
    return go != nullptr ? dynamic_cast<eng::RectTransform*>(go->transform()) : nullptr;
}

void SetSlotActive(eng::GameObject* slot, bool active) {
    if (slot != nullptr && slot->activeSelf() != active) {
        slot->SetActive(active);
    }
}

} // namespace

// SlotCurIndex is left out because it would point into the other object's list. hasFront_ keeps
// its default of false, so the copy ignores scrolling until its own Init.
RecycleScrollRect::RecycleScrollRect(const RecycleScrollRect& other)
    : eng::ScrollRect(other), DivCnt(other.DivCnt), widthSpace(other.widthSpace), heightSpace(other.heightSpace),
      startWidthSpace(other.startWidthSpace), startHeightSpace(other.startHeightSpace),
      BottomYPadding(other.BottomYPadding), Reverse(other.Reverse), childAlignment(other.childAlignment),
      SlotObjectT(other.SlotObjectT) {}

RecycleScrollRect::~RecycleScrollRect() {
    moveTween.Kill();
}

void RecycleScrollRect::Serialize(eng::Fields& f) {
    eng::ScrollRect::Serialize(f);
    f.Field("DivCnt", DivCnt);
    f.Field("widthSpace", widthSpace);
    f.Field("heightSpace", heightSpace);
    f.Field("startWidthSpace", startWidthSpace);
    f.Field("startHeightSpace", startHeightSpace);
    f.Field("BottomYPadding", BottomYPadding);
    f.Field("Reverse", Reverse);
    f.Field("childAlignment", childAlignment);
    f.Field("SlotObjectT", SlotObjectT);
}

void RecycleScrollRect::Awake() {
    // A list scrolls along exactly one axis.
    vertical = !horizontal;
}

void RecycleScrollRect::OnDisable() {
    KillMoveTween();
    eng::ScrollRect::OnDisable();
}

// A running tween would keep writing the content position against the finger, so it ends before
// the drag starts.
void RecycleScrollRect::OnBeginDrag(eng::PointerEventData& eventData) {
    KillMoveTween();
    eng::ScrollRect::OnBeginDrag(eventData);
}

void RecycleScrollRect::LateUpdate() {
    // The base moves the content first, so the recycling pass below sees this frame's position.
    eng::ScrollRect::LateUpdate();
    const eng::Vector2 v = velocity();
    if (v.x * v.x + v.y * v.y >= kRestVelocitySqr) {
        CalculatePosition();
    }
}

void RecycleScrollRect::KillMoveTween() {
    moveTween.Kill();
    moveTween.Reset();
}

// Next and Prev treat the list as a ring, and both need at least one slot in it. Callers ensure
// that by testing hasFront_ first.
void RecycleScrollRect::Next(Pool::iterator& it) {
    ++it;
    if (it == SlotList.end()) {
        it = SlotList.begin();
    }
}

void RecycleScrollRect::Prev(Pool::iterator& it) {
    if (it == SlotList.begin()) {
        it = SlotList.end();
    }
    --it;
}

float RecycleScrollRect::AxisScale() const {
    const eng::RectTransform* c = content.Get();
    if (c == nullptr) {
        // A scale of 0 makes CanCountLines fail and ClampIndex answer 0, so missing content needs
        // no test of its own there.
        return 0.f;
    }
    return horizontal ? c->LocalScale().x : c->LocalScale().y;
}

bool RecycleScrollRect::CanCountLines() {
    const float pitch = horizontal ? slotWidth : slotHeight;
    if (slotWidth > 0.f && slotHeight > 0.f && pitch * AxisScale() > 0.f) {
        return true;
    }
    if (!warnedNoPitch_) {
        warnedNoPitch_ = true;
        eng::Log::Warning("RecycleScrollRect '" + Name() + "': the slot pitch (" + std::to_string(slotWidth) + " x " +
                          std::to_string(slotHeight) + ") or the content scale is 0 or less; nothing is laid out");
    }
    return false;
}

// ---- building ----

void RecycleScrollRect::SetSlotObject(eng::GameObject* slotTemplate, int count) {
    KillMoveTween();
    SlotObjectT = slotTemplate;
    dataSize_ = count;
    // The old slots are hidden but stay in the pool, where Init reuses them before it instantiates
    // more.
    for (const auto& slot : SlotList) {
        SetSlotActive(slot.Get(), false);
        if (OnClickSlot && slot != nullptr) {
            if (auto* button = slot->GetComponent<eng::Button>()) {
                button->onClick.RemoveAllListeners();
            }
        }
    }
    // Cleared before Init, so a build that returns early, such as one for 0 items, leaves the list
    // inert instead of working with the old front.
    hasFront_ = false;
    Init();
}

eng::GameObject* RecycleScrollRect::NewSlot() {
    eng::GameObject* source = SlotObjectT.Get();
    eng::RectTransform* parent = content.Get();
    if (source == nullptr || parent == nullptr) {
        return nullptr;
    }
    eng::GameObject* slot = eng::GameObject::Instantiate(source, parent, false);
    if (eng::RectTransform* rect = RectOf(slot)) {
        rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    }
    // Appending to a std::list keeps its iterators valid, so SlotCurIndex survives the growth of
    // the pool.
    SlotList.emplace_back(slot);
    return slot;
}

// Without a click listener the button keeps the handlers it came with.
void RecycleScrollRect::WireClick(eng::GameObject* slot) {
    if (!OnClickSlot || slot == nullptr) {
        return;
    }
    auto* button = slot->GetComponent<eng::Button>();
    if (button == nullptr) {
        return;
    }
    // The template's own handlers give way to the list's one.
    button->onClick.RemoveAllListeners();
    eng::Ref<RecycleScrollRect> self(this);
    eng::Ref<eng::GameObject> clicked(slot);
    button->onClick.AddListener([self, clicked] {
        RecycleScrollRect* list = self.Get();
        if (list != nullptr && list->OnClickSlot && clicked != nullptr) {
            // Calls a copy, because the listener may replace OnClickSlot while it runs and would
            // then destroy the function being executed.
            const ClickListener listener = list->OnClickSlot;
            listener(clicked.Get());
        }
    });
}

void RecycleScrollRect::Init() {
    if (dataSize_ <= 0) {
        return;
    }
    eng::RectTransform* own = rectTransform();
    eng::RectTransform* c = content.Get();
    if (own == nullptr || c == nullptr) {
        eng::Log::Warning("RecycleScrollRect '" + Name() + "': no content to build the list in");
        return;
    }
    const float viewW = own->rect().width;
    const float viewH = own->rect().height;

    const bool hadPool = !SlotList.empty();
    eng::GameObject* first = hadPool ? SlotList.front().Get() : NewSlot();
    eng::RectTransform* firstRect = RectOf(first);
    if (firstRect == nullptr) {
        eng::Log::Warning("RecycleScrollRect '" + Name() + "': no slot template with a rect to build from");
        return;
    }
    // From here on slotWidth and slotHeight are pitches, the slot's size plus its spacing: a slot
    // 100 wide with a widthSpace of 10 gives 110.
    slotWidth = firstRect->rect().width + static_cast<float>(widthSpace);
    slotHeight = firstRect->rect().height + static_cast<float>(heightSpace);
    warnedNoPitch_ = false;
    if (!CanCountLines()) {
        SetSlotActive(first, false);
        return;
    }

    const int d = DIV();
    const int n = dataSize_;
    // The number of lines, rounded up: 10 items at 3 per line give 3 full lines and a fourth with
    // one item. For a horizontal list these lines are columns.
    const int rows = n / d + (n % d != 0 ? 1 : 0);
    int cols = 0;
    int rowsV = 0;
    TruncatedLines(viewW, slotWidth, cols);
    TruncatedLines(viewH, slotHeight, rowsV);
    // The two extra lines cover partly visible ones at both ends. A view of 500 with a pitch of
    // 110 holds 4 whole lines and gets 6. A failed count leaves 0 and still gives 2.
    cols = std::max(0, cols) + 2;
    rowsV = std::max(0, rowsV) + 2;
    // Enough slots for every visible line plus one on each side.
    int poolSize = 0;
    if (horizontal) {
        poolSize = d < 2 ? d + cols : d * cols;
        c->SetSizeDelta({slotWidth * static_cast<float>(rows) + 3.f * static_cast<float>(startWidthSpace), viewH});
    } else {
        poolSize = d < 2 ? d + rowsV : d * rowsV;
        c->SetSizeDelta({viewW, slotHeight * static_cast<float>(rows) + 2.f * static_cast<float>(startHeightSpace) +
                                    BottomYPadding});
    }
    // With the pivot at the bottom edge, local y grows upward from the first row, which is what
    // the positive offsets for Reverse in SetPosition need.
    if (Reverse) {
        c->SetPivot({c->pivot().x, 0.f});
    }

    firstRect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    if (first->transform()->Parent() != c) {
        first->transform()->SetParent(c, false);
    }
    SlotCurIndex = SlotList.begin();
    hasFront_ = true;
    first->SetName("0");
    WireClick(first);

    // A list shorter than the pool creates no slots beyond its items. A pool left over from a
    // longer list keeps its extra slots, and SlotAllEvent hides them when a binder is set.
    const int shown = std::min(poolSize, n);
    auto it = SlotList.begin();
    for (int i = 1; i < shown; ++i) {
        ++it;
        eng::GameObject* slot = nullptr;
        if (it == SlotList.end()) {
            slot = NewSlot();
            // NewSlot appended behind the end the iterator stood on, so it steps back onto the new
            // slot and the next round can advance from there.
            it = std::prev(SlotList.end());
        } else {
            slot = it->Get();
        }
        if (slot == nullptr) {
            continue;
        }
        // The name is the slot's place in the pool, not its item; recycling here does not rename
        // it.
        slot->SetName(std::to_string(i));
        WireClick(slot);
    }

    ResetScroll();
    dataIndex = 0;
    // Binding comes before placing because it decides which slots are active, and SetPosition
    // stops at the first inactive one.
    SlotAllEvent();
    SetPosition();
}

void RecycleScrollRect::ResetScroll() {
    if (horizontal) {
        SetHorizontalNormalizedPosition(0.f);
    } else {
        // For the vertical axis 1 is the top of the content and 0 the bottom, where a reversed
        // list begins.
        SetVerticalNormalizedPosition(Reverse ? 0.f : 1.f);
    }
}

void RecycleScrollRect::Bind(int item, eng::GameObject* slot) {
    if (OnDragIndex && slot != nullptr) {
        OnDragIndex(item, slot);
    }
}

void RecycleScrollRect::ShowOrHide(int item, eng::GameObject* slot) {
    // Coming back from past the end (an elastic overshoot), a line may still lie beyond the data: its slots
    // stay hidden instead of being bound to items that do not exist.
    if (item >= dataSize_) {
        SetSlotActive(slot, false);
        return;
    }
    // The slot is active before its binder runs here, while SlotAllEvent binds first and activates
    // afterwards.
    SetSlotActive(slot, true);
    Bind(item, slot);
}

// ---- rebinding and placing ----

void RecycleScrollRect::SlotAllEvent() {
    if (!OnDragIndex || !hasFront_) {
        return;
    }
    const int d = DIV();
    const int line = horizontal ? -dataIndex : dataIndex;
    auto it = SlotCurIndex;
    const int poolSize = static_cast<int>(SlotList.size());
    for (int i = 0; i < poolSize; ++i, Next(it)) {
        eng::GameObject* slot = it->Get();
        const int item = d * line + i;
        if (item < dataSize_) {
            Bind(item, slot);
            SetSlotActive(slot, true);
        } else {
            SetSlotActive(slot, false);
        }
    }
}

void RecycleScrollRect::SetPosition() {
    if (!hasFront_) {
        return;
    }
    const eng::RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const int d = DIV();
    const float w = slotWidth;
    const float h = slotHeight;
    const float sW = static_cast<float>(startWidthSpace);
    const float sH = static_cast<float>(startHeightSpace);
    const eng::Vector2 contentSize = c->sizeDelta();
    // The centre of the first slot in the first visible line, before the start spaces that the
    // loop adds. With a pitch of 100 and dataIndex 2, by is 250 for a reversed list and -250
    // otherwise.
    float bx = 0.f;
    float by = 0.f;
    if (!horizontal) {
        by = h / 2.f + h * static_cast<float>(dataIndex);
        if (!Reverse) {
            by = -by;
        }
        // A single column stays at x 0 whatever childAlignment says; only grids are aligned across
        // the view.
        if (d >= 2) {
            const int column = childAlignment % 3;
            if (childAlignment > 8) {
                bx = 0.f;
            } else if (column == 0) {
                bx = w / 2.f;
            } else if (column == 1) {
                // Centres the row: 3 slots of pitch 100 in content 500 wide start at 50 + 250 -
                // 150 = 150, plus the start space.
                bx = w / 2.f + contentSize.x / 2.f - w * static_cast<float>(d) / 2.f + sW;
            } else {
                bx = w / 2.f + contentSize.x - w * static_cast<float>(d) + sW;
            }
            // Moves the row left by half its width when the content's pivot is in the middle.
            // Three left-aligned columns of pitch 100 then lie at -100, 0 and 100, centred on the
            // pivot.
            if (c->pivot().x == 0.5f) {
                bx -= w * static_cast<float>(d) / 2.f;
            }
        }
    } else {
        bx = w / 2.f + w * static_cast<float>(-dataIndex);
        // The remainder that picks the column of a vertical list picks the vertical place here: 0
        // leaves the lines at the top, 1 centres them and 2 moves them to the bottom.
        const int column = childAlignment % 3;
        if (childAlignment <= 8 && column == 1) {
            by = -(contentSize.y / 2.f - static_cast<float>(d) * h / 2.f + sH);
        } else if (childAlignment <= 8 && column == 2) {
            by = -(contentSize.y - static_cast<float>(d) * h + sH);
        }
    }

    auto it = SlotCurIndex;
    const int poolSize = static_cast<int>(SlotList.size());
    for (int i = 0; i < poolSize; ++i, Next(it)) {
        eng::GameObject* slot = it->Get();
        // Items rise along the ring, so the first hidden slot past the data means that the rest
        // are hidden too.
        if (slot == nullptr || !slot->activeSelf()) {
            break;
        }
        float x = 0.f;
        float y = 0.f;
        if (!horizontal) {
            const int r = i / d;
            const int col = i % d;
            x = bx + w * static_cast<float>(col);
            y = Reverse ? by + h * static_cast<float>(r) + sH : by - h * static_cast<float>(r) - sH;
        } else {
            // A horizontal list fills each column before the next: with 3 rows, slot 7 lies in
            // column 2, row 1. A vertical one puts it in row 2, column 1.
            const int col = i / d;
            const int r = i % d;
            x = bx + w * static_cast<float>(col) + sW;
            y = by - (h / 2.f + h * static_cast<float>(r)) - sH;
        }
        slot->transform()->SetLocalPosition({x, y, 0.f});
    }
}

eng::Vector2 RecycleScrollRect::GetSlotLocalPosition(int index) const {
    const float i = static_cast<float>(index);
    if (horizontal) {
        return {slotWidth * i + slotWidth / 2.f + static_cast<float>(startWidthSpace), 0.f};
    }
    const float y = slotHeight * i + slotHeight / 2.f + static_cast<float>(startHeightSpace);
    return {0.f, Reverse ? y : -y};
}

// ---- recycling ----

void RecycleScrollRect::CalculatePosition() {
    // The pitch is tested again on each pass, since the content's scale can change after the build
    // and the line count divides by it.
    if (!hasFront_ || !CanCountLines()) {
        return;
    }
    if (horizontal) {
        RecycleHorizontal();
    } else {
        RecycleVertical();
    }
}

void RecycleScrollRect::RecycleVertical() {
    const eng::RectTransform* c = content.Get();
    int cur = 0;
    // The offset is in the parent's units, so the pitch is scaled to match. At y 250 with a pitch
    // of 100 and scale 1, two lines have scrolled out. Truncation keeps a pull of less than one
    // line before the start at 0.
    if (c == nullptr || !TruncatedLines(c->anchoredPosition().y, slotHeight * c->LocalScale().y, cur)) {
        return;
    }
    if (cur == dataIndex) {
        return;
    }
    // A reversed list scrolls toward negative y, while dataIndex counts up from 0 in both
    // directions.
    const int target = Reverse ? -cur : cur;
    const int poolSize = static_cast<int>(SlotList.size());
    // The stop test counts slots, as the pool would run past the data.
    if (target < 0 || target + poolSize > dataSize_) {
        return;
    }
    const int d = DIV();
    while (dataIndex < target) {
        for (int j = 0; j < d; ++j) {
            eng::GameObject* slot = SlotCurIndex->Get();
            const int item = poolSize + d * dataIndex + j;
            if (item >= dataSize_) {
                SetSlotActive(slot, false);
            } else {
                // No activation is needed: the slot's old item was lower than the new one, so if
                // the new item exists the slot was already showing one.
                Bind(item, slot);
            }
            Next(SlotCurIndex);
        }
        ++dataIndex;
        SetPosition();
    }
    while (dataIndex > target) {
        for (int j = 0; j < d; ++j) {
            Prev(SlotCurIndex);
            ShowOrHide(d * dataIndex - 1 - j, SlotCurIndex->Get());
        }
        --dataIndex;
        // SetPosition reads both dataIndex and SlotCurIndex, so it runs only after the whole line
        // has moved and the index agrees with the front.
        SetPosition();
    }
    dataIndex = target;
    SetPosition();
}

void RecycleScrollRect::RecycleHorizontal() {
    const eng::RectTransform* c = content.Get();
    int cur = 0;
    if (c == nullptr || !TruncatedLines(c->anchoredPosition().x, slotWidth * c->LocalScale().x, cur)) {
        return;
    }
    if (cur == dataIndex) {
        return;
    }
    const int poolSize = static_cast<int>(SlotList.size());
    // Both cur and dataIndex are 0 or less in a scrolled horizontal list. A positive cur means the
    // content was pulled past its start, and there is nothing to rotate in.
    if (cur > 0 || poolSize - cur > dataSize_) {
        return;
    }
    const int d = DIV();
    while (dataIndex > cur) {
        for (int j = 0; j < d; ++j) {
            eng::GameObject* slot = SlotCurIndex->Get();
            // dataIndex is negative, so subtracting it adds: 7 slots at dataIndex -2, one per
            // line, bind item 9 next.
            const int item = poolSize - d * dataIndex + j;
            if (item >= dataSize_) {
                SetSlotActive(slot, false);
            } else {
                Bind(item, slot);
            }
            Next(SlotCurIndex);
        }
        --dataIndex;
        SetPosition();
    }
    while (dataIndex < cur) {
        for (int j = 0; j < d; ++j) {
            Prev(SlotCurIndex);
            ShowOrHide(-d * dataIndex - 1 - j, SlotCurIndex->Get());
        }
        ++dataIndex;
        SetPosition();
    }
}

// ---- focus ----

int RecycleScrollRect::ClampIndex(int index) const {
    const float s = AxisScale();
    const float pitch = horizontal ? slotWidth : slotHeight;
    if (s * pitch <= 0.f) {
        return 0;
    }
    const eng::RectTransform* view = viewRect();
    const eng::RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) {
        return 0;
    }
    const float contentLength = horizontal ? c->rect().width : c->rect().height;
    const float viewLength = horizontal ? view->rect().width : view->rect().height;
    // The last line that can stand first without moving the content past its end: content 1000,
    // view 450 and pitch 100 give floor(5.5) = 5. Content shorter than the view gives 0.
    const double max = std::floor(std::max(0.0, static_cast<double>(s) * contentLength - viewLength) /
                                  (static_cast<double>(s) * pitch));
    // Capped before the cast, as a tiny pitch could give a quotient too large for an int.
    const int top = static_cast<int>(std::min(max, 1e9));
    return std::clamp(index, 0, top);
}

eng::Vector2 RecycleScrollRect::GetIndexPosition(int index) const {
    const eng::RectTransform* c = content.Get();
    const eng::Vector2 current = c != nullptr ? c->anchoredPosition() : eng::Vector2{};
    const eng::Vector3 scale = c != nullptr ? c->LocalScale() : eng::Vector3{1.f, 1.f, 1.f};
    if (horizontal) {
        return {-(slotWidth * static_cast<float>(index)) * scale.x, current.y};
    }
    const float y = slotHeight * static_cast<float>(index) * scale.y;
    return {current.x, Reverse ? -y : y};
}

void RecycleScrollRect::SetIndex(int index) {
    if (!hasFront_) {
        return;
    }
    const int clamped = ClampIndex(index);
    // Leftover inertia or a running tween would move the content away from the chosen line again.
    StopMovement();
    KillMoveTween();
    if (eng::RectTransform* c = content.Get()) {
        c->SetAnchoredPosition(GetIndexPosition(clamped));
    }
    // A jump rotates nothing. Since the ring has no fixed start, the current front simply takes
    // the new line and SlotAllEvent rebinds the slots from there.
    dataIndex = horizontal ? -clamped : clamped;
    SlotAllEvent();
    SetPosition();
}

void RecycleScrollRect::SetIndexTween(int index, float duration) {
    if (!hasFront_) {
        return;
    }
    // A zero, negative or NaN duration jumps straight to the line.
    if (!(duration > 0.f)) {
        SetIndex(index);
        return;
    }
    const int clamped = ClampIndex(index);
    StopMovement();
    KillMoveTween();
    eng::RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    eng::Ref<RecycleScrollRect> self(this);
    // Recycles as the tween moves the content, independent of the velocity test in LateUpdate. The
    // same callback on completion makes a last pass at the end position.
    auto recycle = [self] {
        if (RecycleScrollRect* list = self.Get()) {
            list->CalculatePosition();
        }
    };
    moveTween = eng::DOAnchorPos(c, GetIndexPosition(clamped), duration)
                    .SetEase(eng::Ease::OutCubic)
                    .OnUpdate(recycle)
                    .OnComplete(recycle);
}

void RecycleScrollRect::Refresh() {
    KillMoveTween();
    ResetScroll();
    dataIndex = 0;
    SlotAllEvent();
    SetPosition();
}
