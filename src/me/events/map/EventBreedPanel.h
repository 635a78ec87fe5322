/*
 * Fixes the callback texts for the panel's buttons and for its shortage reports. Some values
 * differ from their member names, so go through the constants.
 */
#pragma once
// The callback names of the breeding panel.

namespace me::events::map {

struct EventBreedPanel {
    static constexpr const char* close_btn = "close_btn";
    // The text sent is "okBtn"; searching for "ensure_btn" as a string will not find it.
    static constexpr const char* ensure_btn = "okBtn";
    static constexpr const char* lastBreedInfo_click = "lastBreedInfo_click";
    static constexpr const char* historyBreedInfo_click = "historyBreedInfo_click";
    static constexpr const char* multBreed_btn = "multBreed_btn";
    // Named for the remedy, valued for the cause: "notEnoughCash" here, "notEnoughStone" for
    // addStone.
    static constexpr const char* BuyCash = "notEnoughCash";
    static constexpr const char* addStone = "notEnoughStone";
    static constexpr const char* quickBreed_btn = "quickBreed_btn";
    static constexpr const char* newBreed = "newBreed";
    static constexpr const char* openLuckyBox_btn = "openLuckyBox_btn";
    static constexpr const char* open_mall = "open_mall";
    static constexpr const char* open_activities = "open_activities";
    static constexpr const char* freshen_btn = "freshen_btn";
};

}  // namespace me::events::map
