/*
 * Lands buffs on a unit, takes them off again and adjusts damage and healing by the buffs a unit
 * holds. Landing applies the effect to the unit's attributes and state counters and keeps the
 * drawn amount in the buff's entry; removal reads that amount back and undoes the same effect.
 * Both directions must therefore stay mirror images. The manager holds no battle state itself:
 * everything lives in the UnitData passed in.
 */
#include "me/module/fight/BuffManager.h"

#include <algorithm>

#include "App.h"
#include "me/module/fight/BuffActType.h"
#include "me/module/fight/BuffLogic.h"
#include "me/module/fight/BuffType.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::module::fight {

namespace {
constexpr const char* kReporter = "me.module.fight::BuffManager";

// A buff logic for the sums only: it needs the data, not the unit.
BuffLogic sums(const UnitData& d) {
    // BuffLogic wants a mutable reference, hence the cast; byBuffs calls only its const sums,
    // which write nothing to the unit.
    return BuffLogic(const_cast<UnitData&>(d), nullptr);
}
}  // namespace

BuffManager& BuffManager::instance() {
    static BuffManager m;
    return m;
}

bool BuffManager::addBuff(UnitData& unit, std::int32_t buffId) {
    auto config = config::ConfigManager::skill.getBuffConfig(buffId);
    if (!config) {
        App::log().error(kReporter, "没有找到buff配置,id：", buffId);
        return false;
    }
    return addBuff(unit, buffId, config);
}

bool BuffManager::addBuff(UnitData& unit, std::int32_t buffId,
                          const std::shared_ptr<const config::BuffConfig>& config) {
    if (!config) return false;
    // This comes before the look for a present buff, so an immune or frozen unit doesn't get a bad
    // buff's count renewed either.
    if (config->type == BuffType::Bad && (unit.isImmune > 0 || unit.isFrozen > 0)) return false;
    // Landing again only restarts the count. The effect isn't applied twice, since the single
    // removal would take it off once.
    if (BuffData* present = unit.buffDic.get(buffId)) {
        present->reset();
        return true;
    }
    BuffData buff(buffId, config);
    // The effect goes first because it writes attChangeNum into the buff, which is then moved into
    // the dictionary.
    handlerAddBuffEff(unit, buff);
    unit.buffDic.set(buffId, std::move(buff));
    return true;
}

bool BuffManager::removeBuff(UnitData& unit, std::int32_t buffId) {
    BuffData* buff = unit.buffDic.get(buffId);
    if (!buff) return false;
    if (buff->config && buff->config->type == BuffType::Good && unit.isFrozen > 0) return false;
    const BuffData copy = std::move(*buff);  // its entry goes next
    unit.buffDic.remove(buffId);
    handlerRemoveBuffEff(unit, copy);
    return true;
}

std::vector<std::int32_t> BuffManager::removeAllOfType(UnitData& unit, std::int32_t type) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, b] : unit.buffDic.entries())
        if (b.config && b.config->type == type) ids.push_back(id);
    // The ids were gathered beforehand because removal changes the dictionary being walked. A
    // refused removal leaves -1 in its place, so callers must skip those entries.
    for (auto& id : ids)
        if (!removeBuff(unit, id)) id = -1;
    return ids;
}

std::vector<std::int32_t> BuffManager::removeAllGoodBuff(UnitData& unit) {
    return removeAllOfType(unit, BuffType::Good);
}
std::vector<std::int32_t> BuffManager::removeAllBadBuff(UnitData& unit) {
    return removeAllOfType(unit, BuffType::Bad);
}

// With 200 damage and one AddDamage buff of 25, the result is 250. With 200 healing and a
// LessTreatment of 150, 200 - 300 is held at 0, so healing never turns into damage.
std::int32_t BuffManager::byBuffs(const UnitData& unit, std::int32_t amount, bool heal) {
    const BuffLogic logic = sums(unit);
    if (!heal) return MathUtils::toInt(static_cast<double>(amount) + logic.getAddDamage(amount));
    return std::max(0, MathUtils::toInt(static_cast<double>(amount) - logic.getLessTreatment(amount)));
}

void BuffManager::handlerAddBuffEff(UnitData& unit, BuffData& buff) {
    const auto& a = buff.config->actType;
    if (a.code() == BuffActType::AttributePer || a.code() == BuffActType::AttributeValue) {
        const std::int32_t attr = a.intArg(0);
        const std::int32_t n = a.args.size() >= 3
                                   ? MathUtils::instance().randomRangeCeil(a.intArg(1), a.intArg(2))
                                   : a.intArg(1);
        // A percentage becomes a fixed amount here: 20 percent of an attribute read as 500 stores
        // 100, and 100 comes off later even if the attribute has changed meanwhile.
        const std::int32_t amount =
            a.code() == BuffActType::AttributePer
                ? MathUtils::toInt(unit.getAttributeByID(attr, true) * MathUtils::perRatio(n))
                : n;
        // The amount as drawn, whatever the setter's limits let through: the removal takes it off
        // whole, as the server's battle does.
        buff.attChangeNum = amount;
        unit.setAttributeByID(attr,
                              MathUtils::toInt(static_cast<double>(unit.getAttributeByID(attr)) + amount));
    }
    handlerStateEff(unit, *buff.config, 1);
}

void BuffManager::handlerRemoveBuffEff(UnitData& unit, const BuffData& buff) {
    if (!buff.config) return;
    const auto& a = buff.config->actType;
    if (a.code() == BuffActType::AttributePer || a.code() == BuffActType::AttributeValue) {
        const std::int32_t attr = a.intArg(0);
        unit.setAttributeByID(
            attr, MathUtils::toInt(static_cast<double>(unit.getAttributeByID(attr)) - buff.attChangeNum));
    }
    handlerStateEff(unit, *buff.config, -1);
}

// The states are counters, not flags: with two freezing buffs isFrozen is 2, and the unit stays
// frozen at 1 when the first goes. Called with 1 on landing and -1 on removal.
void BuffManager::handlerStateEff(UnitData& unit, const config::BuffConfig& config, std::int32_t sign) {
    const auto& a = config.actType;
    switch (a.code()) {
        case BuffActType::Immune:
            unit.isImmune += sign;
            break;
        case BuffActType::AvoidInjury:
            unit.isAvoidInjury += sign;
            break;
        case BuffActType::Chaos:
            unit.isChaos += sign;
            break;
        case BuffActType::FirstAttack:
            unit.isFirstAttack += sign;
            break;
        case BuffActType::SputterAttack:
            unit.sputterDamage = MathUtils::toInt(static_cast<double>(unit.sputterDamage) + sign * a.arg(0));
            break;
        default:
            break;
    }
    // Freezing and stopping are separate config flags, so a buff of any action code can carry
    // them.
    if (config.isFrozen) unit.isFrozen += sign;
    if (config.isStop) unit.isStop += sign;
}

}  // namespace me::module::fight
