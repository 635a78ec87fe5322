#include "me/model/proxy/AttackProxy.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/vo/ConfigText.h"

namespace me::model::proxy {

using platform::data::Value;
using vo::fight::AttackRelationVo;
using vo::fight::SkillVo;

AttackProxy& AttackProxy::getInstance() {
    static AttackProxy instance;
    return instance;
}

void AttackProxy::initSkill(const Value& table) {
    skillArr_ = ConfigRows<SkillVo>::recordsOf(table);
    std::stable_sort(skillArr_.begin(), skillArr_.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
}

void AttackProxy::initAttackRelation(const Value& table) {
    relations_.reset(table);
    effects_.clear();
    if (!table.isObject()) return;
    for (const auto& [key, row] : table.asObject().members()) {
        const double e = row.isObject() ? row.get("effect").toNumber() : std::nan("");
        if (std::isfinite(e)) effects_[key] = e;
    }
}

std::optional<double> AttackProxy::relationEffect(const std::string& attacking,
                                                  const std::string& defending) const {
    // The pair's key is built in one buffer kept between hits: no allocation per hit.
    thread_local std::string key;
    key.assign(attacking).append(1, ',').append(defending);
    const auto it = effects_.find(key);
    if (it == effects_.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<SkillVo> AttackProxy::getSkillById(const std::string& id) const {
    const std::int32_t n = vo::ConfigText::toInt(id);
    for (const auto& s : skillArr_)
        if (s->id == n) return std::make_shared<SkillVo>(*s);
    App::log().error(NAME, "没有找到的目标,目标id：" + id);
    return nullptr;
}

std::shared_ptr<AttackRelationVo> AttackProxy::getAttackRelationByElementId(
    const std::string& attacking, const std::string& defending) const {
    auto r = relations_.make(attacking + "," + defending);
    if (!r) App::log().error(NAME, "没有找到的目标", attacking + "," + defending);
    return r;
}

}  // namespace me::model::proxy
