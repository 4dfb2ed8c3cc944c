/*
 * Checks that re-ordering just the passes touched by an edit gives the same result as ordering the
 * whole UI. The fixture builds a canvas tree and steps one frame, so an edit starts from a settled
 * order. A parameterised test then applies one edit, steps once more, reads how many passes were
 * walked and takes the order as text from Describe(). It bumps the hierarchy and takes the text
 * again; the two must match. The edits are lambdas on the fixture that reach objects through its
 * fields or by name with Find().
 */
#include "CanvasFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIService.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Three passes (two root canvases and a nested one that sorts on its own) and a nested canvas that draws
// with its root, with masks and graphic-less containers between the images.
class UIOrderTest : public CanvasFixture {
public: // the edits below reach in
    // The tree: Main holds Back, Panel (A, B and Top with InTop), Masked (Clipped), Strip
    // (InStrip) and Inner (InInner); Side holds InSide. The three passes are Main, Top and Side.
    UIOrderTest() {
        main = MakeCanvas("Main");
        Image("Back", main->transform());
        panel = MakeRect("Panel", main->transform(), {500.f, 500.f});
        Image("A", panel);
        Image("B", panel);
        masked = Image("Masked", main->transform());
        masked->gameObject()->AddComponent<Mask>();
        Image("Clipped", masked->transform());
        strip = MakeRect("Strip", main->transform(), {300.f, 60.f});
        strip->gameObject()->AddComponent<RectMask2D>();
        Image("InStrip", strip);
        inner = MakeCanvas("Inner", main->transform()); // draws with Main
        Image("InInner", inner->transform());
        top = MakeCanvas("Top", panel);
        top->overrideSorting = true;
        top->sortingOrder = 3;
        Image("InTop", top->transform());
        side = MakeCanvas("Side");
        side->sortingOrder = -2;
        Image("InSide", side->transform());
        // Uses up the changes made by building the tree; without it the edit's frame would count
        // those passes as well.
        engine.Step(1.0 / 60);
    }

    // Inside the class the name Image means this method, so the component type has to be written
    // eng::Image.
    eng::Image* Image(const std::string& name, Transform* parent) {
        return MakeRect(name, parent, {50.f, 50.f})->gameObject()->AddComponent<eng::Image>();
    }

    // Everything the order pass decides, as text: per canvas its pass position, graphics with their
    // depth, draw-order rank and node, and its pass's nodes and clips.
    static std::string Describe() {
        UIService* ui = UIService::Current();
        // Gathered from the whole canvas list first, since the ranks below count across canvases.
        std::vector<const Graphic*> all;
        for (Canvas* c : ui->Canvases()) {
            for (Graphic* g : c->GraphicsInOrder()) {
                all.push_back(g);
            }
        }
        std::string out;
        for (Canvas* c : ui->Canvases()) {
            out += c->Name() + " #" + std::to_string(c->RenderOrder()) + ":";
            const std::vector<Graphic*>& graphics = c->GraphicsInOrder();
            for (size_t i = 0; i < graphics.size(); ++i) {
                // Ranks stand in for raw DrawOrder() values, which two ways of ordering may number
                // differently. InSide gets 0, as Side sorts at -2, and Back gets 1; two graphics
                // with equal values would share a rank.
                int rank = 0; // how many drawn graphics come before it
                for (const Graphic* other : all) {
                    rank += other->DrawOrder() < graphics[i]->DrawOrder() ? 1 : 0;
                }
                // GraphicNodes() runs parallel to GraphicsInOrder(), so index i must mean the same
                // graphic in both.
                out += " " + graphics[i]->Name() + "/d" + std::to_string(graphics[i]->depth()) + "/r" +
                       std::to_string(rank) + "/n" + std::to_string(c->GraphicNodes()[i]);
            }
            out += " |";
            for (const Canvas::Node& n : c->PassNodes()) {
                // Parent and end are numbers, so the text compares structure and not pointers; a
                // trailing c marks a node that has a clip.
                out += " " + n.transform->gameObject()->Name() + "<" + std::to_string(n.parent) + ">" +
                       std::to_string(n.end) + (n.clip != nullptr ? "c" : "");
            }
            out += " | clips";
            for (int n : c->ClipNodes()) {
                out += " " + std::to_string(n);
            }
            out += "\n";
        }
        return out;
    }

