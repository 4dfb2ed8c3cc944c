#include "sdk/LocalSignInDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/DesktopDialog.h"

#include <memory>

namespace sdk {

using desktop_dialog::Label;
using desktop_dialog::MakeButton;
using desktop_dialog::Place;

namespace {

// A field with its caption; masked fields show a dot for each character instead of the text.
eng::InputField* Field(eng::GameObject* panel, const char* name, const std::string& caption, float y, bool masked) {
    Label(panel, caption, 36, {0.5f, y + 0.09f}, {700, 60});
    eng::GameObject* object = eng::RectTransform::CreateObject(name, panel->transform());
    Place(object, {0.5f, y}, {700, 90});
    auto* image = object->AddComponent<eng::Image>();
    image->color = eng::Color(0.95f, 0.93f, 0.88f, 1);
    auto* field = object->AddComponent<eng::InputField>();
    field->targetGraphic = image;
    field->SetCharacterLimit(64);
    eng::Text* shown = Label(object, "", 40, {0.5f, 0.5f}, {680, 80});
    shown->color = eng::Color(0.16f, 0.13f, 0.21f, 1);
    if (!masked) {
        field->textComponent = shown;
        return field;
    }
    eng::Text* hidden = Label(object, "", 1, {0.5f, 0.5f}, {1, 1});
    hidden->gameObject()->SetActive(false);
    field->textComponent = hidden;
    const eng::Ref<eng::Text> dots(shown);
    field->onValueChanged.AddListener([dots](const std::string& text) {
        if (eng::Text* t = dots.Get()) {
            std::string out;
            for (std::size_t i = 0; i < text.size(); ++i) {
                out += "\u2022";
            }
            t->SetText(out);
        }
    });
    return field;
}

} // namespace

LocalAccounts::Dialog LocalSignInDialog::Make(TextSource texts) {
    return [texts](std::function<void(LocalAccounts::DialogAnswer)> answer) {
        const Texts t = texts ? texts() : Texts{};
        const desktop_dialog::Frame frame = desktop_dialog::MakeFrame("LocalSignInDialog", kSortingOrder, {860, 760});
        eng::GameObject* root = frame.root;
        eng::GameObject* panel = frame.panel;
        Label(panel, t.title, 48, {0.5f, 0.9f}, {800, 90});
        eng::InputField* name = Field(panel, "input_Name", t.name, 0.66f, false);
        eng::InputField* password = Field(panel, "input_Password", t.password, 0.42f, true);

        auto shared = std::make_shared<std::function<void(LocalAccounts::DialogAnswer)>>(std::move(answer));
        const eng::Ref<eng::GameObject> life(root);
        const eng::Ref<eng::InputField> nameRef(name);
        const eng::Ref<eng::InputField> passwordRef(password);
        const auto button = [&](const char* id, const std::string& text, float x, eng::Color colour,
                                LocalAccounts::DialogAnswer::Action action) {
            MakeButton(panel, id, {x, 0.13f}, {250, 110}, colour, text, 34)
                ->onClick.AddListener([shared, life, nameRef, passwordRef, action] {
                    LocalAccounts::DialogAnswer a;
                    a.action = action;
                    if (action != LocalAccounts::DialogAnswer::Action::Cancel) {
                        a.name = nameRef.Get() != nullptr ? nameRef->text() : std::string();
                        a.password = passwordRef.Get() != nullptr ? passwordRef->text() : std::string();
                    }
                    if (eng::GameObject* dialog = life.Get()) {
                        eng::Object::Destroy(dialog);
                    }
                    if (*shared) {
                        auto done = std::move(*shared);
                        *shared = nullptr;
                        done(a);
                    }
                });
        };
        using Action = LocalAccounts::DialogAnswer::Action;
        button("btn_SignIn", t.signIn, 0.2f, eng::Color(0.20f, 0.62f, 0.32f, 1), Action::SignIn);
        button("btn_Create", t.create, 0.5f, eng::Color(0.18f, 0.46f, 0.72f, 1), Action::Create);
        button("btn_Cancel", t.cancel, 0.8f, eng::Color(0.36f, 0.38f, 0.44f, 1), Action::Cancel);
    };
}

} // namespace sdk
