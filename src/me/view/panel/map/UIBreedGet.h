#pragma once
// The breeding result popup: the egg of the pet won (or nothing) and the breeder experience
// gained, under a message line, with a win or a lose effect; or the fairy fruits of a harvest.
// A tap, or the 1500 ms auto-close, runs the caller's callback and closes it; closing after a
// breeder level rise (against the start level its caller gave) shows the level-up steps. At the
// tutorial's first bred egg it closes the new-egg popup with it; when that egg's species is
// already known there is no popup, and the tutorial closes this one as it moves on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/danyao/danlugetUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}

namespace me::view::panel::map {

class UIBreedGet : public me::view::ui::danyao::danlugetUI {
  public:
    static constexpr double _delay = 1500;

    static std::shared_ptr<UIBreedGet> getInstance();

    void GetShow(std::int32_t startLevel, const std::string& message,
                 const std::shared_ptr<me::model::vo::PetVo>& pet, std::int32_t exp, std::int32_t count = 1,
                 bool autoClose = false, std::function<void()> callback = {}, std::int32_t fruit = 0);
    void hide() override;
    // The tutorial went on from its bred egg without the new-egg popup: the result closes as a tap
    // closes it, now, or at the next frame when the reply that moved the tutorial shows it next.
    void closeWithTutorial();

    std::int32_t startLevel() const { return _starLeve; }
    std::int32_t fruitCount() const { return _numXianlingguo; }

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    // The auto-close, or a tap: the callback, then the close.
    void complete();
    void completeShown();

    std::int32_t _starLeve = 0;
    std::int32_t _numXianlingguo = 0;
    bool colsetypa = false;
    bool closingPair_ = false;
    std::function<void()> _callBack;
};

}  // namespace me::view::panel::map
