/*
 * Works out a pet's level, class, fight stats, coin output, housing, skills and picture paths from
 * its raw record. feedCount is the root of the level: petLvl derives it, isNeedAdvance holds it
 * back at a class threshold, and coins and usable skills then read it through petLvl. Bonuses and
 * game tables come in through VoServices callbacks, which may be unset and are tested before each
 * call. JSON and list columns are parsed on demand, while the element and stone lists are kept
 * after their first use.
 */
#include "me/model/vo/PetVo.h"

#include <algorithm>
#include <climits>

#include "App.h"
#include "URI.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/novice/UINovice.h"

namespace me::model::vo {

using platform::data::FieldType;
using platform::data::RecordFields;
using platform::data::Value;

namespace {

// The first levels of classes 2 to 5, in that order; setNowCls depends on it by reading class c at
// position c - 2.
constexpr std::int32_t kThresholds[] = {PetVo::LVL_SECOND_CLS, PetVo::LVL_THIRD_CLS, PetVo::LVL_FORTH_CLS,
                                        PetVo::LVL_FIFTH_CLS};

// Pins a 64-bit result to the 32-bit range, so an oversized value stays at the limit instead of
// wrapping to the other sign.
std::int32_t saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Nearest integer, halves up.
std::int32_t roundHalfUp(double v) {
    // NaN passes through clamp unchanged and has no integer value, so it is caught first. The
    // clamp to 9e18 keeps the cast within 64 bits. 2.5 gives 3 and -2.5 gives -2.
    if (std::isnan(v)) return 0;
    return saturate(static_cast<std::int64_t>(std::clamp(std::floor(v + 0.5), -9e18, 9e18)));
}

// An unset callback counts as a default StatExtra, so stats can be computed before the services
// are wired.
VoServices::StatExtra extraOf(const VoServices::Extra& f, const PetVo& pet) {
    return f ? f(pet) : VoServices::StatExtra{};
}

}  // namespace

const RecordFields<PetVo>& PetVo::fields() {
    static const auto t = [] {
        using P = PetVo;
        // Base columns go in first, then the pet's own, grouped by member type because one
        // initializer list can hold only one kind of member pointer. Put a new column in the list
        // of its type.
        RecordFields<P> f;
        addBaseFields(f);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::int32_t P::*>>{
                 {"level", &P::level},
                 {"feedCount", &P::feedCount},
                 {"work_id", &P::work_id},
                 {"node", &P::node},
                 {"phases", &P::phases},
                 {"awakeState", &P::awakeState},
                 {"currStar", &P::currStar},
                 {"currStarExp", &P::currStarExp},
                 {"currStarIsOpen", &P::currStarIsOpen},
                 {"currHomePoint", &P::currHomePoint},
                 {"maxStar", &P::maxStar},
                 {"eggTs", &P::eggTs},
                 {"dragonBeginTime", &P::dragonBeginTime},
                 {"curHP", &P::curHP},
                 {"workPosition", &P::workPosition},
                 {"fightPosition", &P::fightPosition},
                 {"joinBreed", &P::joinBreed},
                 {"canBirth", &P::canBirth}})
            f.add(name, member);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, std::string P::*>>{
                 {"index", &P::index},
                 {"habitatId", &P::habitatId},
                 {"awaken_to", &P::awaken_to},
                 {"consumeEggId", &P::consumeEggId},
                 {"tid", &P::tid},
                 {"attackframe", &P::attackframe},
                 {"randomName", &P::randomName},
                 {"group_type", &P::group_type},
                 {"hatching_time", &P::hatching_time},
                 {"breeding_time", &P::breeding_time},
                 {"lvl", &P::lvl},
                 {"display_order", &P::display_order},
                 {"costs", &P::costs},
                 {"sell_price", &P::sell_price},
                 {"xp", &P::xp},
                 {"starting_coins", &P::starting_coins},
                 {"coins_added", &P::coins_added},
                 {"flying_level", &P::flying_level},
                 {"swim", &P::swim},
                 {"in_store", &P::in_store},
                 {"new_item", &P::new_item},
                 {"img_name", &P::img_name},
                 {"attributes", &P::attributes},
                 {"giftable", &P::giftable},
                 {"gift_level", &P::gift_level},
                 {"category", &P::category},
                 {"attacks", &P::attacks},
                 {"trainable_attacks", &P::trainable_attacks},
                 {"breedable", &P::breedable},
                 {"dragoninfo", &P::dragoninfo},
                 {"version", &P::version},
                 {"breedtips", &P::breedtips}})
            f.add(name, member);
        for (auto [name, member] :
             std::initializer_list<std::pair<const char*, double P::*>>{{"eggBeginTime", &P::eggBeginTime},
                                                                        {"attack", &P::attack},
                                                                        {"defense", &P::defense},
                                                                        {"speed", &P::speed},
                                                                        {"hp", &P::hp},
                                                                        {"baoji", &P::baoji},
                                                                        {"ritical", &P::ritical},
                                                                        {"tough", &P::tough},
                                                                        {"evade", &P::evade}})
            f.add(name, member);
        f.add("vigourValue", &P::vigourValue);
        f.add("skillArr", &P::skillArr, FieldType::Array);
        f.add("stoneInfo", &P::stoneInfo, FieldType::Object);
        return f;
    }();
    return t;
}

