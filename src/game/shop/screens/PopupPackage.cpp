/*
 * Shows either one package card or a set of cards, each loaded asynchronously from the prefab
 * named in its shop row. SetPackage and SetPackages first release the old cards, then request new
 * ones through Create; the panel stays hidden until the last has arrived and FitPanel has sized
 * it. A generation number, raised at each release, lets a late load notice that it is no longer
 * wanted. A bought single card closes the popup, while a bought card of a set is removed and the
 * rest stay until none is left.
 */
#include "game/shop/screens/PopupPackage.h"

#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <utility>

namespace {

// The asset service gets the first chance to take an instance back; the object is destroyed
// directly when there is no service or it declines. Null is accepted, so callers can pass a failed
// load.
void ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::GameObject::Destroy(object);
    }
}

} // namespace

void PopupPackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("tr_Contents", tr_Contents);
}

void PopupPackage::OnCreate() {
    UIBase::OnCreate();
    DontCloseInteraction = true;
}

void PopupPackage::OnDestroy() {
    // Goes before the base teardown and also raises the generation, so loads still on their way
    // are dropped.
    ReleaseCards();
    UIBase::OnDestroy();
}

void PopupPackage::ReleaseCards() {
    // Marks every load in flight as stale: one asked for at generation 3 finds 4 on arrival and
    // releases its object.
    ++*generation_;
    // Stale loads return before OnCardArrived and never count down, so the count has to be cleared
    // here.
    waiting_ = 0;
    if (ItemShopPackage* card = _itemShopPackage.Get()) {
        ReleaseObject(card->gameObject());
    }
    _itemShopPackage = eng::Ref<ItemShopPackage>();
    for (const eng::Ref<ItemShopPackage>& card : list_ItemShopPackages) {
        if (card.Get() != nullptr) {
            ReleaseObject(card->gameObject());
        }
    }
    list_ItemShopPackages.clear();
}

// The single card comes first, then the set; references whose card is gone are left out.
std::vector<ItemShopPackage*> PopupPackage::Cards() const {
    std::vector<ItemShopPackage*> out;
    if (_itemShopPackage.Get() != nullptr) {
        out.push_back(_itemShopPackage.Get());
    }
    for (const eng::Ref<ItemShopPackage>& card : list_ItemShopPackages) {
        if (card.Get() != nullptr) {
            out.push_back(card.Get());
        }
    }
    return out;
}

void PopupPackage::SendOpen(int packageIdx, InAppPurchaseLocation location) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    std::vector<VsParameter> args;
    args.emplace_back("idx", packageIdx);
    args.emplace_back("place", InAppPurchaseLocationName(location));
    // A missing row still sends the event, with an empty product id.
    args.emplace_back("product_id", row != nullptr ? row->_product_id : std::string());
    args.emplace_back("is_purchased", 0);
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
}

void PopupPackage::Create(int packageIdx, std::function<void(ItemShopPackage&)> bind) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (row == nullptr || row->_prefab.empty() || assets == nullptr) {
        return;
    }
    eng::Ref<PopupPackage> self(this);
    // The weak pointer lets the callback read the generation without keeping it alive; asked is
    // the number at the time of the request.
    std::weak_ptr<int> alive = generation_;
    const int asked = *generation_;
    eng::Transform* parent = tr_Contents.Get() != nullptr ? tr_Contents.Get() : transform();
    // The panel is made for the two cards of a new chapter: shown before its cards arrive, it flashes at that
    // size and then jumps to theirs. It waits for them, so its first drawn frame is already the right size.
    if (waiting_++ == 0) {
        // Only the first of several requests hides the panel; for the second, waiting_ goes from 1
        // to 2 and nothing changes.
        ShowPanel(false);
    }
    assets->InstantiateAsync(row->_prefab, parent, [self, alive, asked, packageIdx, bind](eng::GameObject* object) {
        auto generation = alive.lock();
        // waiting_ is left alone here, because ReleaseCards already reset it and it may now count
        // newer requests.
        if (self.Get() == nullptr || generation == nullptr || *generation != asked) {
            ReleaseObject(object);
            return;
        }
        // A failed load or a prefab without the component still reaches OnCardArrived below;
        // otherwise the count would not reach zero and the panel would stay hidden.
        ItemShopPackage* card = object != nullptr ? object->GetComponent<ItemShopPackage>() : nullptr;
        if (card == nullptr) {
            ReleaseObject(object);
        } else {
            // Set before bind, which configures the card and may sort it by its index.
            card->packageIdx = packageIdx;
            card->transform()->SetLocalPosition(eng::Vector3());
            bind(*card);
        }
        // Looked up again, since bind has run other code in the meantime.
        if (PopupPackage* popup = self.Get()) {
            popup->OnCardArrived();
        }
    });
}

void PopupPackage::OnCardArrived() {
    if (waiting_ > 0) {
        --waiting_;
    }
    if (waiting_ == 0) {
        // Sized while still hidden, then shown.
        FitPanel();
        ShowPanel(true);
    }
}

void PopupPackage::ShowPanel(bool shown) {
    eng::Transform* contents = tr_Contents.Get();
    eng::Transform* panel = contents != nullptr ? contents->Parent() : nullptr;
    // The panel is the parent of tr_Contents. If that parent is the popup itself it is left alone,
    // as switching it off would hide the whole popup.
    if (panel != nullptr && panel != transform()) {
        panel->gameObject()->SetActive(shown);
    }
}

