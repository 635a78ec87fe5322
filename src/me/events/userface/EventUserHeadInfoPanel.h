#pragma once
// The callback names of the head info face; each value equals its name. The face reports the
// first six; the others are named but reported by nothing.

namespace me::events::userface {

struct EventUserHeadInfoPanel {
    static constexpr const char* showGameSetting = "showGameSetting";
    static constexpr const char* sendSystemMsg = "sendSystemMsg";
    static constexpr const char* autoCollectGold = "autoCollectGold";
    static constexpr const char* quickChargeFarmBtn = "quickChargeFarmBtn";
    static constexpr const char* quickzhongzhiBtn = "quickzhongzhiBtn";
    static constexpr const char* showAmbrel = "showAmbrel";
    static constexpr const char* ambrel_click = "ambrel_click";
    static constexpr const char* onlinegift_click = "onlinegift_click";
    static constexpr const char* match_click = "match_click";
    static constexpr const char* lotter_click = "lotter_click";
    static constexpr const char* sign_click = "sign_click";
    static constexpr const char* zamutong = "zamutong";
};

}  // namespace me::events::userface
