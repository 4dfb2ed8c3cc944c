#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Text;
}

// How many gems each action drops into the piggy bank.
class PagePiggyBankInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PagePiggyBankInfo"};

    PagePiggyBankInfo() = default;
    PagePiggyBankInfo(const PagePiggyBankInfo& other) : UIBase(other), list_Values(other.list_Values) {}

    // The six fill amounts in their order.
    std::vector<eng::Ref<eng::Text>> list_Values;

    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;
};
