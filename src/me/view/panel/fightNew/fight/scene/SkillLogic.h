#pragma once
// The skill panel of a player's unit in manual play: one cell per skill (icon, frame, selection
// mark), a cooldown counter over each cooling skill, whose cell takes no clicks, and the selected
// skill's description. Selecting a skill makes it the unit's chosen skill and marks its possible
// targets; the player's tap on one of them plays the turn.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace osvan::core::components {
class Box;
class Clip;
class Image;
class Label;
class List;
}  // namespace osvan::core::components
namespace platform::display {
class DisplayObject;
}
namespace platform::events {
class MouseEvent;
}
namespace me::module::fight {
class UnitData;
}
namespace me::view::panel::fightNew::fight::fightUnit::unit {
class FightUnitView;
}

namespace me::view::panel::fightNew::fight::scene {

class SkillLogic {
  public:
    using UnitView = fightUnit::unit::FightUnitView;
    static constexpr const char* kFrame = "png.common.img_skill1";
    static constexpr const char* kSelectedFrame = "png.common.img_skill2";
    static constexpr const char* kSelectMark = "png.common.img_skillSelect";
    static constexpr const char* kCdClip = "png.common.clip_cdNum";

    explicit SkillLogic(std::shared_ptr<osvan::core::components::Box> skillPanel);
    ~SkillLogic();
    SkillLogic(const SkillLogic&) = delete;
    SkillLogic& operator=(const SkillLogic&) = delete;

    // The views of the units standing at the positions, by position.
    std::function<UnitView*(std::int32_t posID)> viewAt;
    // The possible targets marked for the selected skill, by position.
    std::function<void(const std::vector<std::int32_t>&)> marksChanged;

    // The unit whose skills are shown; it must outlive its showing (clear forgets it).
    void setCurUData(me::module::fight::UnitData* data) { curUData_ = data; }
    me::module::fight::UnitData* curUData() const { return curUData_; }
    bool visible() const;
    void setVisible(bool v);
    void registListeners();
    void distroyListeners();
    // A click on the cell of the index: a cooling or already selected skill changes nothing.
    void clickCell(int index);
    void refreshSkillInfo();
    void refreshCanAttMark(std::int32_t targetType);
    void clear();
    void dispose();

    int selectedIndex() const { return selected_; }
    const std::shared_ptr<osvan::core::components::List>& list() const { return list_; }
    // The cooldown counter over the cell of the index, or none.
    std::shared_ptr<osvan::core::components::Clip> cdClip(int index) const;
    const std::vector<std::int32_t>& marked() const { return marked_; }

  private:
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    std::int32_t skillAt(int index) const;
    void select(const std::shared_ptr<osvan::core::components::Box>& cell);
    void unselect();

    std::shared_ptr<osvan::core::components::Box> panel_, cdPanel_;
    std::shared_ptr<osvan::core::components::Label> describe_;
    std::shared_ptr<osvan::core::components::List> list_;
    std::vector<std::shared_ptr<osvan::core::components::Clip>> cdClips_;
    me::module::fight::UnitData* curUData_ = nullptr;
    int selected_ = 0;
    std::shared_ptr<osvan::core::components::Image> selFrame_;
    std::shared_ptr<platform::display::DisplayObject> selMark_;
    std::vector<std::int32_t> marked_;
};

}  // namespace me::view::panel::fightNew::fight::scene
