/*
 * Keeps the walking figures of the camp in step with the follower count in FollowerCampSystem.
 * Init asks for one figure per place up to the maximum; the loads complete on their own time, and
 * loading_ and enterOnArrival_ remember per place what is pending and whether the figure walks in
 * when it arrives. A figure that is not in the camp stays loaded but inactive, so being active is
 * what counts as being present. RefreshFollower compares the active and pending figures with the
 * count and brings in the missing ones. The floating widget and the empty extra place are set up
 * here too and follow the state of the extra-follower package.
 */
#include "game/world/stage/FollowerCamp.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/stage/CharacterDirInfo.h"
#include "game/world/stage/FollowerCampUI.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameFollower.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using State = InGameCharacter::E_CHARACTER_STATE;
// Where a new figure waits, out of sight, until it is placed.
const eng::Vector3 kOffStage{9999.f, 9999.f, 0.f};
// Names this camp's subscription to the opening of the package content; the camp's widget
// subscribes to the same content under a key of its own.
constexpr const char* kPackageKey = "FollowerCamp_Add";

// Gives an instance back to the asset service and destroys it only when there is no service or the
// service does not take it. Null is accepted, which lets the load callback pass on a failed result
// directly.
void Release(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<int>& list, int value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

void FollowerCamp::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_EmptyAddImg", obj_EmptyAddImg);
    f.Field("tr_Pos_UI", tr_Pos_UI);
    f.Field("list_Pos", list_Pos);
    f.Field("list_Pos_Start", list_Pos_Start);
}

void FollowerCamp::OnDestroy() {
    // Subscriptions go first, so that no package change reaches the camp while its figures are
    // being released.
    _disposables.Clear();
    // The figures stand under the world's character root, not under the camp.
    for (const eng::Ref<InGameFollower>& follower : list_Followers) {
        if (InGameFollower* figure = follower.Get()) {
            Release(figure->gameObject());
        }
    }
    list_Followers.clear();
}

std::vector<InGameFollower*> FollowerCamp::GetActiveFollowers() const {
    std::vector<InGameFollower*> out;
    for (const eng::Ref<InGameFollower>& follower : list_Followers) {
        // An entry can be empty while its figure loads or after the figure is gone, so the
        // reference is tested before the active state. The result is packed: its index is not the
        // place number once an earlier place is empty or inactive.
        if (InGameFollower* figure = follower.Get(); figure != nullptr && figure->gameObject()->activeSelf()) {
            out.push_back(figure);
        }
    }
    return out;
}

// With a maximum of 5 and a count of 3, five figures are loaded and places 0 to 2 are marked to
// walk in; the figures of places 3 and 4 stay inactive until RefreshFollower needs them.
void FollowerCamp::Init() {
    GameRoot& root = Root();
    FollowerCampSystem& camp = root.FollowerCampSystem();
    const int max = camp.GetFollowerMaxCount();
    const int count = camp.GetFollowerCount();
    for (int i = 0; i < max; ++i) {
        if (i < count) {
            // Marked before the load is asked for, because the load's callback reads the mark to
            // decide whether the figure walks in.
            MarkToEnter(i);
        }
        LoadCharacter(i, {});
    }
    LoadUI();
    if (eng::GameObject* image = obj_EmptyAddImg.Get()) {
        image->SetActive(false);
    }
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    if (contents.IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_FOLLOWER_ADD)) {
        CheckPackageFollowerAdd();
    } else {
        eng::Ref<FollowerCamp> self(this);
        // The callback may run long after this call, so it holds a reference and does nothing once
        // the camp is gone.
        contents.SubscribeContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_FOLLOWER_ADD, kPackageKey, [self] {
            if (FollowerCamp* me = self.Get()) {
                me->CheckPackageFollowerAdd();
            }
        });
    }
}

bool FollowerCamp::IsLoading(int order) const {
    return Contains(loading_, order);
}

void FollowerCamp::MarkToEnter(int order) {
    // A place is listed at most once: RefreshFollower adds the length of this list to the active
    // figures, and a duplicate would count one figure twice.
    if (!Contains(enterOnArrival_, order)) {
        enterOnArrival_.push_back(order);
    }
}

