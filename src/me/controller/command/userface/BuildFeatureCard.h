#pragma once
// The feature cards of the building operation menu: each opens its feature by sending the
// feature's own notification, with the building the card was opened for (never the map's
// selection, which may have been cleared since). A feature whose command is not registered is
// logged and nothing is shown.

#include <cstdint>
#include <memory>

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::controller::command::userface {

class BuildFeatureCard {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    // False when the card is no feature card handled here.
    static bool open(const Building& building, std::int32_t type, const Pet& pet);

  private:
    // The cards 6 buy eggs, 14 tavern, 15 market, 18 past rankings and 24 awaken.
    static bool openMore(const Building& building, std::int32_t type, const Pet& pet);
};

}  // namespace me::controller::command::userface
