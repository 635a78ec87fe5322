#pragma once
// The battle show: the front of its four parts (the top information, the skill panel, the skill
// overlay and the round banner), the acting unit's mark, and each act's show (skill-name banner
// over a dimmed field, the attacker's motion, the effect at the main target, the numbers, the buff
// icons). It displays finished acts only. A skip breaks the show off: nothing it had pending calls
// back any more.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/module/fight/FightShow.h"

namespace osvan::core::components {
class Box;
}
namespace me::module::fight::morv {
class FightSkill;
}
namespace me::view::panel::fightNew::fight::fightUnit::unit {
class FightUnitView;
}

namespace me::view::panel::fightNew::fight::scene {

class TopInfoLogic;
class SkillLogic;
class SkillFightLogic;
class RoundShowLogic;

class FightShowManager : public me::module::fight::FightShow {
  public:
    using Box = osvan::core::components::Box;
    using UnitView = fightUnit::unit::FightUnitView;
    struct Parts {
        std::vector<std::shared_ptr<Box>> boxes;  // box1 .. box18
        std::shared_ptr<Box> fightStandLayer, roundPanel, roundShow, skillFight, skillPanel, headholder;
    };
    FightShowManager();
    ~FightShowManager() override;

    void init(Parts parts);
    // The views of the units standing at the positions, by position.
    std::function<UnitView*(std::int32_t posID)> viewAt;

    void roundBanner(std::int32_t round, std::function<void()> done) override;
    void startFightOne(const std::vector<me::module::fight::Unit*>& queue) override;
    void showSkillPanel(me::module::fight::Unit& unit) override;
    void startSkillShow(me::module::fight::Unit& user, const me::module::fight::FightActData& act,
                        std::function<void()> done) override;
    void breakOffShow() override;

    // Hides the skill panel.
    void initComponent();
    // The skill list's click handler, on while the scene is shown.
    void registListeners();
    void distroyListeners();
    bool hasSkill(std::int32_t id) const { return effects_.count(id) > 0; }
    void clearUnitChangeLayer();
    void clear();
    void dispose();

    const Parts& parts() const { return parts_; }
    TopInfoLogic& topInfoLogic() { return *topInfo_; }
    SkillLogic& skillLogic() { return *skill_; }
    SkillFightLogic& skillFightLogic() { return *skillFight_; }
    RoundShowLogic& roundShowLogic() { return *roundShow_; }
    void setArrMarks(const std::vector<std::int32_t>& positions) { marked_ = positions; }
    bool showing() const { return showing_; }

  private:
    void handlerSkillShow(std::uint64_t gen, me::module::fight::FightActData act, std::function<void()> done);
    void afterBanner(std::uint64_t gen, const me::module::fight::FightActData& act,
                     std::function<void()> done);
    void closeShow(const me::module::fight::FightActData& act, std::function<void()> done);
    void fightUnitChangeLayer(const std::vector<std::int32_t>& positions);
    void clearMarks();
    UnitView* view(std::int32_t pos) const { return viewAt ? viewAt(pos) : nullptr; }

    Parts parts_;
    std::unique_ptr<TopInfoLogic> topInfo_;
    std::unique_ptr<SkillLogic> skill_;
    std::unique_ptr<SkillFightLogic> skillFight_;
    std::unique_ptr<RoundShowLogic> roundShow_;
    std::map<std::int32_t, std::shared_ptr<me::module::fight::morv::FightSkill>> effects_;
    std::shared_ptr<me::module::fight::morv::FightSkill> current_;
    std::vector<std::int32_t> marked_;
    std::uint64_t gen_ = 0;
    bool showing_ = false;
};

}  // namespace me::view::panel::fightNew::fight::scene
