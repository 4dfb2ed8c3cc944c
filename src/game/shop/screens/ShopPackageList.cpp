/*
 * Keeps one card per package on offer in a shop place, creating them asynchronously and keeping
 * them sorted behind an anchor. Redraw compares the current offers with the cards, drops the
 * outdated ones, re-binds those that stay and requests the missing ones, which arrive later
 * through Created. Cards, pending requests and the released flag sit in a shared State; callbacks
 * hold it weakly, so they can tell whether the list still exists before they use it. The owner's
 * refresh callback runs after a card is added or a purchase is handled, while Redraw does not call
 * it directly.
 */
#include "game/shop/screens/ShopPackageList.h"

#include "engine//assets/AssetService.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kInterstitialFreePackage = 152;
constexpr int kLegendManagerPackage = 151;

} // namespace

// Creates no cards yet; the first Redraw does.
ShopPackageList::ShopPackageList(eng::Transform* parent, eng::Transform* anchor, int place,
                                 InAppPurchaseLocation location, std::function<void()> refreshCB)
    : _parent(parent), _anchor(anchor), _place(place), _location(location), _refreshCB(std::move(refreshCB)) {}

// Once the destructor is done, state_ goes too, and callbacks still waiting fail to lock their
// weak pointer.
ShopPackageList::~ShopPackageList() {
    Release();
}

// Negative keys put the two special packages ahead of ordinary indexes: 7, 151 and 152 get the
// keys 7, -1 and -2 and so are ordered 152, 151, 7.
int ShopPackageList::SortKey(int packageIdx) {
    if (packageIdx == kInterstitialFreePackage) {
        return -2;
    }
    if (packageIdx == kLegendManagerPackage) {
        return -1;
    }
    return packageIdx;
}

// Accepts null, since a failed creation may hand Created no object. The asset service gets the
// first try; direct destruction is the fallback when there is no service or it does not release
// the instance.
void ShopPackageList::ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::GameObject::Destroy(object);
    }
}

// Skips references whose card is gone. The returned pointers do not own the cards, so don't keep
// them across a Redraw, OnPurchase or Release.
std::vector<ItemShopPackage*> ShopPackageList::Cards() const {
    std::vector<ItemShopPackage*> cards;
    for (const eng::Ref<ItemShopPackage>& card : state_->cards) {
        if (ItemShopPackage* c = card.Get()) {
            cards.push_back(c);
        }
    }
    return cards;
}

// Asks the shop rules and not the cards, so a package whose card is still loading does not make
// the place look sold out.
bool ShopPackageList::IsSoldOut() const {
    GameRoot& root = Root();
    return root.ShopPackageSystem().GetShopPackageInfos(_place).empty();
}

void ShopPackageList::Bind(ItemShopPackage& card) {
    const int idx = card.GetPackageIdx();
    // The callback stays with the card and may outlive the list. Locking the state first proves
    // that this is still valid, and the flag stops purchases from reaching a released list.
    std::weak_ptr<State> alive = state_;
    card.SetPacakge(_location, [this, alive, idx] {
        if (auto state = alive.lock(); state != nullptr && !state->isReleased) {
            OnPurchase(idx);
        }
    });
}

