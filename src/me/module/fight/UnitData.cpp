#include "me/module/fight/UnitData.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/module/fight/UnitAttributeType.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::module::fight {

using model::vo::ConfigText;
using platform::data::Value;

UnitData::PetSource UnitData::catalogPets() {
    return [](const std::string& id) { return model::proxy::BuildProxy::getInstance().getDragonById(id); };
}

std::shared_ptr<UnitData> UnitData::create(const Value& m, std::int32_t type, const PetSource& pets) {
    auto d = std::make_shared<UnitData>();
    d->id = ConfigText::intOf(m, "id");
    d->type = type;
    d->posID = ConfigText::intOf(m, "posid");
    d->hpMax = ConfigText::intOf(m, "maxhp");
    d->lev = ConfigText::intOf(m, "level");
    d->name = m.get("name").isNil() ? "" : m.get("name").toString();
    d->setHp(ConfigText::intOf(m, "hp"));
    d->setSpeed(ConfigText::intOf(m, "speed"));

    d->petVo = pets ? pets(std::to_string(d->id)) : nullptr;
    if (!d->petVo) {
        App::log().error("me.module.fight::UnitData", "战斗对象没有神兽数据,id：", d->id, "位置：", d->posID);
        return nullptr;
    }
    auto& pet = *d->petVo;
    pet.setPetLvl(d->lev);
    pet.currStar = ConfigText::intOf(m, "star");
    pet.node = ConfigText::intOf(m, "node");
    pet.phases = ConfigText::intOf(m, "phases");
    pet.category = m.get("category").isNil() ? "" : m.get("category").toString();
    pet.currHomePoint = ConfigText::intOf(m, "currHomePoint");

    d->skillArr = pet.getCurSkillArr();
    d->autoSkills = d->skillArr;
    auto sortPer = [](std::int32_t skill) {
        const auto c = config::ConfigManager::skill.getSkillConfig(skill);
        return c ? c->sortPer : 0;
    };
    std::stable_sort(d->autoSkills.begin(), d->autoSkills.end(), [&](std::int32_t a, std::int32_t b) {
        const auto pa = sortPer(a), pb = sortPer(b);
        return pa != pb ? pa > pb : a > b;
    });

    d->setEvade(pet.getEvade());
    d->setRitical(pet.getRitical());
    d->setTough(pet.getTough());
    d->setDefense(pet.getDef());
    d->setAttack(pet.getAtk());
    d->takeStartValues();
    return d;
}

void UnitData::addHp(std::int64_t delta) {
    const std::int64_t v = std::clamp<std::int64_t>(std::int64_t{hp_} + delta, INT32_MIN, INT32_MAX);
    setHp(static_cast<std::int32_t>(v));
}

bool UnitData::hasSkill(std::int32_t skillId) const {
    return std::find(skillArr.begin(), skillArr.end(), skillId) != skillArr.end();
}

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

const std::string& UnitData::readMainElement() const {
    static const std::string none;
    if (!petVo || petVo->elementArr().empty()) return none;
    return petVo->elementArr().front();
}

double UnitData::baseAttack() const {
    const double a = petVo ? petVo->attack : 0;
    return std::isfinite(a) ? a : 0;
}

}  // namespace me::module::fight
