#pragma once
// One amount with its resource icon, both on the text layer: the number stays where it was shown,
// the icon is what flies to the counter. A kind without an icon frame hides both icons.

#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace me::view::ui::MapState {
class gainIconBoxUI;
class gainNumMoveUI;
}  // namespace me::view::ui::MapState

namespace me::module::map::effect {

class GetChargeMC {
  public:
    explicit GetChargeMC(std::string type);
    ~GetChargeMC();
    GetChargeMC(const GetChargeMC&) = delete;
    GetChargeMC& operator=(const GetChargeMC&) = delete;

    // Shows the signed amount centred on the start point, the icon at the same place.
    void show(double amount, platform::display::Point start);
    // The text the number shows: "+30" for a gain, "-30" for a payment.
    static std::string amountText(double amount);
    void dispose();

    const std::string& type() const { return type_; }
    std::shared_ptr<me::view::ui::MapState::gainIconBoxUI> iconMc;
    std::shared_ptr<me::view::ui::MapState::gainNumMoveUI> txtMc;

  private:
    std::string type_;
};

}  // namespace me::module::map::effect
