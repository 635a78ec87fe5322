#pragma once
// The arena gate detail: the gate's name, description and drops, the stamina one fight costs and
// the tries left today, the fight button and, on a three-star gate, the sweep tickets and the
// single and multiple sweep. The tests before a fight or a sweep count the stamina the gate map
// shows (regular plus bought). One instance for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/diaoluoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {

class UIArenasDetail : public me::view::ui::Fight::diaoluoUI {
  public:
    static constexpr const char* nameOfCloseBtn = "btnClose";
    static constexpr const char* nameOfOkBtn = "btnOK";
    static constexpr const char* kNoTries = "本关的挑战次数已经用完！";
    static constexpr const char* kNoStamina = "体力值不足，无法战斗！";

    static std::shared_ptr<UIArenasDetail> getInstance();

    // Which controls a gate shows for its stars, kind and tries.
    struct Controls {
        bool once = false, multi = false, none = false, sweepInfo = false;
        double okX = 343;
        std::string multiCount;  // the multi-sweep's count, "" without one
        std::string triesLeft;   // "" on a boss gate (no limit)
    };
    static Controls controlsFor(std::int32_t stars, bool boss, std::int32_t fightCount,
                                std::int32_t dailyMax);
    static bool isBoss(std::int32_t gate) { return gate > 0 && gate % 30 == 0; }

    void initArenas(std::int32_t gate);
    void initArenasInfo();
    // Makes the sweep and fight buttons tappable again (a declined or refused sweep).
    void giveButtonsBack();
    void press(const std::string& control);

    std::int32_t gate() const { return _index; }
    std::int32_t cost() const { return cost_; }
    std::int32_t fightCount() const { return fightCount_; }
    // The stamina the tests count.
    static std::int32_t stamina();

    void registListeners() override;
    void distroyListeners() override;

  private:
    struct Drop {
        std::string id;
        std::int32_t num = 0;
        double percent = 0;
    };
    void initialize() override;
    void startSaoDang(std::int32_t count, bool multi);
    void onTap(platform::events::MouseEvent& e);

    std::int32_t _index = 0;
    std::int32_t fightCount_ = 0;
    std::int32_t cost_ = 0;
    std::int32_t stars_ = 0;
    std::vector<Drop> dropItemArr;
};

}  // namespace me::view::panel::fight::arenas
