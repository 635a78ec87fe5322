#include "me/module/fight/BattleDriver.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "App.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Hero.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/Monster.h"
#include "me/module/fight/SkillManager.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "platform/data/Json.h"
#include "platform/runtime/Random.h"

namespace me::module::fight {

using platform::data::Value;

namespace {
constexpr const char* kReporter = "me.module.fight::BattleDriver";

std::int32_t posOf(const Value& m) {
    return UnitData::memberInt(m, "posid");
}
std::int32_t hpOf(const Value& m) {
    return UnitData::memberInt(m, "hp");
}
const Value& membersOf(const Value& logic, const char* part) {
    static const Value none = Value::array();
    const Value& m = logic.isObject() && logic[part].isObject() ? logic[part]["members"] : none;
    return m.isArray() ? m : none;
}
}  // namespace

BattleDriver::BattleDriver(UnitData::PetSource pets) : pets_(std::move(pets)) {}

BattleDriver::~BattleDriver() {
    exit();
}

template <class F>
void BattleDriver::eachPlaced(F f) {
    for (Unit* u : teams_.myTeamList)
        if (u) f(*u);
    for (Unit* u : teams_.enemyTeamList)
        if (u) f(*u);
}

void BattleDriver::post(Step step) {
    pending_.push_back(std::move(step));
    if (pumping_) return;
    pumping_ = true;
    while (pendingHead_ < pending_.size()) {
        Step next = std::move(pending_[pendingHead_++]);
        if (pendingHead_ == pending_.size()) clearPending();  // drained: its room serves again
        try {
            if (next.fn) {
                if (next.epoch == epoch_) (this->*next.fn)();
            } else if (next.call) {
                next.call();
            }
        } catch (const std::exception& e) {
            // A fault in the rules must not escape into the frame loop nor leave the battle hanging.
            App::log().error(kReporter, "战斗出错:", e.what());
            clearPending();
            try {
                endBattle(0);
            } catch (const std::exception& again) {
                App::log().error(kReporter, "战斗结束出错:", again.what());
            }
        }
    }
    pumping_ = false;
}

std::uint64_t BattleDriver::freshSeed() {
    return static_cast<std::uint64_t>(platform::runtime::Random::global().next() * 9007199254740992.0);
}

bool BattleDriver::beforeEnter(const Value& fightLogic, std::shared_ptr<const ReplayActs> acts) {
    exit();
    watch_ = GameGlobal::isWatch;
    givenActs_ = watch_ ? std::move(acts) : nullptr;
    if (watch_ && !givenActs_) takenActs_.take(fightLogic.isObject() ? fightLogic["fightActs"] : Value());
    replayActs_ = givenActs_ ? givenActs_.get() : &takenActs_;
    // The battle's own top level: the seed is written into it, not into the caller's reply. Its
    // parts (the members, a replay's acts) are only read, so they stay shared with the reply.
    logic_ = fightLogic;
    if (fightLogic.isObject()) {
        logic_ = Value::object();
        for (const auto& [key, part] : fightLogic.asObject().members())
            logic_.set(key.view(), part);
    }
    const Value given = logic_.isObject() ? logic_.get("seed") : Value();
    if (given.isNumber() || (given.isString() && !given.asString().empty()))
        seed_ = static_cast<std::uint64_t>(given.toInt());
    else
        seed_ = fixedSeed_ ? *fixedSeed_ : freshSeed();
    random_.seed(seed_);
    if (logic_.isObject()) logic_.set("seed", static_cast<std::int64_t>(seed_));
    App::log().info(kReporter, "战斗种子:", static_cast<std::int64_t>(seed_));
    ended_ = false;
    const Value& members = membersOf(fightLogic, "startInfo");
    bool mine = false, theirs = false;
    std::int32_t standing = 0;
    for (const auto& m : members.asArray()) {
        if (hpOf(m) <= 0) continue;
        const std::int32_t pos = posOf(m);
        if (FightTeams::isPlayerSide(pos)) {
            mine = true;
            ++standing;
        } else if (FightTeams::slotOf(pos) >= 0) {
            theirs = true;
        }
    }
    if (!mine || !theirs) {
        // Decided before any turn: nothing is placed and the action list stays empty.
        fighting_ = true;
        endBattle(mine ? 1 : 0);
        return false;
    }
    for (const auto& m : members.asArray()) {
        const std::int32_t pos = posOf(m), slot = FightTeams::slotOf(pos);
        if (hpOf(m) <= 0) continue;
        if (slot < 0 || teams_.getUnitByPosID(pos)) {
            App::log().error(kReporter, "战斗对象位置无效或重复:", pos);
            continue;
        }
        const std::int32_t type = FightTeams::isPlayerSide(pos) ? UnitType::Hero : UnitType::Monster;
        auto data = UnitData::create(m, type, pets_, &petSkills_);
        if (!data) continue;  // logged: a kind the catalog lacks can't fight
        std::unique_ptr<Unit> unit;
        if (type == UnitType::Hero)
            unit = std::make_unique<Hero>(std::move(data), teams_);
        else
            unit = std::make_unique<Monster>(std::move(data), teams_);
        teams_.list(type)[static_cast<std::size_t>(slot)] = unit.get();
        fighters_.push_back(std::move(unit));
    }
    return true;
}

void BattleDriver::enterScene() {
    if (fighting_ || ended_) return;
    MathUtils::instance().useRandom(&random_);
    SkillManager::instance().bind(&teams_, show_);
    fighting_ = true;
    round_ = 0;
    keepSpareActs();
    mismatches_.clear();
    postStep(&BattleDriver::roundStart);
}

void BattleDriver::roundStart() {
    if (!fighting_) return;
    // A record of no rounds plays none.
    if (watch_ && round_ >= recordedRounds()) return endBattle(recordedResult());
    current_ = nullptr;
    ++round_;
    turnsBegun_ = false;
    if (GameGlobal::SkipFight || !show_) {
        beginTurns();
        return;
    }
    show_->roundBanner(round_, [this, epoch = epoch_] {
        if (epoch == epoch_) postStep(&BattleDriver::beginTurns);
    });
}

void BattleDriver::beginTurns() {
    if (!fighting_ || turnsBegun_) return;
    turnsBegun_ = true;
    eachPlaced([](Unit& u) { u.beforeRound(); });
    if (watch_) {
        roundActs_ = replayActs_->round(static_cast<std::size_t>(round_ - 1));
        replayLoop();
        return;
    }
    if (spareRounds_.empty()) {
        actions_.emplace_back();
    } else {
        actions_.push_back(std::move(spareRounds_.back()));
        spareRounds_.pop_back();
    }
    queue_.clear();
    queueHead_ = 0;
    eachPlaced([this](Unit& u) {
        if (!u.data().isDead()) queue_.push_back(&u);
    });
    // Equal group and speed keep the list order: player side, then enemy side, in cell order. An
    // insertion sort (stable, at most 18 units, no buffer to allocate each round).
    const auto before = [](const Unit* a, const Unit* b) {
        const bool fa = a->data().isFirstAttack > 0, fb = b->data().isFirstAttack > 0;
        if (fa != fb) return fa;
        return a->data().speed() > b->data().speed();
    };
    for (std::size_t i = 1; i < queue_.size(); ++i) {
        Unit* u = queue_[i];
        std::size_t j = i;
        for (; j > 0 && before(u, queue_[j - 1]); --j)
            queue_[j] = queue_[j - 1];
        queue_[j] = u;
    }
    turnLoop();
}

void BattleDriver::startTurn(Unit& unit, StepFn next) {
    current_ = &unit;
    const std::uint64_t turn = ++turnId_;
    turnEnded_ = false;
    turnNext_ = next;
    // One end per turn: a show that ends after a skip already ended the turn changes nothing.
    unit.fightOverFunc = [this, turn] {
        if (turn != turnId_ || turnEnded_) return;
        turnEnded_ = true;
        postStep(turnNext_);
    };
}

void BattleDriver::turnLoop() {
    // A late continuation of an ended battle does nothing: no second result, no second upload.
    if (!fighting_) return;
    if (!teams_.hasLiving(UnitType::Hero)) return endBattle(0);
    if (!teams_.hasLiving(UnitType::Monster)) return endBattle(1);
    if (queueHead_ >= queue_.size()) return roundEnd();
    if (!GameGlobal::SkipFight && show_) {
        // The show gets the units still to act, this one first.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
        queueHead_ = 0;
        show_->startFightOne(queue_);
    }
    Unit& unit = *queue_[queueHead_++];
    auto act = newAct();
    act->attPosiID = unit.data().posID;
    unit.data().fightAct = act;
    actions_.back().push_back(std::move(act));
    startTurn(unit, &BattleDriver::turnLoop);
    if (unit.data().type == UnitType::Hero && !GameGlobal::SkipFight && show_) show_->showSkillPanel(unit);
    unit.startAttack();
}

Unit* BattleDriver::replayable(const std::int32_t* act) const {
    Unit* unit = teams_.getUnitByPosID(FightActData::flatUnit(act));
    if (!unit) return nullptr;
    const std::int32_t skill = FightActData::flatSkill(act);
    if (skill == -1) return unit;
    const std::int32_t* targets = FightActData::flatTargets(act);
    for (std::int32_t i = 1; i <= targets[0]; ++i)
        if (!teams_.getUnitByPosID(targets[i])) return nullptr;
    std::shared_ptr<const config::SkillConfig> held;
    return config::ConfigManager::skill.skillShare(skill, held) ? unit : nullptr;
}

void BattleDriver::replayLoop() {
    if (!fighting_ || GameGlobal::SkipFight) return;
    if (roundActs_.count == 0) return roundEnd();
    // Read in place from the taken acts; only an act that is applied becomes a record.
    const std::int32_t* flat = roundActs_.first;
    roundActs_.first = FightActData::flatNext(flat);
    --roundActs_.count;
    Unit* const acting = replayable(flat);
    if (!acting) {
        FightActData act;
        FightActData::readFlat(flat, act);
        App::log().error(kReporter,
                         "回放动作无效,跳过:", platform::data::Json::stringifyCut(act.toValue(), 200));
        postStep(&BattleDriver::replayLoop);
        return;
    }
    Unit& unit = *acting;
    if (show_) {
        std::vector<Unit*> strip{&unit};
        const std::int32_t* later = roundActs_.first;
        for (std::size_t i = 0; i < roundActs_.count; ++i, later = FightActData::flatNext(later))
            if (Unit* u = teams_.getUnitByPosID(FightActData::flatUnit(later))) strip.push_back(u);
        show_->startFightOne(strip);
    }
    startTurn(unit, &BattleDriver::replayLoop);
    if (FightActData::flatSkill(flat) == -1) {
        unit.attackOver();
        return;
    }
    // The unit's previous record takes the act, with the room of its lists, unless someone else
    // (a show) still holds it.
    auto& held = unit.data().fightAct;
    if (!held || held.use_count() != 1) held = newAct();
    FightActData::readFlat(flat, *held);
    SkillManager::instance().handlerSkillByWatch(unit);
}

void BattleDriver::roundEnd() {
    if (!fighting_) return;
    eachPlaced([](Unit& u) { u.afterRound(); });
    const std::int32_t total = watch_ ? recordedRounds() : GameGlobal::FightCountTotal;
    if (round_ < total)
        postStep(&BattleDriver::roundStart);
    else
        endBattle(watch_ ? recordedResult() : 0);
}

std::optional<std::int32_t> BattleDriver::recordedEndHp(std::int32_t posID) const {
    for (const auto& m : membersOf(logic_, "endInfo").asArray())
        if (posOf(m) == posID) return hpOf(m);
    return std::nullopt;
}

std::int32_t BattleDriver::recordedRounds() const {
    return static_cast<std::int32_t>(replayActs_->rounds());
}

std::int32_t BattleDriver::recordedResult() const {
    const Value r = logic_.isObject() ? logic_.get("result") : Value();
    return (r.isNumber() && r.asNumber() == 1) || (r.isString() && r.asString() == "1") ? 1 : 0;
}

std::int32_t BattleDriver::livingPlayerUnits() const {
    std::int32_t n = 0;
    for (const Unit* u : teams_.myTeamList)
        if (u && !u->data().isDead()) ++n;
    return n;
}

void BattleDriver::endBattle(std::int32_t result, bool skipped) {
    if (!fighting_) return;
    fighting_ = false;
    ended_ = true;
    ++epoch_;  // every pending continuation of this battle is void now
    GameGlobal::AutoFight = false;
    GameGlobal::SkipFight = false;
    current_ = nullptr;
    result_ = result;
    if (watch_) {
        // Hit points stay as the replayed acts made them; the differences are only noted. The end
        // records stand in for the acts only when the replay was skipped.
        mismatches_.clear();
        for (const auto& m : membersOf(logic_, "endInfo").asArray()) {
            Unit* u = teams_.getUnitByPosID(posOf(m));
            if (!u) continue;
            if (u->data().hp() != hpOf(m)) mismatches_.push_back({posOf(m), u->data().hp(), hpOf(m)});
            if (skipped) u->data().setHp(hpOf(m));
        }
    }
    if (!overFightCallBack) return;  // nobody to copy the result for
    End end;
    end.result = result;
    if (fighters_.empty()) {  // decided at set-up: the members that stand
        for (const auto& m : membersOf(logic_, "startInfo").asArray())
            if (result == 1 && hpOf(m) > 0 && FightTeams::isPlayerSide(posOf(m))) ++end.standing;
    } else {
        end.standing = result == 0 ? 0 : livingPlayerUnits();
    }
    end.actions = actions_;
    overFightCallBack(end);
}

std::shared_ptr<FightActData> BattleDriver::newAct() {
    if (spareActs_.empty()) return std::make_shared<FightActData>();
    auto act = std::move(spareActs_.back());
    spareActs_.pop_back();
    return act;
}

void BattleDriver::keepSpareActs() {
    // An act that someone still holds (a result's copy, a show) is theirs: only ours come back,
    // cleared here in one pass (their memory is cold by now, and a pass lets the loads overlap),
    // and handed out again in the order they were made.
    const std::size_t first = spareActs_.size();
    for (auto& round : actions_) {
        for (auto& act : round)
            if (act.use_count() == 1) {
                act->reset();
                spareActs_.push_back(std::move(act));
            }
        round.clear();
        spareRounds_.push_back(std::move(round));
    }
    std::reverse(spareActs_.begin() + static_cast<std::ptrdiff_t>(first), spareActs_.end());
    actions_.clear();
}

Value BattleDriver::toValue(const ActionList& actions) {
    Value rounds = Value::array();
    for (const auto& r : actions) {
        Value acts = Value::array();
        for (const auto& a : r)
            acts.push(a->toValue());
        rounds.push(acts);
    }
    return rounds;
}

void BattleDriver::selectSkill(std::int32_t skillId) {
    if (current_ && current_->data().type == UnitType::Hero) current_->data().useSkillID = skillId;
}

void BattleDriver::tapCell(std::int32_t posID) {
    if (!fighting_ || watch_ || GameGlobal::AutoFight || !current_ || current_->data().type != UnitType::Hero)
        return;
    Unit* target = teams_.getUnitByPosID(posID);
    if (!target || !SkillManager::instance().checkUseSkill(*current_, target)) return;
    Unit* user = current_;
    post([user, target] { SkillManager::instance().useSkill(*user, *target); });
}

void BattleDriver::stateChange() {
    if (!fighting_ || watch_) return;
    GameGlobal::AutoFight = !GameGlobal::AutoFight;
    if (GameGlobal::AutoFight && current_ && current_->data().type == UnitType::Hero &&
        current_->attackLock) {
        Unit* unit = current_;
        post([unit] { unit->autoAttack(); });
    }
}

void BattleDriver::pause() {
    if (!fighting_) return;
    GameGlobal::SkipFight = true;
    if (show_) show_->breakOffShow();
    if (watch_) {
        endBattle(recordedResult(), true);
        return;
    }
    GameGlobal::AutoFight = true;
    post([this, epoch = epoch_] {
        if (epoch != epoch_) return;
        if (!current_) {
            beginTurns();  // skipped during the round banner
        } else if (current_->data().type == UnitType::Hero && current_->attackLock) {
            current_->autoAttack();
        } else {
            current_->attackOver();
        }
    });
}

void BattleDriver::exit() {
    ++epoch_;
    fighting_ = false;
    GameGlobal::AutoFight = false;
    GameGlobal::SkipFight = false;
    for (auto& u : fighters_)
        u->dispose();
    current_ = nullptr;
    queue_.clear();
    queueHead_ = 0;
    teams_.clear();
    // First: their units hold their last acts (a replay's only there).
    for (auto& u : fighters_)
        if (auto& act = u->data().fightAct; act && act.use_count() == 1) {
            act->reset();
            spareActs_.push_back(std::move(act));
        }
    fighters_.clear();
    keepSpareActs();
    roundActs_ = {};
    clearPending();
    if (&MathUtils::instance().random() == &random_) MathUtils::instance().useRandom(nullptr);
    SkillManager::instance().unbind(&teams_);
}

}  // namespace me::module::fight
