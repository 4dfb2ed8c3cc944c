#include "sdk/LocalStoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/DesktopDialog.h"

#include <memory>

namespace sdk {

namespace {

std::string Fill(std::string text, const std::string& product, const std::string& price) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", product}, {"{1}", price}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

} // namespace

using desktop_dialog::Label;
using desktop_dialog::MakeButton;

LocalStore::Dialog LocalStoreDialog::Make(TextSource texts) {
    return [texts](const StoreProduct& product, std::function<void(LocalStore::Answer)> answer) {
        const Texts t = texts ? texts() : Texts{};
        const desktop_dialog::Frame frame = desktop_dialog::MakeFrame("LocalStoreDialog", kSortingOrder, {860, 560});
        eng::GameObject* root = frame.root;
        eng::GameObject* panel = frame.panel;
        Label(panel, t.title, 52, {0.5f, 0.82f}, {800, 90});
        std::string title = t.productTitle ? t.productTitle(product.id) : std::string();
        if (title.empty()) {
            title = product.id;
        }
        Label(panel, Fill(t.desc, title, product.localizedPriceString), 40, {0.5f, 0.55f}, {800, 160});

        auto shared = std::make_shared<std::function<void(LocalStore::Answer)>>(std::move(answer));
        const eng::Ref<eng::GameObject> life(root);
        const auto button = [&](const char* name, const std::string& text, float x, eng::Color colour,
                                LocalStore::Answer a) {
            MakeButton(panel, name, {x, 0.17f}, {250, 110}, colour, text, 40)->onClick.AddListener([shared, life, a] {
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
        button("btn_Pay", t.pay, 0.2f, eng::Color(0.20f, 0.62f, 0.32f, 1), LocalStore::Answer::Pay);
        button("btn_Decline", t.decline, 0.5f, eng::Color(0.62f, 0.24f, 0.22f, 1), LocalStore::Answer::Decline);
        button("btn_Cancel", t.cancel, 0.8f, eng::Color(0.36f, 0.38f, 0.44f, 1), LocalStore::Answer::Cancel);
    };
}

} // namespace sdk
