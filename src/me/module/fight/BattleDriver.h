#pragma once
// The rules of one battle without its display: set-up from the fight data, rounds, turn order,
// the simulated and the replayed turn loops, the skip, the end and its result. The battle scene
// attaches a FightShow and forwards the player's taps; without a show (tests, the command-line
// simulator, the benchmark) every step continues at once.
//
// Continuations never nest: every step is queued and run by one loop, so a skipped or headless
// battle runs to its end in constant stack depth, and a step that arrives after the battle has
// ended (a late show) does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "me/module/fight/FightActData.h"
#include "me/module/fight/FightShow.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/PetSkills.h"
#include "me/module/fight/ReplayActs.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitData.h"
#include "platform/data/Value.h"
#include "platform/runtime/Random.h"

namespace me::module::fight {

class BattleDriver {
  public:
    using ActionList = std::vector<std::vector<std::shared_ptr<FightActData>>>;
    struct End {
        std::int32_t result = 0;    // 1: the player side won
        std::int32_t standing = 0;  // living player-side units; 0 when lost
        ActionList actions;         // `toValue` gives the upload's form
    };
    // A fighter whose replayed hit points differ from the server's end record.
    struct Mismatch {
        std::int32_t posid = 0, replayed = 0, recorded = 0;
    };

    explicit BattleDriver(UnitData::PetSource pets = UnitData::catalogPets());
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    void setShow(FightShow* show) { show_ = show; }
    // Each battle draws from the seed its record carries ("seed" of the fight data); a record
    // without one gets a fresh seed from the device's entropy, or the one given here (tests, tools),
    // written into the battle's record, so that the battle can be run again from it.
    void setSeed(std::uint64_t seed) { fixedSeed_ = seed; }
    std::uint64_t seed() const { return seed_; }
    // The fight data of the battle, with its seed written in.
    const platform::data::Value& record() const { return logic_; }
    // 53 bits from the device's entropy, so that the seed survives a number of the record exactly.
    static std::uint64_t freshSeed();
    std::function<void(const End&)> overFightCallBack;

    // Places the fighters of `fightLogic` (a replay when GameGlobal::isWatch). False when a side has
    // no living member: the battle has then ended already, with an empty action list. A replay plays
    // `acts` when given (its "fightActs" taken when the reply came), else takes them here.
    bool beforeEnter(const platform::data::Value& fightLogic,
                     std::shared_ptr<const ReplayActs> acts = nullptr);
    void enterScene();
    void exit();

    // The player's orders: the skill chosen on the panel, a tap on a cell, the switch, the skip.
    void selectSkill(std::int32_t skillId);
    void tapCell(std::int32_t posID);
    void stateChange();
    void pause();

    bool fighting() const { return fighting_; }
    bool ended() const { return ended_; }
    std::int32_t round() const { return round_; }
    std::int32_t result() const { return result_; }
    Unit* currentUnit() const { return current_; }
    const FightTeams& teams() const { return teams_; }
    const std::vector<std::unique_ptr<Unit>>& fighters() const { return fighters_; }
    const ActionList& actionList() const { return actions_; }
    platform::data::Value actionListValue() const { return toValue(actions_); }
    // The action list as the server reads it: rounds of acts of exactly the ten fields.
    static platform::data::Value toValue(const ActionList& actions);
    // A replay's end record of the fighter at that position: its hit points when the battle ended.
    std::optional<std::int32_t> recordedEndHp(std::int32_t posID) const;
    // Filled when a replay ends: where its hit points differ from the end records.
    const std::vector<Mismatch>& replayMismatches() const { return mismatches_; }

  private:
    using StepFn = void (BattleDriver::*)();
    // One queued step: a step of this driver, void once its battle has ended, or any other call.
    struct Step {
        StepFn fn = nullptr;
        std::uint64_t epoch = 0;
        std::function<void()> call;
    };
    void post(Step step);
    void post(std::function<void()> call) { post(Step{nullptr, 0, std::move(call)}); }
    void postStep(StepFn fn) { post(Step{fn, epoch_, {}}); }
    void roundStart();
    void beginTurns();
    void turnLoop();
    void replayLoop();
    void roundEnd();
    // skipped: a replay broken off by the skip, whose end records then stand.
    void endBattle(std::int32_t result, bool skipped = false);
    void startTurn(Unit& unit, StepFn next);
    // The acting unit of a replayed act in the flat form, none when the act can't be applied.
    Unit* replayable(const std::int32_t* act) const;
    std::int32_t recordedRounds() const;
    std::int32_t recordedResult() const;
    std::int32_t livingPlayerUnits() const;
    template <class F>
    void eachPlaced(F f);
    // A cleared act record, one of an earlier battle's where there is one.
    std::shared_ptr<FightActData> newAct();
    // The finished battle's act records that nobody else holds become spares (a replay's, its units'
    // last ones); the list is emptied.
    void keepSpareActs();

    UnitData::PetSource pets_;
    PetSkills petSkills_;  // the kinds' skill lists, kept from battle to battle
    FightShow* show_ = nullptr;
    platform::runtime::Random random_;
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t seed_ = 0;
    FightTeams teams_;
    std::vector<std::unique_ptr<Unit>> fighters_;
    platform::data::Value logic_;
    bool watch_ = false, fighting_ = false, ended_ = false, turnsBegun_ = false, pumping_ = false;
    std::uint64_t epoch_ = 0, turnId_ = 0;
    bool turnEnded_ = true;
    std::int32_t round_ = 0, result_ = 0;
    Unit* current_ = nullptr;
    std::vector<Unit*> queue_;  // this round's turn order; the units from queueHead_ on are to act
    std::size_t queueHead_ = 0;
    // A replay's acts: those given, or those taken here (whose lists keep their room).
    std::shared_ptr<const ReplayActs> givenActs_;
    ReplayActs takenActs_;
    const ReplayActs* replayActs_ = &takenActs_;
    // The round's acts still to replay: the next one, and how many.
    ReplayActs::Acts roundActs_;
    ActionList actions_;
    // Their lists keep their room, so a battle's records need no allocation per turn.
    std::vector<std::shared_ptr<FightActData>> spareActs_;
    std::vector<std::vector<std::shared_ptr<FightActData>>> spareRounds_;
    std::vector<Mismatch> mismatches_;
    // The queue: steps from pendingHead_ on are still to run (a list, not a deque: no block
    // allocated and freed every few steps).
    std::vector<Step> pending_;
    std::size_t pendingHead_ = 0;
    void clearPending() {
        pending_.clear();
        pendingHead_ = 0;
    }
    StepFn turnNext_ = nullptr;  // what the end of the current turn runs
};

}  // namespace me::module::fight
