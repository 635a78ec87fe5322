#pragma once
// The arena battle result over the battle scene. A win is booked when the result arrives (rewards,
// best stars, the try, the frontier); its stars then light one by one, each effect given about
// three seconds at most, before the rewards and the return button show. A loss shows its box and
// the return button at once. One instance for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/fight/arenas/UIArenasSweepResultAlert.h"
#include "me/view/ui/Fight/zhandoujieguoUI.h"
#include "platform/display/Point.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {

class UIArenasResult : public me::view::ui::Fight::zhandoujieguoUI {
  public:
    static constexpr double kStarTimeoutMs = 3000;
    static std::shared_ptr<UIArenasResult> getInstance();

    // Where the effect of star i sits, from the star bar's origin.
    static platform::display::Point starOffset(int index, double verticalSpace);
    // Books a won gate on the local model.
    static void bookWin(std::int32_t gate, std::int32_t stars, const ArenaReward& reward);

    void initArenas(std::int32_t gate, const platform::data::Value& result);
    void press(const std::string& control);

    bool won() const { return isWin; }
    std::int32_t gate() const { return _gateIndex; }
    std::int32_t stars() const { return _starNUM; }
    int starPlaying() const { return _curStarEffectIndex; }
    bool finished() const { return returnBtn && returnBtn->visible(); }

    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void stopEffect();
    void doStarEffect();
    void onStarEffectFinish();
    void onEffectComplete(platform::events::Event& e);
    void onTap(platform::events::MouseEvent& e);

    bool isWin = false;
    std::int32_t _gateIndex = 0;
    std::int32_t _starNUM = 0;
    int _curStarEffectIndex = 0;
    ArenaReward reward_;
};

}  // namespace me::view::panel::fight::arenas
