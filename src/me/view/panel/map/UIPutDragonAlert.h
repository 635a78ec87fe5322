#pragma once
// The put-pet dialog: floats over the map while a pet waits to be put into a building; cancel puts it back.

#include <memory>
#include <string>

#include "me/view/panel/map/PlacingAlert.h"
#include "me/view/ui/UserFace/PutDragonUI.h"

namespace me::view::panel::map {

class UIPutDragonAlert : public PlacingAlert<me::view::ui::UserFace::PutDragonUI> {
  public:
    static const std::shared_ptr<UIPutDragonAlert>& getInstance();

  protected:
    const char* showReport() const override;
    const char* closeReport() const override;
    void clicked(const std::string& control) override;
};

}  // namespace me::view::panel::map