// Keeps every member, unlike clone(), then gives the copy its own dynamic values so that editing
// them does not reach this pet.
std::shared_ptr<map::MapItem> PetVo::copy() const {
    auto p = std::make_shared<PetVo>(*this);
    p->detachShared();
    return p;
}

// A further member of type Value belongs here too, or copies made by copy() may share its
// contents.
void PetVo::detachShared() {
    vigourValue = vigourValue.clone();
    skillArr = skillArr.clone();
    stoneInfo = stoneInfo.clone();
}

// Tested from the highest threshold down; a level equal to a threshold already belongs to the
// higher class.
std::int32_t PetVo::getClsByLv(std::int32_t lv) {
    if (lv >= LVL_FIFTH_CLS) return 5;
    if (lv >= LVL_FORTH_CLS) return 4;
    if (lv >= LVL_THIRD_CLS) return 3;
    if (lv >= LVL_SECOND_CLS) return 2;
    return 1;
}

// True when the feeds have reached a threshold level exactly but the class has not followed.
// nowCls must not be computed from petLvl, since petLvl calls this method and the two would
// recurse without end.
bool PetVo::isNeedAdvance() const {
    for (std::int32_t t : kThresholds)
        if (feedCount == getFeedCntByLvl(t) && nowCls() < getClsByLv(t)) return true;
    return false;
}

std::int32_t PetVo::petLvl() const {
    // floor, also for a negative count from a bad server value.
    const std::int64_t feeds = feedCount;
    // Plain division rounds toward zero, hence the shifted form below 0: a count of -1 becomes
    // -TIMES_FEED / TIMES_FEED = -1, which gives level 0 rather than 1.
    const std::int64_t raw = (feeds >= 0 ? feeds / TIMES_FEED : (feeds - TIMES_FEED + 1) / TIMES_FEED) + 1;
    // A pet waiting to advance is reported one level below the threshold its feeds have reached.
    return saturate(raw - (isNeedAdvance() ? 1 : 0));
}

// Sets both level and feedCount so they agree; partial progress toward the next level is dropped.
void PetVo::setPetLvl(std::int32_t lv) {
    level = lv;
    feedCount = saturate(getFeedCntByLvl(lv));
}

void PetVo::setNowCls(std::int32_t cls) {
    // Moves the pet to the first level of the class: 1 for class 1, kThresholds[1] for class 3. A
    // class outside 1 to 5 changes nothing.
    if (cls >= 1 && cls <= 5) setPetLvl(cls == 1 ? 1 : kThresholds[cls - 2]);
}

