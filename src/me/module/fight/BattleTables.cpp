/*
 * Prepares the skill and buff tables with the names they need, then hands each listed table to the
 * dispatch rows of five chosen owners, so the other rows don't run.
 */
#include "me/module/fight/BattleTables.h"

#include <set>
#include <string>

#include "me/model/proxy/GameConfigDispatch.h"

namespace me::module::fight {

using platform::data::Value;

void BattleTables::load(const Value& config) {
    static const std::set<std::string> owners = {
        "BuildProxy.initDragons", "AttackProxy.initSkill", "AttackProxy.initAttackRelation",
        "ConfigManager.skill.init(skillNew)", "ConfigManager.skill.init(skillBuff)"};
    // The names go into a clone, leaving the caller's config alone; a config that isn't an object
    // loads nothing.
    Value tables = config.isObject() ? config.clone() : Value::object();
    for (auto [table, name] : {std::pair{"skillNew", "skill"}, std::pair{"skillBuff", "buff"}})
        if (tables[table].isObject() && !tables[table].has("name")) tables[table].set("name", name);
    const auto dispatch = model::proxy::GameConfigDispatch::standard();
    for (const auto& row : dispatch.rows())
        if (row.apply && owners.count(row.owner) && tables.has(row.table)) row.apply(tables[row.table]);
}

}  // namespace me::module::fight
