#include "me/model/proxy/AttackProxy.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/vo/ConfigText.h"

namespace me::model::proxy {

using platform::data::Value;
using vo::fight::AttackRelationVo;
using vo::fight::SkillVo;

namespace {
// The game has a handful of elements; more are no table of ours.
constexpr std::size_t kMaxIndexedElements = 64;
}  // namespace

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
    ++generation_;
    effects_.clear();
    elements_.clear();
    byIndex_.clear();
    if (!table.isObject()) return;
    for (const auto& [key, row] : table.asObject().members()) {
        const double e = row.isObject() ? row.get("effect").toNumber() : std::nan("");
        if (std::isfinite(e)) effects_[key] = e;
    }
    // Pairs of one comma only: "a,b,c" stays a text key (an attacking "a,b" meets a defending "c").
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, e] : effects_) {
        const auto comma = key.find(',');
        if (comma == std::string::npos || key.find(',', comma + 1) != std::string::npos) continue;
        pairs.emplace_back(key.substr(0, comma), key.substr(comma + 1));
        for (const std::string* name : {&pairs.back().first, &pairs.back().second})
            if (elementIndex(*name) < 0) elements_.push_back(*name);
    }
    const std::size_t n = elements_.size();
    if (n > kMaxIndexedElements) {  // an odd table: every pair by its text, no n² block
        elements_.clear();
        return;
    }
    byIndex_.assign(n * n, std::nan(""));
    for (const auto& [a, d] : pairs)
        byIndex_[static_cast<std::size_t>(elementIndex(a)) * n + static_cast<std::size_t>(elementIndex(d))] =
            effects_.at(a + "," + d);
}

std::int32_t AttackProxy::elementIndex(const std::string& element) const {
    // Names of a letter or two: compared here rather than by a library call per name.
    const std::size_t n = element.size();
    const char* c = element.data();
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const std::string& e = elements_[i];
        if (e.size() != n) continue;
        std::size_t k = 0;
        while (k < n && e[k] == c[k])
            ++k;
        if (k == n) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::optional<double> AttackProxy::relationEffect(const std::string& attacking,
                                                  const std::string& defending) const {
    const std::int32_t a = elementIndex(attacking), d = elementIndex(defending);
    if (a >= 0 && d >= 0) return relationEffectAt(a, d);
    // A name that takes part in no pair of one comma: its key as text, in one buffer kept between hits.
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