// The counterpart of isNeedAdvance at the same feed counts: here the class has already caught up
// with the threshold.
bool PetVo::isJustNewClass() const {
    for (std::int32_t t : kThresholds)
        if (feedCount == getFeedCntByLvl(t) && nowCls() == getClsByLv(t)) return true;
    return false;
}

std::int32_t PetVo::modFeedCnt() const {
    // The count is an exact multiple here and would give 0; the full TIMES_FEED matches the level
    // that petLvl holds back.
    if (isNeedAdvance()) return TIMES_FEED;
    // The remainder of a negative count is negative in C++, so it is shifted and reduced again: -1
    // gives TIMES_FEED - 1.
    return ((feedCount % TIMES_FEED) + TIMES_FEED) % TIMES_FEED;
}

// The key joins id, level and star, so id 12 at level 30 with 2 stars gives "12_30_2". It changes
// as the pet grows.
std::string PetVo::adultIndex() const {
    return id + "_" + std::to_string(petLvl()) + "_" + std::to_string(currStar);
}

// Growth compounds by level band: 5% a level up to 10, 8% up to 30, 5% up to 50, then 2%. Base 100
// at level 12 is 100 * 1.05^9 * 1.08^2 = 180.9, cut to 180. Below level 1 the base is returned
// without growth.
std::int32_t PetVo::getAttributeNumByFormula(double base, std::int32_t lv) {
    if (std::isnan(base)) return 0;
    double r = std::trunc(base);
    if (lv >= 1) r *= std::pow(1.05, std::min(lv, 10) - 1);
    if (lv > 10) r *= std::pow(1.08, std::min(lv, 30) - 10);
    if (lv > 30) r *= std::pow(1.05, std::min(lv, 50) - 30);
    if (lv > 50) r *= std::pow(1.02, static_cast<double>(lv) - 50);
    return saturate(static_cast<std::int64_t>(std::clamp(std::trunc(r), -9e18, 9e18)));
}

std::int32_t PetVo::getStarExtra(std::int32_t value, std::int32_t star) {
    // Zero stars give no bonus and need no rate, so the table is not read and no error is logged.
    if (star == 0) return 0;
    const std::string text =
        VoServices::starStrengthenRate ? VoServices::starStrengthenRate() : std::string();
    const Value rates = ConfigText::object(text, "PetVo");
    const std::string key = std::to_string(star);
    if (!rates.has(key)) {
        App::log().error("PetVo", "Invalid star level!", star);
        return 0;
    }
    // The rate is a percentage and the result is cut, not rounded: 250 at a rate of 15 is 37.5 and
    // gives 37.
    const double v = std::trunc(static_cast<double>(value) * rates.get(key).toNumber() / 100);
    return std::isnan(v) ? 0 : saturate(static_cast<std::int64_t>(std::clamp(v, -9e18, 9e18)));
}

std::int32_t PetVo::total(double levelStat, std::int32_t star, double extras) const {
    return roundHalfUp(levelStat + getStarExtra(static_cast<std::int32_t>(levelStat), star) + extras);
}

// Each callback receives this pet; one that asked it for getHP again would recurse without end.
// The same holds for the other stats built this way.
std::int32_t PetVo::getHP() const {
    const auto b = extraOf(VoServices::petBookBuff, *this), c = extraOf(VoServices::cultivateExtra, *this),
               h = extraOf(VoServices::homeExtra, *this), g = extraOf(VoServices::categoryExtra, *this);
    return total(curLevelHp(), currStar, b.HP + c.HP + h.HP + g.HP);
}

std::int32_t PetVo::getAtk() const {
    const auto b = extraOf(VoServices::petBookBuff, *this), c = extraOf(VoServices::cultivateExtra, *this),
               h = extraOf(VoServices::homeExtra, *this), g = extraOf(VoServices::categoryExtra, *this);
    return total(curLevelAttack(), currStar, b.atk + c.atk + h.atk + g.atk);
}

