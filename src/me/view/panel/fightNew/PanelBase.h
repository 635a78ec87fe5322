#pragma once
// The battle screens' panel base: the dialog lifecycle with hover tips. Every show clears
// usedTooltip and calls addToolTip, where a subclass registers its tips by component name
// (registToolTip); the first registered tip starts the panel's pointer-over listening, which hands
// the pointer's target to the tip table. Hiding stops the listening; the registrations stay.

#include <optional>
#include <string>

#include "osvan/core/components/MyDialog.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::fightNew {

class PanelBase : public osvan::core::components::MyDialog {
  public:
    void show(platform::display::DisplayObjectContainer* parent = nullptr, bool modal = false,
              double modalAlpha = 0.5) override;
    void hide() override;

    // Set once the panel listens for the pointer coming over it, cleared by every show.
    bool usedTooltip = false;

  protected:
    // The subclass's tips, registered anew at every show; none here.
    virtual void addToolTip() {}
    // A null or empty message registers nothing and starts no listening.
    void registToolTip(const std::string& componentName, const std::optional<std::string>& message);

  private:
    void onPointerOver(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::fightNew
