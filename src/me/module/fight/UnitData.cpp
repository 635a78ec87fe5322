/*
 * Builds a fighter from one member of a battle's data and gives access to its attributes by
 * number. create reads the member's fields, writes the pet's state into the pet it gets from the
 * source, and then takes the skills and most fighting values back from that pet, so the pet must
 * be filled in before it is asked. The main element's place in the relation table is kept together
 * with the pet and table generation it was found for.
 */
#include "me/module/fight/UnitData.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/module/fight/PetSkills.h"
#include "me/module/fight/UnitAttributeType.h"

namespace me::module::fight {

using model::vo::ConfigText;
using platform::data::Value;

UnitData::PetSource UnitData::catalogPets() {
    return [](const std::string& id) { return model::proxy::BuildProxy::getInstance().getDragonById(id); };
}

namespace {

// A member's fields found in one walk of its object, instead of one search per field (the later
// fields of a member are the furthest). The first of a name counts, as a search would find it.
struct MemberFields {
    // These point into the member's own values, so the member must outlive this struct. Null means
    // the field is absent.
    const Value *id = nullptr, *posid = nullptr, *hp = nullptr, *maxhp = nullptr, *level = nullptr,
                *name = nullptr, *speed = nullptr, *star = nullptr, *node = nullptr, *phases = nullptr,
                *category = nullptr, *currHomePoint = nullptr;

