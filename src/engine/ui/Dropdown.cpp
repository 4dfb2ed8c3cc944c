/*
 * Opens a list of options above the rest of the UI, takes one pick and closes again. A left click
 * reaches Show, which clones the template or, when that yields nothing, generates plain rows, and
 * then puts an invisible blocker beneath the list. Row toggles lead to OnSelectItem and the
 * blocker's button to Hide; their listeners hold a Ref to the dropdown and test it before use.
 * list_ doubles as the open state, so Show has to set it and Hide has to clear it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {
namespace {

// The open list draws over everything else on the screen; its blocker right under it.
constexpr int kListSortingOrder = 30000;
// Row height used when the template's item has no RectTransform, or when the dropdown's own rect
// has no height to copy.
constexpr float kPlainItemHeight = 40.f;

// Path of names from root down to t ("" for root itself); false when t is not under root.
bool RelativePath(const Transform* root, const Transform* t, std::string& path) {
    path.clear();
    // Builds the path backwards while climbing. For Item/Row/Label with Item as root it holds
    // "Label", then "Row/Label", and stops at Item. On failure the path still holds the names
    // climbed through, so callers must go by the result.
    for (; t != nullptr; t = t->Parent()) {
        if (t == root) {
            return true;
        }
        path = path.empty() ? t->Name() : t->Name() + "/" + path;
    }
    return false;
}

// Applies a path measured in the template to a clone, finding the clone's counterpart of the same
// child.
Transform* Resolve(Transform* root, const std::string& path) {
    return path.empty() ? root : root->Find(path);
}

void MakeSortingCanvas(GameObject* go, int order) {
    Canvas* canvas = go->GetComponent<Canvas>();
    // A template may bring its own canvas or raycaster; these are reused so the object does not
    // end up with two.
    if (canvas == nullptr) {
        canvas = go->AddComponent<Canvas>();
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    if (go->GetComponent<GraphicRaycaster>() == nullptr) {
        go->AddComponent<GraphicRaycaster>();
    }
}

void ShowOption(const Dropdown::OptionData& option, Text* text, Image* image) {
    if (text != nullptr) {
        text->SetText(option.text);
    }
    if (image != nullptr) {
        image->SetSprite(option.image.Get());
        // An option without a sprite switches the image off, and the next one that has a sprite
        // switches it back on.
        image->SetEnabled(option.image.Get() != nullptr);
    }
}

} // namespace

Dropdown::OptionData::OptionData(std::string optionText, Sprite* sprite) : text(std::move(optionText)) {
    image.asset = sprite;
}

void Dropdown::OptionData::Serialize(Fields& f) {
    f.Field("text", text);
    f.Field("image", image);
}

// list_ and blocker_ are left out on purpose of ownership: with them, hiding the copy would
// destroy the original's open list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), templateRect(other.templateRect), captionText(other.captionText),
      captionImage(other.captionImage), itemText(other.itemText), itemImage(other.itemImage), options(other.options),
      value_(other.value_) {}

void Dropdown::Start() {
    if (RectTransform* t = templateRect.Get()) {
        // The template is a pattern and stays hidden; BuildFromTemplate activates its clone
        // instead.
        t->gameObject()->SetActive(false);
    }
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int value, bool sendCallback) {
    if (options.empty()) {
        return;
    }
    // With three options, 7 becomes 2 and -1 becomes 0. The comparison below uses the clamped
    // number, so asking for 7 while 2 is chosen changes nothing and notifies nobody.
    const int v = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        return;
    }
    value_ = v;
    // The caption is updated before the callback, so listeners find value and caption in
    // agreement.
    RefreshShownValue();
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        options.emplace_back(t);
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly instead of through Set, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Stands in when there are no options, which blanks the caption text and turns its image off.
    static const OptionData none;
    // The clamp is for display and leaves value_ as it is: a loaded value of 5 with two options
    // shows the second one. Without it the index could run past the vector.
    const OptionData& shown =
        options.empty() ? none
                        : options[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(options.size()) - 1))];
    ShowOption(shown, captionText.Get(), captionImage.Get());
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    Show();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) {
        return;
    }
    GameObject* list = templateRect != nullptr ? BuildFromTemplate() : nullptr;
    // Reached without a template, and also when the template has no toggle to use as an item.
    if (list == nullptr) {
        list = BuildPlainList();
    }
    // From here IsExpanded is true, which makes a further Show return early.
    list_ = list;
    AddBlocker();
}

void Dropdown::Hide() {
    // Both refs are cleared, so a second Hide finds nothing to do. Picking, clicking the blocker
    // and disabling the dropdown all end here.
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* go = part->Get()) {
            // Gone from raycasts at once; the objects themselves go at the end of the frame.
            go->SetActive(false);
            Object::Destroy(go);
        }
        *part = nullptr;
    }
}

void Dropdown::OnSelectItem(int index) {
    // The value is set before the list closes, so onValueChanged listeners still see the dropdown
    // as expanded.
    SetValue(index);
    Hide();
    Select();
}

// Clones the whole template, then clones the item inside that copy once per option. Returns null
// if there is no item toggle. The caller must have checked templateRect, which is dereferenced at
// once.
GameObject* Dropdown::BuildFromTemplate() {
    RectTransform* templ = templateRect.Get();
    GameObject* templateObject = templ->gameObject();
    Toggle* templateItem = templateObject->GetComponentInChildren<Toggle>(true);
    if (templateItem == nullptr) {
        Log::Warning("Dropdown '" + Name() + "': the template has no item toggle; showing a plain list");
        return nullptr;
    }
    // itemText and itemImage point into the template itself, so their positions are kept as paths
    // below the item and looked up again in each row.
    std::string textPath, imagePath;
    const bool hasText =
        itemText != nullptr && RelativePath(templateItem->transform(), itemText->transform(), textPath);
    const bool hasImage =
        itemImage != nullptr && RelativePath(templateItem->transform(), itemImage->transform(), imagePath);

    GameObject* list = GameObject::Instantiate(templateObject, templ->Parent(), false);
    list->SetName("Dropdown List");
    list->SetActive(true);
    MakeSortingCanvas(list, kListSortingOrder);

    // The copy is searched the same way as the template, whose toggle was tested above; this
    // result is used without a test.
    GameObject* prototype = list->GetComponentInChildren<Toggle>(true)->gameObject();
    auto* prototypeRect = dynamic_cast<RectTransform*>(prototype->transform());
    Transform* contentTransform = prototype->transform()->Parent();
    const float height = prototypeRect != nullptr ? prototypeRect->rect().height : kPlainItemHeight;
    const Vector2 start = prototypeRect != nullptr ? prototypeRect->anchoredPosition() : Vector2::Zero();
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = GameObject::Instantiate(prototype, contentTransform, false);
        item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        item->SetActive(true);
        if (auto* r = dynamic_cast<RectTransform*>(item->transform())) {
            // Rows step down from where the prototype sits: with start.y at -10 and a height of 40
            // they land at -10, -50 and -90.
            r->SetAnchoredPosition({start.x, start.y - height * static_cast<float>(i)});
        }
        Transform* textAt = hasText ? Resolve(item->transform(), textPath) : nullptr;
        Transform* imageAt = hasImage ? Resolve(item->transform(), imagePath) : nullptr;
        ShowOption(options[i], textAt != nullptr ? textAt->GetComponent<Text>() : nullptr,
                   imageAt != nullptr ? imageAt->GetComponent<Image>() : nullptr);
        Toggle* toggle = item->GetComponent<Toggle>();
        // Marks the current option quietly and before the listener is added, so building the list
        // is not taken for a pick.
        toggle->SetIsOnWithoutNotify(index == value_);
        // The new on or off state is ignored, so switching off the row that is already chosen also
        // counts as a pick and closes the list.
        toggle->onValueChanged.AddListener([self, index](bool) {
            if (Dropdown* d = self.Get()) {
                d->OnSelectItem(index);
            }
        });
    }
    // Hidden only after the loop, as the rows are cloned from it. It stays in the list and is
    // destroyed along with it.
    prototype->SetActive(false);
    if (auto* content = dynamic_cast<RectTransform*>(contentTransform)) {
        // One row height per option: five rows of 40 give 200. The width delta is kept.
        content->SetSizeDelta({content->sizeDelta().x, height * static_cast<float>(options.size())});
    }
    return list;
}

// Generates the list from code as a child of the dropdown, with rows as tall as the dropdown
// itself.
GameObject* Dropdown::BuildPlainList() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    const float height = own != nullptr && own->rect().height > 0.f ? own->rect().height : kPlainItemHeight;
    GameObject* list = RectTransform::CreateObject("Dropdown List", transform());
    auto* listRect = static_cast<RectTransform*>(list->transform());
    // Hangs below the dropdown, as wide as it.
    listRect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    listRect->SetPivot({0.5f, 1.f});
    listRect->SetAnchoredPosition(Vector2::Zero());
    // The anchors stretch across the parent, so a width delta of 0 means exactly its width.
    listRect->SetSizeDelta({0.f, height * static_cast<float>(options.size())});
    MakeSortingCanvas(list, kListSortingOrder);
    list->AddComponent<Image>();

    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = RectTransform::CreateObject("Item " + std::to_string(i) + ": " + options[i].text, listRect);
        auto* itemRect = static_cast<RectTransform*>(item->transform());
        itemRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        itemRect->SetPivot({0.5f, 1.f});
        // Anchored and pivoted at the top edge, so a row's offset is its index times the height:
        // row 2 at height 30 sits at -60.
        itemRect->SetAnchoredPosition({0.f, -height * static_cast<float>(i)});
        itemRect->SetSizeDelta({0.f, height});
        auto* background = item->AddComponent<Image>();
        auto* toggle = item->AddComponent<Toggle>();
        toggle->targetGraphic = background;
        toggle->SetIsOnWithoutNotify(index == value_);

        GameObject* label = RectTransform::CreateObject("Item Label", itemRect);
        auto* labelRect = static_cast<RectTransform*>(label->transform());
        labelRect->SetAnchors(Vector2::Zero(), Vector2::One());
        labelRect->SetSizeDelta(Vector2::Zero());
        auto* text = label->AddComponent<Text>();
        text->color = Color::Black();
        text->alignment = TextAlignment::MiddleLeft;
        // Keeps the label out of raycasts, so a click on the text hits the row's background, which
        // is on the toggle's own object.
        text->raycastTarget = false;
        ShowOption(options[i], text, nullptr);

        toggle->onValueChanged.AddListener([self, index](bool) {
            if (Dropdown* d = self.Get()) {
                d->OnSelectItem(index);
            }
        });
    }
    return list;
}

void Dropdown::AddBlocker() {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // Without a canvas there is no blocker; the list still opens and closes on a pick, a Hide or a
    // disable.
    if (canvas == nullptr) {
        return;
    }
    GameObject* blocker = RectTransform::CreateObject("Blocker", canvas->rootCanvas()->transform());
    auto* rect = static_cast<RectTransform*>(blocker->transform());
    rect->SetAnchors(Vector2::Zero(), Vector2::One());
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
    // One step below the list, at 29999, so rows receive their clicks first while the rest of the
    // screen is covered.
    MakeSortingCanvas(blocker, kListSortingOrder - 1);
    auto* image = blocker->AddComponent<Image>();
    image->color = Color::Clear();
    auto* button = blocker->AddComponent<Button>();
    button->transition = Transition::None;
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self]() {
        if (Dropdown* d = self.Get()) {
            d->Hide();
        }
    });
    blocker_ = blocker;
}

// value_ is stored as it stands, with no clamping and no caption update here; Start refreshes the
// caption later.
void Dropdown::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields.Field("template", templateRect);
    fields.Field("captionText", captionText);
    fields.Field("captionImage", captionImage);
    fields.Field("itemText", itemText);
    fields.Field("itemImage", itemImage);
    fields.Field("options", options);
    fields.Field("value", value_);
}

} // namespace eng