std::int32_t PetVo::getDef() const {
    const auto b = extraOf(VoServices::petBookBuff, *this), c = extraOf(VoServices::cultivateExtra, *this),
               h = extraOf(VoServices::homeExtra, *this), g = extraOf(VoServices::categoryExtra, *this);
    return total(curLevelDefense(), currStar, b.def + c.def + h.def + g.def);
}

// Only the book and category bonuses are added here; the cultivation and home callbacks are not
// consulted for speed.
std::int32_t PetVo::getSpeed() const {
    const auto b = extraOf(VoServices::petBookBuff, *this), g = extraOf(VoServices::categoryExtra, *this);
    return total(curLevelSpeed(), currStar, b.speed + g.speed);
}

// This stat and the two below are the stored values rounded, with no star or callback bonus.
std::int32_t PetVo::getRitical() const {
    return roundHalfUp(ritical);
}
std::int32_t PetVo::getTough() const {
    return roundHalfUp(tough);
}
std::int32_t PetVo::getEvade() const {
    return roundHalfUp(evade);
}

std::int32_t PetVo::skillAttNum(std::int32_t skillId) const {
    const auto damage = VoServices::skillDamage ? VoServices::skillDamage(skillId) : std::nullopt;
    if (!damage) return 0;
    // Dividing by 2.0 keeps the half steps between categories. Category 3 at level 10 with damage
    // 20 gives 2 * (540 + 60) = 1200; category 2 would multiply by 1.5.
    const double v = (ConfigText::toInt(category) + 1) / 2.0 * (54.0 * petLvl() + 3.0 * *damage);
    return saturate(static_cast<std::int64_t>(std::clamp(std::trunc(v), -9e18, 9e18)));
}

std::int32_t PetVo::getCurCoin() const {
    std::int64_t lv = petLvl();
    // During the tutorial steps before kTutorialPetBreedStep, this one pet earns as if at level 1.
    if (index == kTutorialPetIndex && view::panel::novice::UINovice::num > 0 &&
        view::panel::novice::UINovice::num < kTutorialPetBreedStep)
        lv = 1;
    const auto limit = VoServices::coinLevelLimit ? VoServices::coinLevelLimit() : std::nullopt;
    // Levels above the limit add no further coins.
    if (limit && lv >= *limit) lv = *limit;
    if (lv == 0) lv = 1;
    // Level 1 earns starting_coins alone, and each further level adds coins_added: 10 and 3 at
    // level 5 give 10 + 3 * 4 = 22. The 64-bit operands keep the product from overflowing before
    // it is pinned.
    return saturate(std::int64_t{ConfigText::toInt(starting_coins)} +
                    std::int64_t{ConfigText::toInt(coins_added)} * (lv - 1));
}

// Reads one currency from the costs JSON, parsing it on each call; the label passed along carries
// the pet's id.
std::int32_t PetVo::priceOf(const char* key) const {
    return ConfigText::intOf(ConfigText::object(costs, "PetVo " + id), key);
}
std::int32_t PetVo::getGold() const {
    return priceOf("g");
}
std::int32_t PetVo::getGem() const {
    return priceOf("c");
}
std::int32_t PetVo::getHonor() const {
    return priceOf("h");
}

const std::vector<std::string>& PetVo::elementArr() const {
    // Split once and kept: while elementArr_ holds a list, a change to attributes is not seen
    // here. The returned reference is valid only as long as the pet and its list.
    if (!elementArr_) elementArr_ = ConfigText::split(attributes);
    return *elementArr_;
}

bool PetVo::isBelongEle(const std::string& letter) const {
    const auto& e = elementArr();
    return std::find(e.begin(), e.end(), letter) != e.end();
}

