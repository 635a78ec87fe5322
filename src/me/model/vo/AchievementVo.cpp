/*
 * Answers level questions about one achievement row: which level a count reaches, what threshold,
 * title or reward comes next, and which images and text to show. The value-based lookups for
 * titles, rewards and badges first turn the count into a level through getLvlByValue, then use
 * that level as an index or key. Thresholds and titles come from comma-separated texts split once
 * on first use, while the reward JSON is read on each call. Icon, background and condition text
 * depend on the row's id alone, through a fixed table.
 */
#include "me/model/vo/AchievementVo.h"

#include "me/constant/ConstTypeAchievement.h"
#include "me/model/vo/ConfigText.h"
#include "platform/data/Value.h"

namespace me::model::vo {

namespace {
struct Kind {
    std::int32_t id;
    const char* icon;
    const char* background;
    const char* condition;
};
using T = me::constant::ConstTypeAchievement;
constexpr Kind kKinds[] = {
    {T::Book, "png.common.img_tujian", "png.common.img_zhi", "图鉴积分累计达到"},
    {T::Breed, "png.common.img_peiyudaren", "png.common.img_pei", "培育神兽次数累计达到"},
    {T::Feed, "png.common.img_weiyang", "png.common.img_shen", "喂养神兽次数累计达到"},
    {T::Fight, "png.common.img_zhandoudaren", "png.common.img_zhan", "神兽战斗次数累计达到"},
    {T::Gold, "png.common.img_jinbidaheng", "png.common.img_jin", "收集金币累计达到"},
    {T::Plant, "png.common.img_zhongzhidaren", "png.common.img_zhong", "收获食物累计达到"},
};

// Null for an id outside the table; the three callers then return an empty string.
const Kind* kindOf(std::int32_t id) {
    for (const auto& k : kKinds)
        if (k.id == id) return &k;
    return nullptr;
}

std::string wholeNumber(double v) {
    return std::to_string(platform::data::Value(v).toInt());
}
}  // namespace

void AchievementVo::parse() const {
    if (parsed_) return;
    // A separate flag, so a row whose texts give empty lists is not split again on each call.
    parsed_ = true;
    for (const auto& t : ConfigText::split(contentss))
        thresholds_.push_back(ConfigText::toInt(t));
    titles_ = ConfigText::split(name);
}

const std::vector<std::int32_t>& AchievementVo::thresholds() const {
    parse();
    return thresholds_;
}

const std::vector<std::string>& AchievementVo::titles() const {
    parse();
    return titles_;
}

// The strict comparison makes a count equal to a threshold reach that level: with 10,50,100, a
// value of 50 gives 2 and 100 gives 3.
std::int32_t AchievementVo::getLvlByValue(double v) const {
    const auto& t = thresholds();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] > v) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(t.size());
}

// With 10,50,100 and v = 50, next gives 100 and otherwise 50; v = 120 gives 100 either way.
// Without thresholds it is 0.
std::int32_t AchievementVo::getNextValue(double v, bool next) const {
    const auto& t = thresholds();
    for (const std::int32_t threshold : t)
        if (next ? threshold > v : threshold >= v) return threshold;
    return t.empty() ? 0 : t.back();
}

std::string AchievementVo::getRewardPerLv(double v, bool next) const {
    const std::int32_t level = getLvlByValue(v);
    // At the top level next is ignored, so with three levels the key stays "3" instead of becoming
    // "4".
    const std::int32_t k = level == levels() ? level : (next ? level + 1 : level);
    const auto entries = ConfigText::object(content, "me.model.vo::AchievementVo");
    const auto& entry = entries[std::to_string(k)];
    return entry.isObject() ? entry["itemname"].toString() : std::string();
}

std::string AchievementVo::achieveName(double v, bool next) const {
    const auto& names = titles();
    const std::int32_t level = getLvlByValue(v);
    // Also keeps k - 1 below from wrapping around at level 0.
    if (level < 1) return names.empty() ? std::string() : names.front();
    const std::size_t k = static_cast<std::size_t>(next ? level + 1 : level);
    return k <= names.size() ? names[k - 1] : std::string();
}

// The badge changes every two levels; level 0 shares the first one, and level 9 upward keeps the
// last.
std::string AchievementVo::imgHuiZhang(double v) const {
    const std::int32_t level = getLvlByValue(v);
    if (level <= 2) return "png.common.img_muhui";
    if (level <= 4) return "png.common.img_shihui";
    if (level <= 6) return "png.common.img_tonghui";
    if (level <= 8) return "png.common.img_yinhui";
    return "png.common.img_jinhui";
}

std::string AchievementVo::tuBiaoUrl() const {
    const Kind* k = kindOf(id);
    return k ? k->icon : "";
}

std::string AchievementVo::diSeUrl() const {
    const Kind* k = kindOf(id);
    return k ? k->background : "";
}

std::string AchievementVo::getAchievementMessage(double v) const {
    const Kind* k = kindOf(id);
    return k ? k->condition + wholeNumber(v) : "";
}

// Takes the level itself and does not cap it, unlike getRewardPerLv.
std::string AchievementVo::rewardOfLevel(std::int32_t k) const {
    const auto levels = ConfigText::object(content, "me.model.vo::AchievementVo");
    const auto& entry = levels[std::to_string(k)];
    return entry.isObject() ? entry["itemid"].toString() : std::string();
}

const platform::data::RecordFields<AchievementVo>& AchievementVo::fields() {
    static const auto t = platform::data::RecordFields<AchievementVo>()
                              .add("id", &AchievementVo::id)
                              .add("name", &AchievementVo::name)
                              .add("tag", &AchievementVo::tag)
                              .add("content", &AchievementVo::content)
                              .add("contentss", &AchievementVo::contentss);
    return t;
}

}  // namespace me::model::vo
