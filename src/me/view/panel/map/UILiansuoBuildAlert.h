#pragma once
// The chain dialog: floats over the map while the player picks the neighbour to chain a habitat with; every
// OK also reports cancel, so it always ends chain mode. Its showing reports nothing.

#include <memory>
#include <string>

#include "me/view/panel/map/PlacingAlert.h"
#include "me/view/ui/UserFace/liansuoBuildUI.h"

namespace me::view::panel::map {

class UILiansuoBuildAlert : public PlacingAlert<me::view::ui::UserFace::liansuoBuildUI> {
  public:
    static const std::shared_ptr<UILiansuoBuildAlert>& getInstance();

  protected:
    const char* showReport() const override;
    const char* closeReport() const override;
    void clicked(const std::string& control) override;
};

}  // namespace me::view::panel::map