    // Searches depth first under Main, then under Side, and returns the first match or null. Top
    // and Inner are reached through Main, so they need no search of their own. The lambda is a
    // std::function because it calls itself.
    GameObject* Find(const std::string& name) const {
        std::function<GameObject*(GameObject*)> find = [&](GameObject* go) -> GameObject* {
            if (go->Name() == name) {
                return go;
            }
            for (int i = 0; i < go->ChildCount(); ++i) {
                if (GameObject* hit = find(go->GetChild(i))) {
                    return hit;
                }
            }
            return nullptr;
        };
        for (Canvas* c : {main, side}) {
            if (GameObject* hit = find(c->gameObject())) {
                return hit;
            }
        }
        return nullptr;
    }

    // An edit may destroy what these point to: removing Panel also takes top. Describe() gets its
    // canvases from the service and not from here.
    Canvas* main = nullptr;
    Canvas* inner = nullptr;
    Canvas* top = nullptr;
    Canvas* side = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* strip = nullptr;
    eng::Image* masked = nullptr;
};

struct Edit {
    const char* name;
    int passes; // passes walked to order the change
    std::function<void(UIOrderTest&)> apply;
    // GoogleTest finds this when it prints a parameter, so a failure shows the edit's name instead
    // of raw bytes.
    friend void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }
};

class UIOrderEditTest : public UIOrderTest, public ::testing::WithParamInterface<Edit> {};

// What a change leaves drawn is what ordering everything from scratch gives, and only the passes the
// change touched are walked.
TEST_P(UIOrderEditTest, OrdersOnlyTheChangedPassesAsAFullOrderWould) {
    const Edit& edit = GetParam();
    edit.apply(*this);
    engine.Step(1.0 / 60);
    // The stats cover the last frame, so exactly one step may lie between the edit and this line.
    EXPECT_EQ(UIService::Current()->LastFrameStats().passesOrdered, edit.passes);
    const std::string incremental = Describe();
    // No step follows the bump, so the second text has to come from an order made by the bump or
    // by the reads in Describe().
    UIService::Current()->BumpHierarchy();
    EXPECT_EQ(incremental, Describe());
}

// The counts follow from where an edit lands. Moving A to Side changes the pass it leaves and the
// one it joins, so 2; an image added to Inner changes just Main's pass, so 1. Raising Side from -2
// to 9 puts it above Top's 3 and touches all three. The last lambda supplies test names, which
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Edits, UIOrderEditTest,
    ::testing::Values(
        Edit{"HideAnImage", 1, [](UIOrderTest& f) { f.Find("A")->SetActive(false); }},
        Edit{"HideAContainer", 1, [](UIOrderTest& f) { f.Find("Strip")->SetActive(false); }},
        Edit{"AddAnImage", 1, [](UIOrderTest& f) { f.Image("New", f.panel); }},
        Edit{"AddAnImageToTheNestedCanvas", 1, [](UIOrderTest& f) { f.Image("New", f.inner->transform()); }},
        Edit{"DisableAnImageComponent", 1,
             [](UIOrderTest& f) { f.Find("InSide")->GetComponent<eng::Image>()->SetEnabled(false); }},
        Edit{"MoveToAnotherRoot", 2,
             [](UIOrderTest& f) { f.Find("A")->transform()->SetParent(f.side->transform(), false); }},
        Edit{"MoveIntoTheOwnPass", 2,
             [](UIOrderTest& f) { f.Find("Masked")->transform()->SetParent(f.top->transform(), false); }},
        Edit{"MoveASibling", 1, [](UIOrderTest& f) { f.Find("B")->transform()->SetSiblingIndex(0); }},
        Edit{"DestroyASubtreeWithItsOwnPass", 2, [](UIOrderTest& f) { Object::DestroyImmediate(f.Find("Panel")); }},
        Edit{"DestroyAnImage", 1, [](UIOrderTest& f) { Object::DestroyImmediate(f.Find("B")); }},
        Edit{"DisableAMask", 1, [](UIOrderTest& f) { f.masked->GetComponent<Mask>()->SetEnabled(false); }},
        Edit{"DisableARectMask", 1, [](UIOrderTest& f) { f.strip->GetComponent<RectMask2D>()->SetEnabled(false); }},
        Edit{"ReorderCanvases", 3, [](UIOrderTest& f) { f.side->sortingOrder = 9; }},
        Edit{"NothingChanged", 0, [](UIOrderTest&) {}}),
    [](const ::testing::TestParamInfo<Edit>& param) { return std::string(param.param.name); });

} // namespace
