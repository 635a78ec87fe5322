#pragma once
// The top of the battle scene: the round counter ("round/limit" from the round digit sheet) and the
// turn strip, one slot per unit still to act, the acting unit first in its side's acting frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace osvan::core::components {
class Box;
class Image;
}  // namespace osvan::core::components
namespace me::module::fight {
class Unit;
}

namespace me::view::panel::fightNew::fight::scene {

class TopInfoLogic {
  public:
    static constexpr double kIconSize = 36;

    explicit TopInfoLogic(std::shared_ptr<osvan::core::components::Box> roundPanel);

    std::int32_t roundNum() const { return roundNum_; }
    void setRoundNum(std::int32_t n);
    // The first slots of the strip show the queue; slots beyond it hide their picture only.
    void refreshIcon(const std::vector<me::module::fight::Unit*>& units);
    static std::string headPictureOf(const me::module::fight::Unit& unit);
    void registListeners() {}
    void distroyListeners() {}
    void clear();
    void dispose();

    const std::shared_ptr<osvan::core::components::Image>& roundNumImage() const { return counter_; }
    std::size_t slotCount() const { return holders_.size(); }

  private:
    std::shared_ptr<osvan::core::components::Box> panel_;
    std::vector<std::shared_ptr<osvan::core::components::Box>> holders_;
    std::vector<std::shared_ptr<osvan::core::components::Image>> frames_;
    std::shared_ptr<osvan::core::components::Image> counter_;
    std::int32_t roundNum_ = 0;
};

}  // namespace me::view::panel::fightNew::fight::scene
