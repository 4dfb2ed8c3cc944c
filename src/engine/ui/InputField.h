#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace eng {

class Graphic;
class Text;

// A single-line text entry. Selecting it (a press on it) starts editing: every frame it takes the text
// typed that frame, keeps only the characters its content type allows and stops at characterLimit
// (in characters, 0 = none). Backspace deletes the last character. Return ends the edit; so does losing
// the selection; Escape ends it and restores the text it started with. onEndEdit follows every end.
class InputField : public Selectable, public IPointerClickHandler {
public:
    using OnChangeEvent = UIEvent<const std::string&>;
    using SubmitEvent = UIEvent<const std::string&>;
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };

    InputField() = default;
    // Listeners added at run time belong to the original; a copy starts without any, not editing.
    InputField(const InputField& other);

    // Shows the text (the placeholder shows instead while the text is empty).
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    bool readOnly = false;
    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by the content type and cut at the limit; raises onValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int characterLimit() const { return characterLimit_; }
    // Negative counts as 0 (no limit); cuts the current text.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    // Filters the current text again.
    void SetContentType(ContentType type);

    bool isFocused() const { return focused_; }
    // Starts editing (selects the field).
    void ActivateInputField();
    // Ends editing and raises onEndEdit.
    void DeactivateInputField();

    // Whether ch may be appended to text under the content type.
    static bool IsValidChar(ContentType type, const std::string& text, char32_t ch);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool sendCallback);
    // The text kept of value: allowed characters only, up to the limit.
    std::string Filter(const std::string& value) const;
    void Append(const std::string& typed);
    void Backspace();
    void EndEdit(bool restore);
    void UpdateLabel();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    // Editing starts on the frame after the press, so the click's own frame types nothing into it.
    int focusFrame_ = -1;
};

} // namespace eng
