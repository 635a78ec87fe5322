#pragma once
// The skills as the panels read them and the element relations of the damage formula.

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

  private:
    // The element's place in elements_, or -1.
    std::int32_t elementIndex(const std::string& element) const;

    std::vector<std::shared_ptr<vo::fight::SkillVo>> skillArr_;
    std::unordered_map<std::string, double> effects_;
    // The relations of two elements without a comma, by place: effects_ without the key's text.
    // NaN where the pair has none; a name outside elements_ goes through effects_.
    std::vector<std::string> elements_;
    std::vector<double> byIndex_;
    ConfigRows<vo::fight::AttackRelationVo> relations_;
};

}  // namespace me::model::proxy
