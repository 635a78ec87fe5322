#pragma once
// Drives the head box of a unit's cell: the level, the hit-point bar and one row of buff icons in
// the order the buffs first came.

#include <cstdint>
#include <memory>
#include <vector>

namespace osvan::core::components {
class Box;
class Image;
class Label;
class ProgressBar;
}  // namespace osvan::core::components
namespace me::module::fight {
class UnitData;
}
namespace me::module::fight::config {
class BuffConfig;
}

namespace me::view::panel::fightNew::fight::fightUnit::unit {

class UnitHead {
  public:
    static constexpr double kIconSize = 20;
    explicit UnitHead(std::shared_ptr<osvan::core::components::Box> headBox);

    void init(const me::module::fight::UnitData& data);
    void setProgressHp(double f);
    double progressHp() const;
    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    void addBuff(const me::module::fight::config::BuffConfig& buff);
    void removeBuff(const me::module::fight::config::BuffConfig& buff);
    void dispose();

    const std::vector<std::int32_t>& buffIds() const { return ids_; }
    const std::vector<std::shared_ptr<osvan::core::components::Image>>& icons() const { return icons_; }

  private:
    void layout();
    std::shared_ptr<osvan::core::components::Box> box_, buffholder_;
    std::shared_ptr<osvan::core::components::ProgressBar> bar_;
    std::shared_ptr<osvan::core::components::Label> lev_;
    std::vector<std::shared_ptr<osvan::core::components::Image>> icons_;
    std::vector<std::int32_t> ids_;
};

}  // namespace me::view::panel::fightNew::fight::fightUnit::unit