void FollowerCamp::LoadCharacter(int order, std::function<void(InGameFollower*)> onComplete) {
    InGameBase* world = ProjectUtility::GetIngameBase();
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    const bool made = order < static_cast<int>(list_Followers.size()) && list_Followers[order].Get() != nullptr;
    // A request that is turned down here ends silently, and its onComplete is not called. The test
    // for a made or loading figure keeps a place from getting two figures.
    if (world == nullptr || assets == nullptr || order < 0 || made || IsLoading(order)) {
        return;
    }
    // The list only grows, and the new entries stay empty until their own load arrives. Storing by
    // place instead of appending keeps figure i at place i even when load 3 completes before load
    // 1.
    if (static_cast<int>(list_Followers.size()) <= order) {
        list_Followers.resize(static_cast<size_t>(order) + 1);
    }
    loading_.push_back(order);
    eng::Ref<FollowerCamp> self(this);
    assets->InstantiateAsync(
        "InGameFollower", kOffStage, eng::Quaternion::Identity(), world->CharacterRoot.Get(),
        [self, order, onComplete = std::move(onComplete)](eng::GameObject* object) {
            FollowerCamp* camp = self.Get();
            InGameFollower* follower = object != nullptr ? object->GetComponent<InGameFollower>() : nullptr;
            if (camp == nullptr || follower == nullptr) {
                // Both marks are dropped on failure, so the place no longer counts as pending and
                // a later RefreshFollower can ask for it again. The instance is released even when
                // the camp itself is gone.
                if (camp != nullptr) {
                    Remove(camp->loading_, order);
                    Remove(camp->enterOnArrival_, order);
                    eng::Log::Error("[FollowerCamp] the template 'InGameFollower' gave no follower");
                }
                Release(object);
                return;
            }
            Remove(camp->loading_, order);
            // Inactive until StartEnterCamp shows it; an active figure waiting off the stage would
            // be counted as standing in the camp.
            object->SetActive(false);
            follower->InitFollower();
            InGameBaseStage* stage = ProjectUtility::GetIngameStage();
            follower->Init(stage != nullptr ? stage->IngameAstar.Get() : nullptr);
            // Stored before the entry check below, since StartEnterCamp looks the figure up in
            // this list by its order.
            camp->list_Followers[static_cast<size_t>(order)] = follower;
            object->SetName("Follower_" + std::to_string(order + 1));
            if (Contains(camp->enterOnArrival_, order)) {
                // The mark goes before the figure becomes active; if it stayed, the next
                // RefreshFollower would count this figure both as pending and as active.
                Remove(camp->enterOnArrival_, order);
                camp->StartEnterCamp(order);
            }
            if (onComplete) {
                onComplete(follower);
            }
        });
}

// Brings in only the shortfall: with a count of 4, two active figures and one marked to enter,
// active starts at 3 and a single further place is filled. When the count has dropped below the
// active figures the loop does not run at all.
void FollowerCamp::RefreshFollower() {
    GameRoot& root = Root();
    const FollowerCampSystem& camp = root.FollowerCampSystem();
    const int max = camp.GetFollowerMaxCount();
    const int count = camp.GetFollowerCount();
    // Figures on their way in count as standing there.
    int active = static_cast<int>(GetActiveFollowers().size() + enterOnArrival_.size());
    for (int i = 0; i < max && active < count; ++i) {
        // A second load for this place would be refused, so a figure already on its way is only
        // marked. One that is marked already is part of the starting number and must not be
        // counted again.
        if (IsLoading(i)) {
            if (!Contains(enterOnArrival_, i)) {
                MarkToEnter(i);
                ++active;
            }
            continue;
        }
        InGameFollower* figure = i < static_cast<int>(list_Followers.size()) ? list_Followers[i].Get() : nullptr;
        if (figure == nullptr) {
            // The place has no figure yet, so it is marked and loaded as in Init, and counted now
            // so that the loop does not fill one place too many.
            MarkToEnter(i);
            LoadCharacter(i, {});
            ++active;
            continue;
        }
        if (figure->gameObject()->activeSelf()) {
            continue;
        }
        // The figure is loaded but inactive and can walk in straight away.
        StartEnterCamp(i);
        ++active;
    }
}

eng::Transform* FollowerCamp::PlaceOf(const std::vector<eng::Ref<eng::Transform>>& places, int order) const {
    if (places.empty()) {
        return nullptr;
    }
    // Orders outside the list take the nearest end: with three places, order 5 gives place 2 and
    // order -1 gives place 0. The empty list has to be ruled out first, since the clamp would then
    // have an upper bound of -1.
    return places[static_cast<size_t>(std::clamp(order, 0, static_cast<int>(places.size()) - 1))].Get();
}

