#pragma once
// The battle show: the round banner and counter, the acting unit's mark and the possible targets
// of the skill panel, and each act's show (skill-name banner over a dimmed field, the attacker's
// motion, the effect at the main target, the numbers, the buff icons). It displays finished acts
// only. A skip breaks the show off: nothing it had pending calls back any more.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/module/fight/FightShow.h"

namespace osvan::core::components {
class Box;
class Image;
class Label;
}  // namespace osvan::core::components
namespace me::module::fight::morv {
class FightSkill;
}
namespace me::view::panel::fightNew::fight::fightUnit::unit {
class FightUnitView;
}

namespace me::view::panel::fightNew::fight::scene {

class FightShowManager : public me::module::fight::FightShow {
  public:
    using Box = osvan::core::components::Box;
    using UnitView = fightUnit::unit::FightUnitView;
    struct Parts {
        std::vector<std::shared_ptr<Box>> boxes;  // box1 .. box18
        std::shared_ptr<Box> fightStandLayer, roundPanel, roundShow, skillFight, skillPanel, headholder;
    };
    // Banner lengths: the round banner 0.3 s in and 0.5 s held; the skill-name banner 0.2 s in,
    // 0.7 s held, 0.2 s out.
    static constexpr double kRoundInS = 0.3, kRoundHoldS = 0.5;
    static constexpr double kMoveTimeS = 0.2, kKeepTimeMs = 700;

    FightShowManager();
    ~FightShowManager() override;

    void init(Parts parts);
    // The views of the units standing at the positions, by position.
    std::function<UnitView*(std::int32_t posID)> viewAt;
    // The skill selected on the panel (the driver passes it on to the rules).
    std::function<void(std::int32_t skillId)> onSkillChosen;

    void roundBanner(std::int32_t round, std::function<void()> done) override;
    void startFightOne(const std::vector<me::module::fight::Unit*>& queue) override;
    void showSkillPanel(me::module::fight::Unit& unit) override;
    void startSkillShow(me::module::fight::Unit& user, const me::module::fight::FightActData& act,
                        std::function<void()> done) override;
    void breakOffShow() override;

    // The turn strip: the first FightShowMaxNum units of the queue, the acting one first.
    void refreshIcon(const std::vector<me::module::fight::Unit*>& units);
    static std::string headPictureOf(const me::module::fight::Unit& unit);
    void setRoundNum(std::int32_t n);
    std::int32_t roundNum() const { return roundNum_; }
    void hideSkillPanel();
    bool hasSkill(std::int32_t id) const { return effects_.count(id) > 0; }
    void clearUnitChangeLayer();
    void clear();
    void dispose();

    const Parts& parts() const { return parts_; }
    const std::shared_ptr<osvan::core::components::Image>& roundNumImage() const { return roundNumImg_; }
    // The bitmap of the round banner's number (for tests).
    const std::shared_ptr<osvan::core::components::Image>& roundShowNumber() const { return roundShowImg_; }
    bool showing() const { return showing_; }

  private:
    void handlerSkillShow(std::uint64_t gen, me::module::fight::FightActData act, std::function<void()> done);
    void afterBanner(std::uint64_t gen, const me::module::fight::FightActData& act,
                     std::function<void()> done);
    void closeShow(std::uint64_t gen, const me::module::fight::FightActData& act, std::function<void()> done);
    void fightUnitChangeLayer(const std::vector<std::int32_t>& positions);
    void clearMarks();
    void later(double ms, std::function<void()> fn);
    std::shared_ptr<Box> part(const std::shared_ptr<Box>& box, const char* name) const;

    Parts parts_;
    std::shared_ptr<osvan::core::components::Image> roundNumImg_, roundShowImg_, nameImg_;
    std::shared_ptr<osvan::core::components::Label> describe_;
    std::map<std::int32_t, std::shared_ptr<me::module::fight::morv::FightSkill>> effects_;
    std::shared_ptr<me::module::fight::morv::FightSkill> current_;
    std::vector<std::int32_t> marked_;
    std::int32_t roundNum_ = 0;
    std::uint64_t gen_ = 0;
    std::size_t nextTag_ = 0;
    bool showing_ = false;
};

}  // namespace me::view::panel::fightNew::fight::scene
