#pragma once
// How many pets walk on each habitat: one box ticked for the choice (the fourth for all), the
// close button stores it in the audio player's live settings; the island follows when the
// settings window closes.

#include <memory>

#include "me/view/ui/xitongshezhi/shenshoujiazaishezhiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIPanelSetHabitPetNumAlert : public me::view::ui::xitongshezhi::shenshoujiazaishezhiUI {
  public:
    static std::shared_ptr<UIPanelSetHabitPetNumAlert> getInstance();

    // The box (1..4) a choice ticks.
    static int boxOf(int choice) { return choice > 3 ? 4 : choice; }
    int choice() const { return choice_; }
    void choose(int box);
    void confirm();

    void show(platform::display::DisplayObjectContainer* parent = nullptr, bool modal = false,
              double modalAlpha = 0.5) override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void mark();

    int choice_ = 0;
};

}  // namespace me::view::panel::map
