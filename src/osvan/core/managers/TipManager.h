#pragma once
// Shows a tooltip near the pointer for components with a toolTip: a text in the tip box, a Handler
// (executed) or a function (called), after Config::tipDelay; it follows the pointer, stays on the
// screen and closes on "hideTip" or any press.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::display {
class TextField;
}
namespace platform::events {
class Event;
}

namespace osvan::core::managers {

class TipManager : public platform::display::Sprite {
  public:
    static constexpr double offsetX = 10, offsetY = 15;

    TipManager();
    ~TipManager() override;

    // Closes the tip and cancels a pending one.
    void closeAll();
    // Shows a text tip; by default the tip box.
    std::function<void(const std::string&)> defaultTipHandler;
    platform::display::TextField* tipField() const { return field_.get(); }
    const std::shared_ptr<platform::display::Sprite>& tipBox() const { return box_; }

  protected:
    void onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) override;

  private:
    void onShowTip(platform::events::Event& e);
    void onHideTip(platform::events::Event& e);
    void showPending();
    void showDefaultTip(const std::string& text);
    void onStageMove(platform::events::Event& e);
    void onStageDown(platform::events::Event& e);
    void follow(bool on);
    void place();

    std::shared_ptr<platform::display::Sprite> box_;
    std::shared_ptr<platform::display::TextField> field_;
    std::any pending_;
    platform::display::Stage* stage_ = nullptr;
    bool following_ = false;
};

}  // namespace osvan::core::managers