    explicit MemberFields(const Value& m) {
        if (!m.isObject()) return;
        for (const auto& [key, value] : m.asObject().members()) {
            const std::string_view k = key.view();
            const Value** slot = nullptr;
            // The key's length leaves at most four names to compare. A new field must go under the
            // case of its own length, or it is never found.
            switch (k.size()) {
                case 2:
                    slot = k == "id" ? &id : k == "hp" ? &hp : nullptr;
                    break;
                case 4:
                    slot = k == "name" ? &name : k == "star" ? &star : k == "node" ? &node : nullptr;
                    break;
                case 5:
                    slot = k == "posid"   ? &posid
                           : k == "maxhp" ? &maxhp
                           : k == "level" ? &level
                           : k == "speed" ? &speed
                                          : nullptr;
                    break;
                case 6:
                    slot = k == "phases" ? &phases : nullptr;
                    break;
                case 8:
                    slot = k == "category" ? &category : nullptr;
                    break;
                case 13:
                    slot = k == "currHomePoint" ? &currHomePoint : nullptr;
                    break;
                default:
                    break;
            }
            if (slot && !*slot) *slot = &value;
        }
    }
};

// An absent field counts as 0, so create can read each number without testing for it first.
std::int32_t intOf(const Value* v) {
    return v ? ConfigText::toInt(*v) : 0;
}
// Absent and nil fields both give an empty text, so nil is never turned into a word.
std::string textOf(const Value* v) {
    return !v || v->isNil() ? "" : v->toString();
}

}  // namespace

std::int32_t UnitData::memberInt(const Value& m, std::string_view key) {
    if (!m.isObject()) return 0;
    return intOf(m.asObject().get(key));
}

// Gives null when there is no pet for the member's id, so callers must test the result.
std::shared_ptr<UnitData> UnitData::create(const Value& m, std::int32_t type, const PetSource& pets,
                                           PetSkills* skills) {
    const MemberFields f(m);
    auto d = std::make_shared<UnitData>();
    d->id = intOf(f.id);
    d->type = type;
    d->posID = intOf(f.posid);
    d->hpMax = intOf(f.maxhp);
    d->lev = intOf(f.level);
    d->name = textOf(f.name);
    d->setHp(intOf(f.hp));
    d->setSpeed(intOf(f.speed));

    // The id is passed as text because the source looks pets up by text. A missing source is
    // treated like a missing pet: without one there are no skills, attack or defense to fight
    // with.
    d->petVo = pets ? pets(std::to_string(d->id)) : nullptr;
    if (!d->petVo) {
        App::log().error("me.module.fight::UnitData", "战斗对象没有神兽数据,id：", d->id, "位置：", d->posID);
        return nullptr;
    }
    auto& pet = *d->petVo;
    // The skills are chosen by the pet's present level, so the level has to be set before they are
    // filled in below.
    pet.setPetLvl(d->lev);
    pet.currStar = intOf(f.star);
    pet.node = intOf(f.node);
    pet.phases = intOf(f.phases);
    pet.category = textOf(f.category);
    pet.currHomePoint = intOf(f.currHomePoint);

    // A PetSkills from the caller keeps its lists for the next pet with the same list and level.
    // Without one they are made for this unit alone; either way the same two lists are filled.
    if (skills)
        skills->fill(pet, d->skillArr, d->autoSkills);
    else
        PetSkills::make(pet, d->skillArr, d->autoSkills);

    d->setEvade(pet.getEvade());
    d->setRitical(pet.getRitical());
    d->setTough(pet.getTough());
    d->setDefense(pet.getDef());
    d->setAttack(pet.getAtk());
    // Comes after all the setters, because these start values are what getAttributeByID later
    // compares against. A value set after this call would count as a change made in battle.
    d->takeStartValues();
    return d;
}

bool UnitData::hasSkill(std::int32_t skillId) const {
    return std::find(skillArr.begin(), skillArr.end(), skillId) != skillArr.end();
}

// With isOri the start value is given, but for hit points that is hpMax, not what the unit came in
// with: hp 40 of maxhp 100 gives 40 and 100. An unknown number gives 0, which handlerSpecial takes
// as no share at all.
std::int32_t UnitData::getAttributeByID(std::int32_t attr, bool isOri) const {
    switch (attr) {
        case UnitAttributeType::HP:
            return isOri ? hpMax : hp_;
        case UnitAttributeType::Attack:
            return isOri ? start_.attack : attack_;
        case UnitAttributeType::Defense:
            return isOri ? start_.defense : defense_;
        case UnitAttributeType::Speed:
            return isOri ? start_.speed : speed_;
        case UnitAttributeType::Ritical:
            return isOri ? start_.ritical : ritical_;
        case UnitAttributeType::Tough:
            return isOri ? start_.tough : tough_;
        case UnitAttributeType::Evade:
            return isOri ? start_.evade : evade_;
        case UnitAttributeType::Hit:
            return isOri ? start_.hit : hit_;
        default:
            return 0;
    }
}

// Goes through the setters, so any rule they keep holds here too. Start values and hpMax are not
// touched, and an unknown number changes nothing.
void UnitData::setAttributeByID(std::int32_t attr, std::int32_t v) {
    switch (attr) {
        case UnitAttributeType::HP:
            setHp(v);
            break;
        case UnitAttributeType::Attack:
            setAttack(v);
            break;
        case UnitAttributeType::Defense:
            setDefense(v);
            break;
        case UnitAttributeType::Speed:
            setSpeed(v);
            break;
        case UnitAttributeType::Ritical:
            setRitical(v);
            break;
        case UnitAttributeType::Tough:
            setTough(v);
            break;
        case UnitAttributeType::Evade:
            setEvade(v);
            break;
        case UnitAttributeType::Hit:
            setHit(v);
            break;
        default:
            break;
    }
}

// The pet's first element is its main one. The empty text is static because a reference to it is
// returned and must outlive the call.
const std::string& UnitData::readMainElement() const {
    static const std::string none;
    if (!petVo || petVo->elementArr().empty()) return none;
    return petVo->elementArr().front();
}

// Looks the place up and stores it with the pet and the generation, since another pet or a table
// read again makes it out of date. A place that was not found is stored as well, so the search
// isn't repeated for it.
std::int32_t UnitData::readMainElementIndex(std::uint64_t relationGeneration) const {
    const auto& relations = model::proxy::AttackProxy::getInstance();
    elementIndex_ = relations.elementIndex(mainElement());
    elementIndexPet_ = petVo;
    elementIndexGeneration_ = relationGeneration;
    return elementIndex_;
}

// A missing pet and a value that is not finite both give 0, which skillDamageMath turns into a
// share of 0 instead of dividing by it.
double UnitData::baseAttack() const {
    const double a = petVo ? petVo->attack : 0;
    return std::isfinite(a) ? a : 0;
}

}  // namespace me::module::fight