void FollowerCamp::StartEnterCamp(int order) {
    InGameFollower* figure =
        order >= 0 && order < static_cast<int>(list_Followers.size()) ? list_Followers[order].Get() : nullptr;
    if (figure == nullptr) {
        return;
    }
    // Set before the figure is shown, so it does not appear off the stage first. Without a start
    // place it sets out from wherever it stands.
    if (eng::Transform* start = PlaceOf(list_Pos_Start, order)) {
        figure->transform()->SetPosition(start->Position());
    }
    figure->gameObject()->SetActive(true);
    figure->ChangeState(State::Move, false, true);
    eng::Transform* place = PlaceOf(list_Pos, order);
    // Without a camp place the goal is the figure's own position, so the move still has a valid
    // goal and its end action can set the facing and the idle state.
    const eng::Vector3 to = place != nullptr ? place->Position() : figure->transform()->Position();
    // Read now and carried in the end action, so the figure turns to its place's facing only on
    // arrival, not while walking.
    const InGameCharacter::E_CHARACTER_DIR facing = GetWorkDir(order);
    // Kept by the figure's own move, so it never outlives it.
    figure->MoveToAction(
        to,
        [figure, facing] {
            figure->curDir = facing;
            figure->ChangeState(State::Idle, false, true);
        },
        true);
}

void FollowerCamp::AllBackToCamp() {
    for (int i = 0; i < static_cast<int>(list_Followers.size()); ++i) {
        InGameFollower* figure = list_Followers[i].Get();
        // Inactive figures are passed over, among them a follower hidden because it became a
        // believer; walking it back would bring it into view.
        if (figure == nullptr || !figure->gameObject()->activeSelf()) {
            continue;
        }
        // The same walk as in StartEnterCamp, except that the figure leaves from where it stands,
        // not from its start place.
        eng::Transform* place = PlaceOf(list_Pos, i);
        const eng::Vector3 to = place != nullptr ? place->Position() : figure->transform()->Position();
        const InGameCharacter::E_CHARACTER_DIR facing = GetWorkDir(i);
        figure->ChangeState(State::Move, false, true);
        figure->MoveToAction(
            to,
            [figure, facing] {
                figure->curDir = facing;
                figure->ChangeState(State::Idle, false, true);
            },
            true);
    }
}

void FollowerCamp::LoadUI() {
    GameRoot& root = Root();
    eng::Ref<FollowerCamp> self(this);
    root.UISystem().LoadFloatingUI<FollowerCampUI>(
        [self](FollowerCampUI* ui) {
            // The widget may load after the camp is gone, so the camp is reached through the
            // reference and a late widget is left unattached.
            FollowerCamp* camp = self.Get();
            if (camp == nullptr || ui == nullptr) {
                return;
            }
            camp->ui_FollowerCamp = ui;
            ui->InitUI();
            // Without a UI position of its own the widget follows the camp's transform, the same
            // fallback GetFollowerCampPos uses.
            ui->Init(camp->tr_Pos_UI.Get() != nullptr ? camp->tr_Pos_UI.Get() : camp->transform(), true, false);
        },
        false, 1.f);
}

void FollowerCamp::CheckPackageFollowerAdd() {
    GameRoot& root = Root();
    eng::GameObject* image = obj_EmptyAddImg.Get();
    ShopSystem& shop = root.ShopSystem();
    // Once the package is owned the extra place is no longer on offer, so its image is hidden and
    // no subscription is made.
    if (shop.IsPackageFollowerAdd.Value()) {
        if (image != nullptr) {
            image->SetActive(false);
        }
        return;
    }
    // Drops an earlier subscription first, so calling this again does not leave two handlers
    // switching the same image.
    _disposables.Clear();
    eng::Ref<FollowerCamp> self(this);
    _disposables.Add(shop.IsPackageFollowerAdd.Subscribe([self](const bool& owned) {
        FollowerCamp* camp = self.Get();
        if (camp == nullptr) {
            return;
        }
        if (eng::GameObject* img = camp->obj_EmptyAddImg.Get()) {
            img->SetActive(!owned);
        }
        if (owned) {
            // Owned for good: nothing more to follow.
            camp->_disposables.Clear();
        }
    }));
}

InGameCharacter::E_CHARACTER_DIR FollowerCamp::GetWorkDir(int slotID) const {
    // Unlike PlaceOf this does not clamp: with three places, order 4 stands at place 2 but faces
    // Front. Front is also the answer for an empty place or one without a CharacterDirInfo.
    if (slotID < 0 || slotID >= static_cast<int>(list_Pos.size())) {
        return InGameCharacter::E_CHARACTER_DIR::Front;
    }
    const eng::Transform* place = list_Pos[static_cast<size_t>(slotID)].Get();
    const CharacterDirInfo* info = place != nullptr ? place->gameObject()->GetComponent<CharacterDirInfo>() : nullptr;
    return info != nullptr ? info->workDir : InGameCharacter::E_CHARACTER_DIR::Front;
}

eng::Vector3 FollowerCamp::GetFollowerCampPos() const {
    const eng::Transform* anchor = tr_Pos_UI.Get() != nullptr ? tr_Pos_UI.Get() : transform();
    return anchor->Position();
}
