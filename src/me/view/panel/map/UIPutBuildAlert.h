#pragma once
// The place-building dialog: floats over the map while a building is placed or moved; OK and cancel go to the
// map layer's callback, as do its showing and closing.

#include <memory>
#include <string>

#include "me/view/panel/map/PlacingAlert.h"
#include "me/view/ui/UserFace/PutBuildUI.h"

namespace me::view::panel::map {

class UIPutBuildAlert : public PlacingAlert<me::view::ui::UserFace::PutBuildUI> {
  public:
    static const std::shared_ptr<UIPutBuildAlert>& getInstance();

  protected:
    const char* showReport() const override;
    const char* closeReport() const override;
    void clicked(const std::string& control) override;
};

}  // namespace me::view::panel::map