std::string PetVo::couldPutBuildName() const {
    std::string out;
    for (const auto& e : elementArr()) {
        // The separator goes before each name but the first, so none trails at the end.
        if (!out.empty()) out += "、";
        out += VoServices::elementName ? VoServices::elementName(e) : e;
    }
    return out;
}

// True as soon as one placed building could take the pet. A pet without elements gets false,
// because the buildings are walked once per element.
bool PetVo::buildingSpace() const {
    if (!VoServices::placedBuildings) return false;
    const auto buildings = VoServices::placedBuildings();
    for (const auto& element : elementArr()) {
        for (const auto& b : buildings) {
            if (!b || !b->checkIsPutDragonBuild()) continue;
            const std::size_t held = b->petVoArr ? b->petVoArr->size() : 0;
            // A negative capacity is raised to 0 first; cast directly to an unsigned size it would
            // become huge and read as free room.
            const bool room = held < static_cast<std::size_t>(std::max(0, b->buildSpace()));
            if (b->subcategoryId == "307") {
                // This kind ignores the element but takes only class 1 pets; the building the pet
                // already lives in does not count.
                if (nowCls() == 1 && room && b->index != habitatId) return true;
            } else if (b->categoryId == "2" && b->elemType == element) {
                // Without a pet list the building is accepted at once, before its capacity or
                // index is looked at.
                if (!b->petVoArr) return true;
                if (room && b->index != habitatId) return true;
            }
        }
    }
    return false;
}

bool PetVo::canEvolveWith(const PetVo& other) const {
    return canStrengthenWith(other) && nowCls() == other.nowCls();
}

// The partner must be another pet (different index) of the same id. Only this pet's work_id is
// tested, so swapping the two can change the answer.
bool PetVo::canStrengthenWith(const PetVo& other) const {
    return work_id == 0 && index != other.index && id == other.id;
}

std::optional<std::string> PetVo::getZumbraBloodId() const {
    const std::int32_t g = ConfigText::toInt(category);
    // The length test admits single-digit grades only. Grade 3 gives "63003".
    if (category.size() != 1 || g < 1 || g > 8) return std::nullopt;
    return std::to_string(63000 + g);
}

std::optional<std::string> PetVo::getZumbraCategoryFrame(const std::string& grade) {
    const std::int32_t g = ConfigText::toInt(grade);
    if (grade.size() != 1 || g < 1 || g > 8) return std::nullopt;
    // Grade 3 gives the frame ending in 303; a grade outside 1 to 8 gives no frame.
    return "png.common2.pet_touxiang_" + std::to_string(300 + g);
}

std::string PetVo::getPracticeStr() const {
    static const char* const kNames[] = {"炼气期", "筑基期", "结丹期", "元婴期", "化神期",
                                         "练虚期", "合体期", "大乘期", "渡劫期", "真仙期"};
    const std::string name = phases >= 1 && phases <= 10 ? kNames[phases - 1] : "";
    // node counts on across phases, so the nodes of earlier phases are subtracted: phase 3 with
    // node 2 * PhasesLength + 4 ends in "-4". An unknown phase leaves the name empty but keeps the
    // dash and number.
    return name + "-" +
           std::to_string(std::int64_t{node} - std::int64_t{PhasesLength} * (std::int64_t{phases} - 1));
}

// A reduced pet: members not set here, index and habitatId among them, keep their defaults. Use
// copy() for a full duplicate.
std::shared_ptr<PetVo> PetVo::clone() const {
    auto p = std::make_shared<PetVo>();
    p->id = id;
    p->img_name = img_name;
    // Goes through the reported level, so leftover feeds are dropped and a pet waiting to advance
    // is cloned at the lower level.
    p->setPetLvl(petLvl());
    p->attributes = attributes;
    p->currStar = currStar;
    p->maxStar = maxStar;
    p->currStarExp = currStarExp;
    p->phases = phases;
    p->node = node;
    // Taken from this pet, because the clone lacks the category and base stats that a full total
    // needs.
    p->curHP = getHP();
    return p;
}

