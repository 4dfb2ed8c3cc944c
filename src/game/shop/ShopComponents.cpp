/*
 * Ties the shop screens' C++ types to the names they are registered under, in a single function
 * that fills the shared component registry. The types come from the headers under
 * game/shop/screens. PageShop.h, Currency_Guide.h, PopupGuideCurrency.h, PopupPiggyBank.h and
 * PopupPurchaseFeedback.h also exist directly under game/shop, so the include path decides which
 * class gets registered.
 */
#include "game/shop/ShopComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/shop/screens/Currency_Guide.h"
#include "game/shop/screens/Currency_GuideInfo.h"
#include "game/shop/screens/Hud_ItemPacakge.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ItemBannerPackage.h"
#include "game/shop/screens/ItemBannerPackage_Contract.h"
#include "game/shop/screens/ItemPiggyBankReward.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/ItemShopPackage_Subscribe.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "game/shop/screens/Item_TimeInfo_Currency.h"
#include "game/shop/screens/PagePiggyBankInfo.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/shop/screens/PopupTimeInfo.h"
#include "game/shop/screens/ShopContents_Gem.h"
#include "game/shop/screens/ShopContents_Package.h"
#include "game/shop/screens/ShopContents_Times.h"
#include "game/shop/screens/ShopContents_Trade.h"
#include "game/shop/screens/Shop_GemStep.h"

// A new shop screen needs two additions here: its include above and a Register line. The type and
// the string are separate arguments, so renaming a class does not change its registered name, and
// a mismatch between the two still compiles.
void RegisterShopComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ItemArticle>("ItemArticle");
    // The spelling is the same in the header's path, the class and the string. Correcting the
    // string alone would register the component under a different name.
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
