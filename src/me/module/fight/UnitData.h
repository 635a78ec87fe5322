#pragma once
// One unit's fighting state, built from one member of the start data and a fresh record of its pet
// kind. The setters keep attack, defence, speed, ritical, tough, evade and hit at 0 or above and
// hit points at hpMax or below (they may fall below 0).

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/module/fight/BuffData.h"
#include "me/module/fight/Dictionary.h"
#include "me/module/fight/FightActData.h"
#include "me/module/fight/SkillData.h"
#include "platform/data/Value.h"

namespace me::module::fight {

class PetSkills;

class UnitData {
  public:
    // Where a unit's pet record comes from: a fresh record of the kind, or none when unknown.
    using PetSource = std::function<std::shared_ptr<model::vo::PetVo>(const std::string& id)>;
    // The catalog (a new record per call).
    static PetSource catalogPets();

    // None, with a log line, when the kind is not in the catalog. The pet's skill lists come from
    // skills when given (kept there for the next battles), else are made anew.
    static std::shared_ptr<UnitData> create(const platform::data::Value& member, std::int32_t type,
                                            const PetSource& pets, PetSkills* skills = nullptr);
    // A number field of a member as the catalog reads numbers (0 when missing or not a number),
    // read in place instead of through a copy of the field.
    static std::int32_t memberInt(const platform::data::Value& member, std::string_view key);

    std::int32_t id = 0, type = 0, posID = 0, hpMax = 0, lev = 0;
    std::string name;
    std::shared_ptr<model::vo::PetVo> petVo;
    std::vector<std::int32_t> skillArr;
    std::vector<std::int32_t> autoSkills;  // priority order of automatic play
    std::int32_t useSkillID = -1;
    Dictionary<SkillData> skillDic;
    Dictionary<BuffData> buffDic;
    std::shared_ptr<FightActData> fightAct;
    std::int32_t isImmune = 0, isAvoidInjury = 0, isChaos = 0, isFirstAttack = 0, isFrozen = 0, isStop = 0;
    std::int32_t sputterDamage = 0;
    bool isSputterTarget = false;

    std::int32_t hp() const { return hp_; }
    void setHp(std::int32_t v) { hp_ = v > hpMax ? hpMax : v; }
    // hp + delta in 64 bits, so a huge amount can't wrap around.
    void addHp(std::int64_t delta) {
        const std::int64_t v = std::int64_t{hp_} + delta;
        setHp(static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v));
    }
    std::int32_t speed() const { return speed_; }
    void setSpeed(std::int32_t v) { speed_ = floor0(v); }
    std::int32_t attack() const { return attack_; }
    void setAttack(std::int32_t v) { attack_ = floor0(v); }
    std::int32_t defense() const { return defense_; }
    void setDefense(std::int32_t v) { defense_ = floor0(v); }
    std::int32_t ritical() const { return ritical_; }
    void setRitical(std::int32_t v) { ritical_ = floor0(v); }
    std::int32_t tough() const { return tough_; }
    void setTough(std::int32_t v) { tough_ = floor0(v); }
    std::int32_t evade() const { return evade_; }
    void setEvade(std::int32_t v) { evade_ = floor0(v); }
    std::int32_t hit() const { return hit_; }
    void setHit(std::int32_t v) { hit_ = floor0(v); }

    // The current attack, defence, speed, ritical, tough, hit and evade become the start values.
    void takeStartValues() { start_ = {attack_, defense_, speed_, ritical_, tough_, hit_, evade_}; }

    bool isDead() const { return hp_ <= 0; }
    bool canControl() const { return !isDead() && isStop == 0; }
    bool hasSkill(std::int32_t skillId) const;
    // By UnitAttributeType; isOri gives the start value (hpMax for hit points); others 0.
    std::int32_t getAttributeByID(std::int32_t attr, bool isOri = false) const;
    void setAttributeByID(std::int32_t attr, std::int32_t value);
    // The pet's first element; "" without one. Asked twice a hit: kept while the pet record is the
    // same (the record keeps its element list once read).
    const std::string& mainElement() const {
        if (petVo != elementPet_) {
            elementPet_ = petVo;
            element_ = readMainElement();
        }
        return element_;
    }
    // The place of mainElement() in the element relation block, or -1 (then by text); kept while
    // the pet record and the relation table are the same.
    // relationGeneration: the relation table's present generation.
    std::int32_t mainElementIndex(std::uint64_t relationGeneration) const {
        if (petVo && petVo == elementIndexPet_ && relationGeneration == elementIndexGeneration_)
            return elementIndex_;
        return readMainElementIndex(relationGeneration);
    }
    // The pet's animation file and symbol of its present figure; "" without a pet record.
    std::string nowSwfUrl() const { return petVo ? petVo->nowSwfUrl() : ""; }
    std::string nowSwfClassStr() const { return petVo ? petVo->nowSwfClassStr() : ""; }
    // The pet kind's catalog attack, the damage formula's base; 0 when it has none.
    double baseAttack() const;

  private:
    static std::int32_t floor0(std::int32_t v) { return v < 0 ? 0 : v; }
    const std::string& readMainElement() const;
    std::int32_t readMainElementIndex(std::uint64_t relationGeneration) const;
    mutable std::shared_ptr<model::vo::PetVo> elementPet_;  // the record element_ was read from
    mutable std::string element_;
    mutable std::shared_ptr<model::vo::PetVo> elementIndexPet_;
    mutable std::uint64_t elementIndexGeneration_ = 0;
    mutable std::int32_t elementIndex_ = -1;
    std::int32_t hp_ = 0, speed_ = 0, attack_ = 0, defense_ = 0, ritical_ = 0, tough_ = 0, evade_ = 0,
                 hit_ = 0;
    struct Start {
        std::int32_t attack = 0, defense = 0, speed = 0, ritical = 0, tough = 0, hit = 0, evade = 0;
    } start_;
};

}  // namespace me::module::fight
