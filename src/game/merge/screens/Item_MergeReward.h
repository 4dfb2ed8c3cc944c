#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

// One reward along the merge level gauge: its icon, and a check once the level's exp reaches it.
class Item_MergeReward : public eng::Behaviour {
public:
    Item_MergeReward() = default;
    Item_MergeReward(const Item_MergeReward& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), obj_Check(other.obj_Check) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::GameObject> obj_Check;

    // Follows the stored exp: checked from needExp on.
    void SetData(int needExp, int rewardType, int rewardIdx);
    // A fixed check, for a finished level.
    void SetForceInfo(int rewardType, int rewardIdx, bool isCheck);
    int NeedExp() const { return _needExp; }
    bool IsChecked() const;

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    int _needExp = 0;
    eng::CompositeDisposable disposable;
};
