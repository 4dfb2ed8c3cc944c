#include "game/shop/ShopComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/shop/Currency_Guide.h"
#include "game/shop/Currency_GuideInfo.h"
#include "game/shop/Hud_ItemPacakge.h"
#include "game/shop/ItemArticle.h"
#include "game/shop/ItemBannerPackage.h"
#include "game/shop/ItemBannerPackage_Contract.h"
#include "game/shop/ItemPiggyBankReward.h"
#include "game/shop/ItemShopCurrency.h"
#include "game/shop/ItemShopPackage.h"
#include "game/shop/ItemShopPackage_Subscribe.h"
#include "game/shop/Item_CurrencyTrade.h"
#include "game/shop/Item_TimeInfo_Currency.h"
#include "game/shop/PagePiggyBankInfo.h"
#include "game/shop/PageShop.h"
#include "game/shop/PopupGuideCurrency.h"
#include "game/shop/PopupPiggyBank.h"
#include "game/shop/PopupPurchaseFeedback.h"
#include "game/shop/PopupSubscribePackage.h"
#include "game/shop/PopupTimeInfo.h"
#include "game/shop/ShopContents_Gem.h"
#include "game/shop/ShopContents_Package.h"
#include "game/shop/ShopContents_Times.h"
#include "game/shop/ShopContents_Trade.h"
#include "game/shop/Shop_GemStep.h"

void RegisterShopComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ItemArticle>("ItemArticle");
    registry.Register<Hud_ItemPacakge>("Hud_ItemPacakge");
    registry.Register<ItemShopCurrency>("ItemShopCurrency");
    registry.Register<ItemShopPackage>("ItemShopPackage");
    registry.Register<Item_TimeInfo_Currency>("Item_TimeInfo_Currency");
    registry.Register<PageShop>("PageShop");
    registry.Register<PagePiggyBankInfo>("PagePiggyBankInfo");
    registry.Register<PopupPiggyBank>("PopupPiggyBank");
    registry.Register<ItemPiggyBankReward>("ItemPiggyBankReward");
    registry.Register<PopupPurchaseFeedback>("PopupPurchaseFeedback");
    registry.Register<PopupTimeInfo>("PopupTimeInfo");
    registry.Register<Currency_Guide>("Currency_Guide");
    registry.Register<Currency_GuideInfo>("Currency_GuideInfo");
    registry.Register<PopupGuideCurrency>("PopupGuideCurrency");
    registry.Register<Shop_GemStep>("Shop_GemStep");
    registry.Register<ShopContents_Gem>("ShopContents_Gem");
    registry.Register<ShopContents_Times>("ShopContents_Times");
    registry.Register<ShopContents_Package>("ShopContents_Package");
    registry.Register<ShopContents_Trade>("ShopContents_Trade");
    registry.Register<ItemShopPackage_Subscribe>("ItemShopPackage_Subscribe");
    registry.Register<PopupSubscribePackage>("PopupSubscribePackage");
    registry.Register<ItemBannerPackage>("ItemBannerPackage");
    registry.Register<ItemBannerPackage_Contract>("ItemBannerPackage_Contract");
    registry.Register<Item_CurrencyTrade>("Item_CurrencyTrade");
}