void PopupPackage::SetPackage(int packageIdx, InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    ReleaseCards();
    ShowPanel(true); // hidden again below while its card is on its way
    packages_ = {packageIdx};
    location_ = location;
    _purchaseCB = std::move(purchaseCB);
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    // Without a card to load, the panel stays shown and no open event is sent.
    if (row == nullptr || row->_prefab.empty()) {
        return;
    }
    // Capturing this is enough here: Create calls bind only after checking that the popup lives
    // and the request is current.
    Create(packageIdx, [this](ItemShopPackage& card) {
        _itemShopPackage = eng::Ref<ItemShopPackage>(&card);
        card.SetPacakge(location_, [self = eng::Ref<PopupPackage>(this)] {
            PopupPackage* popup = self.Get();
            if (popup == nullptr) {
                return;
            }
            // Copied before Hide, so the callback survives whatever hiding does to the popup; it
            // runs last and may open something else.
            auto callback = popup->_purchaseCB;
            popup->Hide();
            if (callback) {
                callback();
            }
        });
    });
    SendOpen(packageIdx, location);
}

void PopupPackage::SetPackages(const std::vector<int>& packageIdxs, InAppPurchaseLocation location) {
    ReleaseCards();
    ShowPanel(true);
    packages_ = packageIdxs;
    location_ = location;
    // A set has no caller's callback; its purchases go to OnSetCardBought.
    _purchaseCB = nullptr;
    GameRoot& root = Root();
    for (int idx : packageIdxs) {
        const Shop_InfoData* row = ShopViews::Row(idx);
        // Unknown packages, rows without a prefab and products already bought get neither a card
        // nor an open event.
        if (row == nullptr || row->_prefab.empty() || root.UserData().IsInappBuy(row->_product_id)) {
            continue;
        }
        Create(idx, [this, idx](ItemShopPackage& card) {
            card.SetPacakge(location_, [self = eng::Ref<PopupPackage>(this), idx] {
                if (PopupPackage* popup = self.Get()) {
                    popup->OnSetCardBought(idx);
                }
            });
            list_ItemShopPackages.emplace_back(&card);
            // Loads may finish in any order, so the list is sorted at each arrival: cards 12, 10,
            // 11 end up as 10, 11, 12.
            std::sort(list_ItemShopPackages.begin(), list_ItemShopPackages.end(), [](const auto& a, const auto& b) {
                return a.Get() != nullptr && b.Get() != nullptr && a->GetPackageIdx() < b->GetPackageIdx();
            });
            for (std::size_t i = 0; i < list_ItemShopPackages.size(); ++i) {
                if (ItemShopPackage* c = list_ItemShopPackages[i].Get()) {
                    // The sibling order follows the list, since the layout places children by it.
                    c->transform()->SetSiblingIndex(static_cast<int>(i));
                }
            }
        });
        SendOpen(idx, location);
    }
}

void PopupPackage::OnSetCardBought(int packageIdx) {
    // Walks backwards, so an erase doesn't shift entries still to be visited. Dead references are
    // dropped along the way.
    for (std::size_t i = list_ItemShopPackages.size(); i-- > 0;) {
        ItemShopPackage* card = list_ItemShopPackages[i].Get();
        if (card == nullptr || card->GetPackageIdx() == packageIdx) {
            if (card != nullptr) {
                ReleaseObject(card->gameObject());
            }
            list_ItemShopPackages.erase(list_ItemShopPackages.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (list_ItemShopPackages.empty()) {
        Hide();
        return;
    }
    // The remaining cards need less room, so the panel is measured again.
    FitPanel();
}

void PopupPackage::FitPanel() {
    // The panel is as tall as the cards it shows: one offer in a panel made for two reads as a card lost.
    auto* contents = dynamic_cast<eng::RectTransform*>(tr_Contents.Get());
    auto* panel = contents != nullptr ? dynamic_cast<eng::RectTransform*>(contents->Parent()) : nullptr;
    const std::vector<ItemShopPackage*> cards = Cards();
    // Only a list stretched over the panel says how much room the title and the margins take.
    if (panel == nullptr || cards.empty() || contents->anchorMin().y != 0.f || contents->anchorMax().y != 1.f) {
        return;
    }
    float height = 0.f;
    // Only shown cards take room, as in the list's layout: a card that hides itself (not offered now) is left out.
    std::size_t shown = 0;
    for (const ItemShopPackage* card : cards) {
        const auto* rect = dynamic_cast<const eng::RectTransform*>(card->transform());
        if (rect != nullptr && card->gameObject()->activeSelf()) {
            // The scale counts: a card 400 high at scale 0.5 takes 200.
            height += rect->rect().height * rect->LocalScale().y;
            ++shown;
        }
    }
    // With every card hidden the panel keeps its size instead of shrinking to the margins.
    if (shown == 0) {
        return;
    }
    if (const auto* layout = contents->gameObject()->GetComponent<eng::VerticalLayoutGroup>()) {
        // Spacing lies only between cards: three shown cards add two gaps, plus the top and bottom
        // padding.
        height += layout->spacing() * static_cast<float>(shown - 1) + static_cast<float>(layout->padding().vertical());
    }
    // A stretched list is as high as its panel plus its own sizeDelta.y, so that is subtracted:
    // cards needing 600 in a list with sizeDelta.y of -120 make a panel of 720. The width stays.
    const eng::Vector2 size{panel->sizeDelta().x, height - contents->sizeDelta().y};
    // An unchanged size isn't written again.
    if (!(panel->sizeDelta() == size)) {
        panel->SetSizeDelta(size);
    }
}
