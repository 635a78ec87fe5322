#pragma once
// The inheritance result, two screens: each shows one pet's figure and its level, stars and
// cultivation before and after the exchange with the comparison marks. The tap hint fades in over
// 1.2 s; only then does a tap move on (screen 1 to screen 2, screen 2 closes).

#include <cstdint>
#include <memory>

#include "me/view/ui/inheritedResultUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::inherited {

class UIInheritedResult : public me::view::ui::inheritedResultUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    static constexpr double kFadeMs = 1200, kFadeStepMs = 40, kLoopMs = 1000;
    static constexpr int kLoopTicks = 5;

    static std::shared_ptr<UIInheritedResult> getInstance();
    static std::shared_ptr<UIInheritedResult> show(const Pet& first, const Pet& second,
                                                   double modalAlpha = 0.5);

    int screen() const { return screen_; }
    bool listening() const { return listening_; }
    const Pet& first() const { return first_; }
    const Pet& second() const { return second_; }
    // The tap's work (scripts and tests): ignored until the hint has faded in.
    void tap();

    void beforeHide() override;
    ~UIInheritedResult() override;

  private:
    void startScreen();
    void fadeStep();
    void loopTick();
    void showInfoOf();
    void clearFigure();
    void onTap(platform::events::MouseEvent& e);
    void listen(bool on);

    Pet first_, second_;
    int screen_ = 0;
    bool listening_ = false;
    int ticks_ = 0;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::inherited
