#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// One enemy of a stage in the entry popup: portrait, attack and the boss tag.
class Item_Enemy : public eng::Behaviour {
public:
    // Indices above this are bosses.
    static constexpr int kLastPlainEnemy = 200;

    Item_Enemy() = default;
    Item_Enemy(const Item_Enemy& other) = default;

    eng::Ref<eng::Image> img_CharIcon;
    eng::Ref<eng::Text> text_Power;
    eng::Ref<eng::GameObject> obj_BossTag;

    // The hit points travel with the row but are not shown.
    void SetInfo(int enemyIdx, const eng::BigInteger& atk, const eng::BigInteger& hp);

    void Serialize(eng::Fields& f) override;
};
