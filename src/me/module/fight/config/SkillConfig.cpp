/*
 * Fills a skill record from its table entry and builds its picture paths. icon and skillName
 * become complete paths once, while init() runs; textureName and skillTextName stay as the table
 * has them, and their paths are put together at each call.
 */
#include "me/module/fight/config/SkillConfig.h"

#include "URI.h"

namespace me::module::fight::config {

void SkillConfig::init() {
    id = getInt("id");
    level = getInt("level");
    name = getStr("name");
    useType = getInt("useType");
    targetType = getInt("targetType");
    // This field, passiveType and specialType are action texts, parsed here so that later readers
    // get numbers: "3:20" gives code 3 with argument 20.
    attackWay.readConfig(getStr("attackWay"));
    attackType = getInt("attackType");
    buffID = getInt("buffID");
    buffRandom = getInt("buffRandom");
    // "120,80" becomes power() 120 and rate() 80.
    skillValues = getIntArray("skillValues");
    passiveType.readConfig(getStr("passiveType"));
    specialType.readConfig(getStr("specialType"));
    describe = getStr("describe");
    cd = getInt("cd");
    removeBuff = getBool("removeBuff");
    icon = URI::skillIconUrl() + getStr("icon") + ".png";
    textureName = getStr("textureName");
    armatureName = getStr("armatureName");
    actionName = getStr("actionName");
    skillName = URI::skillIconUrl() + getStr("skillName") + ".png";
    attribute = getStr("attribute");
    sortPer = getInt("sortPer");
    skillTextName = getStr("skillTextName");
}

std::string SkillConfig::skelvanePngUrl() const {
    return URI::skillVqxUrl() + textureName;
}

std::string SkillConfig::skillTextNameUrl() const {
    return URI::skillEffectWordUrl() + skillTextName + ".png";
}

}  // namespace me::module::fight::config
