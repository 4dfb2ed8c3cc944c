#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

class ItemArticle;
struct Piggy_BankData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One level reward of the piggy bank: its level, its entries, and the button that takes it once the bank has
// reached the level.
class ItemPiggyBankReward : public eng::Behaviour {
public:
    static constexpr float kFlightScale = 0.7f;
    static constexpr float kFlightStagger = 0.2f;

    ItemPiggyBankReward() = default;
    ItemPiggyBankReward(const ItemPiggyBankReward& other);

    eng::Ref<eng::Text> text_Level;
    eng::Ref<ItemArticle> article;
    eng::Ref<eng::GameObject> obj_Second;
    eng::Ref<eng::Image> img_SecondIcon;
    eng::Ref<eng::Text> text_SecondValue;
    eng::Ref<eng::Button> btn_Get;
    eng::Ref<eng::Text> text_Get;
    eng::Ref<eng::GameObject> obj_Reddot;

    // Null hides the cell; onTaken runs after the reward was taken.
    void SetInfo(const Piggy_BankData* row, std::function<void()> onTaken);
    void OnClick_Get();
    int Level() const { return level_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    int level_ = 0;
    std::function<void()> onTaken_;
};
