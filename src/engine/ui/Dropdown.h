#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

// A button that opens a list of options; picking one sets value and closes the list. The caption
// (text and image) shows the chosen option. The list is built from the template when one is set
// (its first toggle is the item, itemText/itemImage inside it are filled per option), else a plain
// list of text items is generated under the dropdown. While the list is open a screen-wide blocker
// under it closes it on a click elsewhere.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        AssetRef<Sprite> image;

        OptionData() = default;
        explicit OptionData(std::string optionText) : text(std::move(optionText)) {}
        OptionData(std::string optionText, Sprite* sprite);
        void Serialize(Fields& f);
    };
    using DropdownEvent = UIEvent<int>;

    Dropdown() = default;
    // Listeners added at run time belong to the original; a copy starts without any, closed.
    Dropdown(const Dropdown& other);

    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    DropdownEvent onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list (null when closed), for screens that decorate it.
    GameObject* listObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    void OnSelectItem(int index);
    GameObject* BuildFromTemplate();
    GameObject* BuildPlainList();
    void AddBlocker();

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

} // namespace eng