std::vector<std::string> PetVo::stoneList(const char* key) const {
    std::vector<std::string> out;
    const Value list = stoneInfo.isObject() ? stoneInfo.get(key) : Value();
    // A missing list reads as three "0" entries, whereas an empty array stays an empty list and is
    // not padded.
    if (!list.isArray()) return {"0", "0", "0"};
    for (const auto& v : list.asArray())
        out.push_back(v.toString());
    return out;
}

const std::vector<std::string>& PetVo::equipStoneInfo() const {
    // Kept after the first read, as slottInfo below does with "maxInfo"; later edits to stoneInfo
    // do not show while the list is held.
    if (!equipStoneInfo_) equipStoneInfo_ = stoneList("nowInfo");
    return *equipStoneInfo_;
}

const std::vector<std::string>& PetVo::slottInfo() const {
    if (!slottInfo_) slottInfo_ = stoneList("maxInfo");
    return *slottInfo_;
}

std::vector<std::string> PetVo::getSkillArr() const {
    std::vector<std::string> out;
    // Lists the skills in the order of attacks, whatever level they need; an entry without a bar
    // is taken whole.
    for (const auto& entry : ConfigText::split(attacks))
        out.push_back(entry.substr(0, entry.find('|')));
    return out;
}

// Keeps the skills whose unlock level is reached: at level 12, "101|10" passes and "102|15" does
// not.
std::vector<std::int32_t> PetVo::getCurSkillArr() const {
    std::vector<std::int32_t> out;
    const std::int32_t lv = petLvl();
    for (const auto& entry : ConfigText::split(attacks)) {
        const auto bar = entry.find('|');
        const std::int32_t skill = ConfigText::toInt(entry.substr(0, bar));
        // The missing bar is tested first because npos + 1 wraps to 0 and would read the skill id
        // as its level.
        std::int32_t unlock = bar == std::string::npos ? 0 : ConfigText::toInt(entry.substr(bar + 1));
        if (unlock == 0) {
            // A skill the battle table does not know is never usable.
            const auto configured = VoServices::skillLevel ? VoServices::skillLevel(skill) : std::nullopt;
            if (!configured) continue;
            // An entry with no level of its own, or 0, falls back to the level from the battle
            // table.
            unlock = *configured;
        }
        if (lv >= unlock) out.push_back(skill);
    }
    return out;
}

std::string PetVo::getPicUrlByCls(std::int32_t cls) const {
    return URI::petPicUrl() + img_name + "_" + std::to_string(cls) + ".png";
}
std::string PetVo::fullLengthPortraitPicUrl() const {
    return URI::petPicUrl() + img_name + "_0_0.png";
}
std::string PetVo::itemPicUrl() const {
    // At level 0 or below the pet is shown as its egg.
    return petLvl() > 0 ? fullLengthPortraitPicUrl() : eggPicUrl();
}
std::string PetVo::nowPicUrl() const {
    return getPicUrlByCls(ConfigText::toInt(getNowFigure()));
}
std::string PetVo::getSwfUrlByCls(std::int32_t cls) const {
    return URI::petVqxUrl() + img_name + "_" + std::to_string(cls) + URI::animationExtension;
}
std::string PetVo::getSwfClassStrByCls(std::int32_t cls) const {
    return img_name + "_" + std::to_string(cls);
}
std::string PetVo::nowSwfUrl() const {
    return getSwfUrlByCls(ConfigText::toInt(getNowFigure()));
}
// Uses the same figure number as nowSwfUrl, so the class name matches the file it is looked up in.
std::string PetVo::nowSwfClassStr() const {
    return getSwfClassStrByCls(ConfigText::toInt(getNowFigure()));
}
std::string PetVo::getPhasesPicUrl(std::int32_t p) {
    return URI::picUrl() + "phases/" + "phases_" + std::to_string(p) + ".png";
}

}  // namespace me::model::vo
