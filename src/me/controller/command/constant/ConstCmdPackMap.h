/*
 * Holds constant C strings and no state or logic, so a request reaches its handler only when the
 * sender and the receiver use the same text.
 */
#pragma once
// The bag's notification and its types. The operation bar's bag button sends ConstCmdPack_show;
// the mediator handles show, hide and pack_back under the same names.

namespace me::controller::command::constant {

struct ConstCmdPackMap {
    // The member may carry this name because the struct is called ConstCmdPackMap; C++ forbids a
    // static data member named exactly like its class.
    static constexpr const char* ConstCmdPack = "ConstCmdPack";
    static constexpr const char* ConstCmdPack_show = "ConstCmdPack_show";
    static constexpr const char* ConstCmdPack_hide = "ConstCmdPack_hide";
    static constexpr const char* ConstCmdPack_close_btn = "ConstCmdPack_close_btn";
    static constexpr const char* ConstCmdPack_pack_back = "ConstCmdPack_pack_back";
    // The types with card_ in them share that middle part, so what tells them apart is the text
    // after it, which is case-sensitive: card_sell starts in lower case, card_PowerRecover in
    // upper case.
    static constexpr const char* ConstCmdPack_card_HatchingPetEgg = "ConstCmdPack_card_HatchingPetEgg";
    static constexpr const char* ConstCmdPack_card_PlaceAdultPets = "ConstCmdPack_card_PlaceAdultPets";
    static constexpr const char* ConstCmdPack_card_sell = "ConstCmdPack_card_sell";
    static constexpr const char* ConstCmdPack_card_PowerRecover = "ConstCmdPack_card_PowerRecover";
    static constexpr const char* ConstCmdPack_card_DanJing = "ConstCmdPack_card_DanJing";
    static constexpr const char* ConstCmdPack_card_Peiyu = "ConstCmdPack_card_Peiyu";
    static constexpr const char* ConstCmdPack_card_Zhongzhi = "ConstCmdPack_card_Zhongzhi";
    static constexpr const char* ConstCmdPack_card_ExchangePreciousPet =
        "ConstCmdPack_card_ExchangePreciousPet";
    static constexpr const char* ConstCmdPack_card_Iteminfo = "ConstCmdPack_card_Iteminfo";
};

}  // namespace me::controller::command::constant
