/*
 * Fixes one callback text for each action the bag can report. The members are plain char pointers,
 * so == between two of them compares addresses; compare the text instead, for example through
 * std::string.
 */
#pragma once
// The bag panel's callback names, each equal to its constant's name.

namespace me::events::pack {

struct EventPackMap {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* card_HatchingPetEgg = "card_HatchingPetEgg";
    static constexpr const char* card_placeAdultPets = "card_placeAdultPets";
    static constexpr const char* card_Iteminfo = "card_Iteminfo";
    static constexpr const char* card_sell = "card_sell";
    static constexpr const char* card_PowerRecover = "card_PowerRecover";
    static constexpr const char* card_DanJing = "card_DanJing";
    static constexpr const char* card_Peiyu = "card_Peiyu";
    static constexpr const char* card_Zhongzhi = "card_Zhongzhi";
    static constexpr const char* card_exchangePreciousPet = "card_exchangePreciousPet";
    // This and close_btn are the two names without the card_ prefix.
    static constexpr const char* open_Avatar = "open_Avatar";
};

}  // namespace me::events::pack
