#pragma once
// The flower platforms: silver, gold and jade, each with the day's waterings against its cap, the
// prices of watering once and ten times, and its picture (which opens its reward pool). A watering
// that passes its checks plays the platform's animation and reports the price shown on its button.
// A price the configuration lacks shows "--" and does not water.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/danyao/baihuataiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class Player;
}

namespace me::view::panel::danyao {

class UIBaihuatai : public me::view::ui::danyao::baihuataiUI {
  public:
    static constexpr double kWaterMs = 1200;
    struct Platform {
        const char* name;
        const char* id;
        const char* capKey;
        const char* price1;
        const char* price10;
        std::int32_t me::model::vo::Player::*count;
    };
    static const std::array<Platform, 3> kPlatforms;

    // The price of a key of BaiHuaTai_CostGold; 0 when the configuration lacks it.
    static std::int32_t priceOf(const std::string& key);
    // The warning that stops watering platform p (0 to 2) `times` times, or "".
    static std::string refusal(std::size_t p, std::int32_t times, std::int32_t used, std::int32_t cap,
                               std::int32_t price, double gold);

    static std::shared_ptr<UIBaihuatai> getInstance();

    void openPanel();
    // The day counts against the caps, after a watering.
    void fillPanel();
    void tapWater(std::size_t platform, std::int32_t times);
    void tapBox(std::int32_t number);
    void tapHelp();

    const std::array<std::int32_t, 6>& costIconArr() const { return costIconArr_; }

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    template <std::size_t N>
    void hideWater();

    std::array<std::int32_t, 6> costIconArr_{};
};

}  // namespace me::view::panel::danyao
