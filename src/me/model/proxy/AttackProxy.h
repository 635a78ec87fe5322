#pragma once
// The skills as the panels read them and the element relations of the damage formula.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/fight/AttackRelationVo.h"
#include "me/model/vo/fight/SkillVo.h"

namespace me::model::proxy {

class AttackProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "AttackProxy";
    static AttackProxy& getInstance();
    AttackProxy() : ProxyBase(NAME) {}

    // One record per row, sorted by id as numbers.
    void initSkill(const platform::data::Value& table);
    void initAttackRelation(const platform::data::Value& table);

    const std::vector<std::shared_ptr<vo::fight::SkillVo>>& SkillArr() const { return skillArr_; }
    // Logs "没有找到的目标,目标id：" and gives none when absent.
    std::shared_ptr<vo::fight::SkillVo> getSkillById(const std::string& id) const;
    // A fresh copy; logs "没有找到的目标" and gives none when absent.
    std::shared_ptr<vo::fight::AttackRelationVo> getAttackRelationByElementId(
        const std::string& attacking, const std::string& defending) const;

    // The multiplier of a relation as a number, without a copy or a log line: the damage formula
    // asks at every hit. None when the pair is missing or its effect is no number.
    std::optional<double> relationEffect(const std::string& attacking, const std::string& defending) const;
    // An element's place in the relation block, or -1 (a name in no pair of one comma, or an odd
    // table: then only relationEffect by text knows it). Places hold while generation() stays.
    std::int32_t elementIndex(const std::string& element) const;
    std::uint64_t generation() const { return generation_; }
    // relationEffect of two places of the same generation (both 0 or above).
    std::optional<double> relationEffectAt(std::int32_t attacking, std::int32_t defending) const {
        const double e = byIndex_[static_cast<std::size_t>(attacking) * elements_.size() +
                                  static_cast<std::size_t>(defending)];
        if (e != e) return std::nullopt;  // NaN: no such pair
        return e;
    }

  private:
    std::vector<std::shared_ptr<vo::fight::SkillVo>> skillArr_;
    std::unordered_map<std::string, double> effects_;
    // The relations of two elements without a comma, by place: effects_ without the key's text.
    // NaN where the pair has none; a name outside elements_ goes through effects_.
    std::vector<std::string> elements_;
    std::vector<double> byIndex_;
    std::uint64_t generation_ = 0;  // counts the relation tables read
    ConfigRows<vo::fight::AttackRelationVo> relations_;
};

}  // namespace me::model::proxy