void ShopPackageList::Redraw() {
    GameRoot& root = Root();
    // Makes a released list usable again.
    state_->isReleased = false;
    const std::vector<const Shop_InfoData*> infos = root.ShopPackageSystem().GetShopPackageInfos(_place);
    auto listed = [&infos](int idx) {
        return std::any_of(infos.begin(), infos.end(), [idx](const Shop_InfoData* row) { return row->_index == idx; });
    };
    std::vector<eng::Ref<ItemShopPackage>>& cards = state_->cards;
    // Goes from the back so that an erase does not shift entries still to be checked.
    for (std::size_t i = cards.size(); i-- > 0;) {
        ItemShopPackage* card = cards[i].Get();
        if (card == nullptr) {
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!listed(card->GetPackageIdx())) {
            ReleaseObject(card->gameObject());
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    for (const Shop_InfoData* row : infos) {
        const int idx = row->_index;
        auto existing = std::find_if(cards.begin(), cards.end(), [idx](const eng::Ref<ItemShopPackage>& c) {
            return c.Get() != nullptr && c->GetPackageIdx() == idx;
        });
        if (existing != cards.end()) {
            // A kept card is bound again on each redraw, not recreated.
            Bind(**existing);
            continue;
        }
        std::vector<int>& loading = state_->loading;
        // The loading check prevents a second request when Redraw runs again before the first card
        // arrives.
        if (assets == nullptr || row->_prefab.empty() ||
            std::find(loading.begin(), loading.end(), idx) != loading.end()) {
            continue;
        }
        // Recorded before the request, so that Created finds the index to remove even if the
        // callback were to run at once.
        loading.push_back(idx);
        std::weak_ptr<State> alive = state_;
        assets->InstantiateAsync(row->_prefab, _parent.Get(), [this, alive, idx](eng::GameObject* object) {
            auto state = alive.lock();
            if (state == nullptr) {
                ReleaseObject(object); // the list itself is gone
                return;
            }
            Created(idx, object);
        });
    }
    // Places the cards present now; those still loading are placed by the Sort in Created.
    Sort();
}

void ShopPackageList::Created(int packageIdx, eng::GameObject* object) {
    std::vector<int>& loading = state_->loading;
    // Cleared before any early return, so a failed or rejected creation can be requested again by
    // a later Redraw.
    loading.erase(std::remove(loading.begin(), loading.end(), packageIdx), loading.end());
    ItemShopPackage* card = object != nullptr ? object->GetComponent<ItemShopPackage>() : nullptr;
    const bool taken = std::any_of(state_->cards.begin(), state_->cards.end(), [packageIdx](const auto& c) {
        return c.Get() != nullptr && c->GetPackageIdx() == packageIdx;
    });
    // The situation may have changed during loading: the list was released, the parent is gone,
    // the object has no card component, or another card already has this package. The new object
    // is then given back.
    if (state_->isReleased || _parent.Get() == nullptr || card == nullptr || taken) {
        ReleaseObject(object);
        return;
    }
    // Set before Bind and Sort, which both ask the card for its package index.
    card->packageIdx = packageIdx;
    state_->cards.emplace_back(card);
    Bind(*card);
    Sort();
    if (_refreshCB) {
        _refreshCB();
    }
}

void ShopPackageList::Sort() {
    std::vector<eng::Ref<ItemShopPackage>>& cards = state_->cards;
    // Dead references have to go first, because the comparison and the loop below use each card
    // without a null check.
    cards.erase(std::remove_if(cards.begin(), cards.end(), [](const auto& c) { return c.Get() == nullptr; }),
                cards.end());
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
        return SortKey(a->GetPackageIdx()) < SortKey(b->GetPackageIdx());
    });
    // With the anchor at sibling index 2, three cards are given 3, 4 and 5; without an anchor they
    // start at 0.
    const int base = _anchor.Get() != nullptr ? _anchor->GetSiblingIndex() + 1 : 0;
    for (std::size_t rank = 0; rank < cards.size(); ++rank) {
        cards[rank]->transform()->SetSiblingIndex(base + static_cast<int>(rank));
    }
}

void ShopPackageList::OnPurchase(int packageIdx) {
    std::vector<eng::Ref<ItemShopPackage>>& cards = state_->cards;
    for (std::size_t i = cards.size(); i-- > 0;) {
        if (cards[i].Get() != nullptr && cards[i]->GetPackageIdx() == packageIdx) {
            ReleaseObject(cards[i]->gameObject());
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Runs after the bought card is removed, so the owner refreshes against the updated list.
    if (_refreshCB) {
        _refreshCB();
    }
}

// Leaves the loading list alone: requests under way still end in Created, which removes their
// entry and gives the object back while the flag is set. Calling it twice is harmless, as the
// cards are cleared.
void ShopPackageList::Release() {
    state_->isReleased = true;
    for (const eng::Ref<ItemShopPackage>& card : state_->cards) {
        if (card.Get() != nullptr) {
            ReleaseObject(card->gameObject());
        }
    }
    state_->cards.clear();
}

void ShopPackageList::RedrawAdFreeAndSoldOut(const ShopPackageList* list, eng::Component* noAdsButton,
                                             eng::GameObject* noAdsBefore, eng::GameObject* noAdsAfter,
                                             eng::GameObject* soldOut) {
    GameRoot& root = Root();
    const ShopSystem& shop = root.ShopSystem();
    const int adFree = PageAdsPackage::kAdFreePackage;
    // The offer needs both its package contents to be open and the shop to show it.
    const bool noAds = root.ShopPackageSystem().IsPackageContentsOpen(adFree) && shop.IsSubscribePackageShow(adFree);
    ShopViews::SetActive(noAdsButton, noAds);
    ShopViews::SetActive(noAdsBefore, !shop.IsAdFreeActive());
    ShopViews::SetActive(noAdsAfter, shop.IsAdFreeActive());
    // A missing list counts as having no cards, so the sign then depends on the offer alone.
    ShopViews::SetActive(soldOut, (list == nullptr || list->IsSoldOut()) && !noAds);
}
