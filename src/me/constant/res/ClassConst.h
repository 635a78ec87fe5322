/*
 * Keeps each registration name in one place, so that the code that registers a class and the code
 * that looks it up can share one spelling. The values are plain text that the compiler does not
 * check against any class, so a wrong letter shows up only at run time.
 */
#pragma once
// Names under which list cells, arena layouts and the embedded font are registered and found.

namespace me::constant::res {

struct ClassConst {
    static constexpr const char* FONT_PTY = "FontPangTouYu";
    static constexpr const char* RecharPayCard = "me.view.panel.mall.UIRecharPayItemCardMap";
    static constexpr const char* ShopBuildCard = "me.view.panel.mall.UIBuildItemCardMap";
    static constexpr const char* ShopPetCard = "me.view.panel.mall.UIShenShouCardMap";
    static constexpr const char* ShopOtherCard = "me.view.panel.mall.UIOtherItemCardMap";
    static constexpr const char* PlantCard = "me.view.panel.mall.UIFramCardMap";
    static constexpr const char* AreansNormalGate = "me.view.ui.arenas.putongguanUI";
    static constexpr const char* AreansBOSSGate = "me.view.ui.arenas.BossguanUI";
    // The seven numbered layouts differ only in their digit, which is the same in constant and
    // value: Areans3 holds the name that ends in arenas3UI. The spelling of the word itself
    // differs between the two.
    static constexpr const char* Areans1 = "me.view.ui.arenas.arenas1UI";
    static constexpr const char* Areans2 = "me.view.ui.arenas.arenas2UI";
    static constexpr const char* Areans3 = "me.view.ui.arenas.arenas3UI";
    static constexpr const char* Areans4 = "me.view.ui.arenas.arenas4UI";
    static constexpr const char* Areans5 = "me.view.ui.arenas.arenas5UI";
    static constexpr const char* Areans6 = "me.view.ui.arenas.arenas6UI";
    static constexpr const char* Areans7 = "me.view.ui.arenas.arenas7UI";
    static constexpr const char* OfficialAuctionItemCard =
        "me.view.panel.auction.card.UIOfficialAuctionItemCard";
    static constexpr const char* OfficialBiddingRecordCard =
        "me.view.panel.auction.card.UIOfficialBiddingRecordCard";
    static constexpr const char* PlayerAuctionItemCard = "me.view.panel.auction.card.UIPlayerAuctionItemCard";
    static constexpr const char* PlayerBiddingRecordCard =
        "me.view.panel.auction.card.UIPlayerBiddingRecordCard";
    // The value has My where the constant has MySelf, so a name cannot be derived from its
    // constant; use the constant itself.
    static constexpr const char* MySelfAuctionItemCard = "me.view.panel.auction.card.UIMyAuctionItemCard";
    static constexpr const char* InheritedSelectItem = "me.view.panel.inherited.InheritedSelectItem";
};

}  // namespace me::constant::res
