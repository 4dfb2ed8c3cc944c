/*
 * Keeps the text of an entry field, filters what goes into it and runs the edit from focus to end.
 * A click or a selection leads to ActivateInputField, after which Update feeds each frame's keys
 * to Append and Backspace. Leaving the field, disabling it, Return and Escape all finish in
 * EndEdit, which raises onEndEdit once per edit. Text set from code goes through Set and Filter,
 * while typed text is checked character by character in Append, so both must apply the same
 * content type and limit.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Utf8.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

bool IsControl(char32_t ch) {
    return ch < 0x20 || ch == 0x7F;
}
bool IsDigit(char32_t ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace

// Members missing from this list take their defaults from the class, which is how a copy starts
// unfocused and without listeners. A new setting must be added here to be copied.
InputField::InputField(const InputField& other)
    : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder), readOnly(other.readOnly),
      text_(other.text_), characterLimit_(other.characterLimit_), contentType_(other.contentType_) {}

// Judges ch as the next character after text, so the answer depends on what has been accepted
// already: a minus sign fits only at the start, and a decimal number takes one point.
bool InputField::IsValidChar(ContentType type, const std::string& text, char32_t ch) {
    if (IsControl(ch)) {
        return false;
    }
    switch (type) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        return IsDigit(ch) || (ch == '-' && text.empty());
    case ContentType::DecimalNumber:
        return IsDigit(ch) || (ch == '-' && text.empty()) || (ch == '.' && text.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        return IsDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    }
    // Types this field doesn't know (data from elsewhere) take any text, as Standard does.
    return true;
}

// Each character is checked against what has been kept so far, not against the input. As a decimal
// number, "1-2.3.4" becomes "12.34". Rejected characters don't use up the limit.
std::string InputField::Filter(const std::string& value) const {
    std::string out;
    size_t count = 0;
    for (const char32_t ch : DecodeAll(value)) {
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) {
            break;
        }
        if (IsValidChar(contentType_, out, ch)) {
            AppendUtf8(out, ch);
            ++count;
        }
    }
    return out;
}

void InputField::Set(std::string value, bool sendCallback) {
    std::string filtered = Filter(value);
    // Unchanged text raises no event, but the label is still refreshed in case it shows something
    // else.
    if (filtered == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(filtered);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->SetText(text_);
    }
    if (Graphic* p = placeholder.Get()) {
        p->SetEnabled(text_.empty());
    }
}

// Serialize writes text_ without touching the label, so the label catches up here.
void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Nothing typed any more: the edit ends as if the field was left.
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) {
        return;
    }
    // Set before the selection below, because selecting the object can call OnSelect, which comes
    // back here and must find the field focused already. The alreadySelecting check covers the
    // other direction, when a selection in progress led here.
    focused_ = true;
    originalText_ = text_;
    focusFrame_ = Time::FrameCount();
    if (EventSystem* system = EventSystem::current();
        system != nullptr && !system->alreadySelecting() && system->currentSelectedGameObject() != gameObject()) {
        system->SetSelectedGameObject(gameObject());
    }
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool restore) {
    if (!focused_) {
        return;
    }
    // Cleared before the callbacks, so a listener that ends the edit again changes nothing and
    // onEndEdit isn't raised twice. On a restore, onValueChanged comes before onEndEdit if the
    // text differs.
    focused_ = false;
    if (restore) {
        Set(originalText_, true);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    EndEdit(false);
    Selectable::OnDeselect(eventData);
}

// Removes the last code point and leaves the label and the event to the caller.
void InputField::Backspace() {
    if (text_.empty()) {
        return;
    }
    size_t cut = text_.size() - 1;
    // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte. For "é", stored
    // as C3 A9, it moves from A9 to C3 and both bytes go.
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    text_.erase(cut);
}

// Applies a whole batch of typed characters, then reports it with at most one onValueChanged. A
// line break ends the batch, and what follows it is dropped.
void InputField::Append(const std::string& typed) {
    const std::string before = text_;
    bool submit = false;
    for (const char32_t ch : DecodeAll(typed)) {
        if (ch == '\b') {
            Backspace();
            continue;
        }
        if (ch == '\n' || ch == '\r') {
            submit = true;
            break;
        }
        if (characterLimit_ > 0 && CountCodepoints(text_) >= static_cast<size_t>(characterLimit_)) {
            // Goes on rather than stopping, since a later backspace in the batch may make room:
            // with a limit of 3, "abc" followed by d, backspace and e becomes "abe".
            continue;
        }
        if (IsValidChar(contentType_, text_, ch)) {
            AppendUtf8(text_, ch);
        }
    }
    if (text_ != before) {
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
    // Submitting comes last, so listeners hear of the new text before the end of the edit.
    if (submit) {
        EndEdit(false);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_ || readOnly || Time::FrameCount() == focusFrame_) {
        return;
    }
    if (!IsInteractable()) {
        EndEdit(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        const std::string before = text_;
        Backspace();
        if (text_ != before) {
            UpdateLabel();
            onValueChanged.Invoke(text_);
        }
    }
    const std::string& typed = Input::inputString();
    if (!typed.empty()) {
        Append(typed);
    }
    // Append may already have ended the edit on a line break, hence the second look at focused_.
    if (focused_ && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        EndEdit(false);
    }
}

void InputField::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields.Field("textComponent", textComponent);
    fields.Field("placeholder", placeholder);
    fields.Field("readOnly", readOnly);
    fields.Field("text", text_);
    fields.Field("characterLimit", characterLimit_);
    fields.Field("contentType", contentType_);
}

} // namespace eng
