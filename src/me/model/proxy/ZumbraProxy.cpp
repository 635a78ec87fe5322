/*
 * Loads the pet configuration tables, works out stat bonuses from them and from the pet book, and
 * sends the pet requests to the server. The init methods turn the raw tables into id-ordered lists
 * and number-keyed maps, which the bonus methods then walk for a given pet. Set levels are
 * computed from a player's book and cached per element for the book on show, so a change inside
 * that book has to go through bookChanged before bonuses are read again. provideRecordServices
 * hooks the calculations into vo::VoServices, from where pet records reach them. Requests share
 * one helper that takes a descriptor, positional arguments and callbacks.
 */
#include "me/model/proxy/ZumbraProxy.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/rpc/Mod_Zumbra.h"

namespace me::model::proxy {

using constant::ZumbraAttributeConst;
using platform::data::Value;
using vo::ZumbraManualModel;

namespace {

// Takes the list by value, so sorting leaves the order of the caller's own list alone.
template <class R>
std::vector<std::shared_ptr<R>> sortedById(std::vector<std::shared_ptr<R>> list) {
    // Ids are compared as numbers because text order would put "10" before "9". The stable sort
    // keeps rows with equal ids in their incoming order, which decides the winner where a later
    // step takes the first or last duplicate.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return Value(a->id).toNumber() < Value(b->id).toNumber();
    });
    return list;
}

// Halves go towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2, where std::round would
// give -3. Bonuses shown to the player depend on this exact rule.
std::int32_t roundHalfUp(double v) {
    return vo::ConfigText::toInt(Value(std::floor(v + 0.5)));
}

// onFailed fills the last two arguments of runCall, so it is copied there rather than moved. A
// request made without it passes an empty function in both places.
void call(const rpc::RequestDescriptor& desc, Value args, ZumbraProxy::Callback callback,
          ZumbraProxy::Callback onFailed = {}) {
    ServiceProxy::instance().runCall(desc, std::move(args), std::move(callback), onFailed, onFailed);
}

// The stage list of a species in a book contains the stage.
bool hasStage(const ZumbraManualModel& book, const std::string& species, std::int32_t stage) {
    // A species missing from the book counts as not having the stage, the same as a book whose
    // dictionary is not an object yet.
    if (!book.zumbraDic.isObject() || !book.zumbraDic.has(species)) return false;
    const Value& stages = book.zumbraDic[species];
    if (!stages.isArray()) return false;
    // Entries that are not numbers are skipped before toInt is reached, so they can never match a
    // stage.
    return std::any_of(stages.asArray().begin(), stages.asArray().end(),
                       [&](const Value& s) { return s.isNumber() && s.toInt() == stage; });
}

// The best star count recorded for a species, if any.
std::optional<std::int32_t> starsOf(const ZumbraManualModel& book, const std::string& species) {
    // No value means that nothing is recorded, which differs from a recorded 0:
    // checkPetBookCouldInvokeStarBonuses turns to the awakened species only in the first case. The
    // test for an empty name covers a species without an awaken_to.
    if (species.empty() || !book.zumbraStarDic.isObject() || !book.zumbraStarDic.has(species))
        return std::nullopt;
    return vo::ConfigText::toInt(book.zumbraStarDic[species]);
}

// The player's manual must already be set, since it is dereferenced without a test. The reference
// lasts only as long as that book does, so it is used within one call and not stored.
const ZumbraManualModel& ownBook() {
    return *UserProxy::getInstance().manual;
}

}  // namespace

ZumbraProxy& ZumbraProxy::getInstance() {
    static ZumbraProxy p;
    return p;
}

// The lambdas capture nothing and look up the singletons when they run, so they can be installed
// before the tables are loaded. Until then the cultivation bonus is computed from empty maps and
// comes to zero.
void ZumbraProxy::provideRecordServices() {
    vo::VoServices::petBookBuff = [](const vo::PetVo& p) { return getInstance().petBookBuff(p); };
    vo::VoServices::cultivateExtra = [](const vo::PetVo& p) { return getInstance().getCultivateExtra(p); };
    vo::VoServices::categoryExtra = [](const vo::PetVo& p) { return getInstance().getPetCategoryExtra(p); };
    vo::VoServices::elementName = [](const std::string& letter) { return getElementName(letter); };
    // A pet's room elsewhere is looked for on the player's own island.
    vo::VoServices::placedBuildings = [] { return UserProxy::getInstance().map->itemsArr(); };
    // The pet book records what the warehouse and the island gain.
    vo::VoServices::tryNewManual = [](const std::string& speciesId, const std::string& stage) {
        UserProxy::getInstance().tryNewManual(speciesId, stage, true);
    };
}

// ---- Tables ----

void ZumbraProxy::initPetCategory(const Value& table) {
    // getPetCategoryExtra indexes this list by category number minus one, so it relies on the rows
    // having ids 1, 2, 3 and so on without a gap. Clearing first lets the table be loaded again
    // without doubling the rows.
    categories_.reset(table);
    petCategoryArr_.clear();
    for (auto& r : sortedById(categories_.records()))
        petCategoryArr_.push_back(std::move(r));
}

// The has flags record that a stat is named at all, apart from its value. getCultivateAddition
// picks its branch by these flags, so a node naming attack with 0 still counts as an attack node.
// Empty text leaves all flags unset.
ZumbraProxy::StatPercent ZumbraProxy::percentOf(const std::string& propertyVal) {
    StatPercent out;
    if (propertyVal.empty()) return out;
    const Value o = vo::ConfigText::object(propertyVal, NAME);
    // The single equals sign is an assignment: it stores the flag and tests it in one step, and
    // the value is read only when the key is there.
    if ((out.hasAtk = o.has(ZumbraAttributeConst::Zumbra_Attack)))
        out.atk = vo::ConfigText::intOf(o, ZumbraAttributeConst::Zumbra_Attack);
    if ((out.hasDef = o.has(ZumbraAttributeConst::Zumbra_Defense)))
        out.def = vo::ConfigText::intOf(o, ZumbraAttributeConst::Zumbra_Defense);
    if ((out.hasHp = o.has(ZumbraAttributeConst::Zumbra_Hp)))
        out.hp = vo::ConfigText::intOf(o, ZumbraAttributeConst::Zumbra_Hp);
    return out;
}

void ZumbraProxy::initPetNodeInfo(const Value& table) {
    nodes_.reset(table);
    petNodeArr_ = sortedById(nodes_.records());
    // Decoded once here: the cultivation bonus reads every node below the pet's on each read.
    nodePercent_.clear();
    // emplace keeps the first row for a repeated id and ignores later ones. The map must be
    // cleared beforehand, or a reload would keep the old percentages for the same reason.
    for (const auto& n : petNodeArr_)
        nodePercent_.emplace(vo::ConfigText::toInt(n->id), percentOf(n->propertyVal));
}

void ZumbraProxy::initQinghuaStar(const Value& table) {
    // Kept undecoded, because getQianhuaStarNeed accepts the table as either an object or an array
    // and scans it on each call.
    qinghuastar_ = table;
}

// Follows the same steps as initPetNodeInfo, with the map keyed by soar id. getCultivateAddition
// compares those keys with the pet's phases.
void ZumbraProxy::initPetSoarInfo(const Value& table) {
    soars_.reset(table);
    petSoarArr_ = sortedById(soars_.records());
    soarPercent_.clear();
    for (const auto& s : petSoarArr_)
        soarPercent_.emplace(vo::ConfigText::toInt(s->id), percentOf(s->propertyVal));
}

void ZumbraProxy::initAwakeCondition(const Value& table) {
    awakes_.reset(table);
    awakeConditionArr_.clear();
    for (auto& r : sortedById(awakes_.records()))
        awakeConditionArr_.push_back(std::move(r));
}

// ---- Lookups ----

std::shared_ptr<vo::Model_PetNodeInfo> ZumbraProxy::getPetNodeById(const std::string& id) const {
    return nodes_.make(id);
}

std::shared_ptr<vo::Model_PetSoarInfo> ZumbraProxy::getPetSoarById(const std::string& id) const {
    return soars_.make(id);
}

// Returns the first row with this id, or null when there is none, so callers have to test the
// result. The id is compared as text, so "01" does not find "1".
std::shared_ptr<const vo::PetCategoryVo> ZumbraProxy::GetPetCategory(const std::string& category) const {
    for (const auto& c : petCategoryArr_)
        if (c->id == category) return c;
    return nullptr;
}

// The scan runs to the end without stopping, so the last row wins when an id is repeated, unlike
// in GetPetCategory. Null means that no row matched.
std::shared_ptr<const vo::Model_AwakeCondition> ZumbraProxy::getAwakeConditionById(
    const std::string& category) const {
    std::shared_ptr<const vo::Model_AwakeCondition> found;
    for (const auto& c : awakeConditionArr_)
        if (c->id == category) found = c;
    return found;
}

// Rows are found by their starlevel field, not by their key or position. The first match gives the
// cost, and 0 comes back when none matches, so a caller cannot tell a missing level from one that
// costs nothing.
std::int32_t ZumbraProxy::getQianhuaStarNeed(const std::string& starLevel) const {
    if (qinghuastar_.isObject())
        for (const auto& [key, row] : qinghuastar_.asObject().members())
            if (row.isObject() && row["starlevel"].toString() == starLevel)
                return vo::ConfigText::toInt(row["cashcost"]);
    if (qinghuastar_.isArray())
        for (const auto& row : qinghuastar_.asArray())
            if (row.isObject() && row["starlevel"].toString() == starLevel)
                return vo::ConfigText::toInt(row["cashcost"]);
    return 0;
}

namespace {
struct Pair {
    const char* key;
    const char* value;
};
constexpr Pair kElementNames[] = {{"e", "土系"}, {"p", "木系"}, {"w", "水系"}, {"f", "火系"},
                                  {"m", "金系"}, {"d", "黑暗"}, {"l", "光明"}, {"c", "星座"},
                                  {"i", "冰系"}, {"r", "雷系"}, {"h", "花系"}, {"*", "至尊"}};
constexpr Pair kCategoryNames[] = {{"1", "凡兽"}, {"2", "灵兽"}, {"3", "祥兽"}, {"4", "瑞兽"},
                                   {"5", "星兽"}, {"6", "珍兽"}, {"7", "神兽"}, {"8", "仙兽"}};
// Has the same letters as kElementNames except for "0" in place of "*", so asking for the pill of
// "*" yields no id.
constexpr Pair kVitalityPills[] = {{"e", "4600"}, {"f", "4700"}, {"w", "4800"}, {"p", "4900"},
                                   {"m", "5000"}, {"d", "5100"}, {"l", "5200"}, {"i", "5300"},
                                   {"r", "5400"}, {"c", "5500"}, {"h", "5600"}, {"0", "6600"}};

// Taking the array by reference lets the compiler deduce its length, so rows can be added without
// touching a count. The comparison goes through std::string and therefore compares characters, not
// pointers. A missing key gives a null pointer, which each caller turns into its own kind of empty
// result.
template <std::size_t N>
const char* lookup(const Pair (&table)[N], const std::string& key) {
    for (const auto& p : table)
        if (key == p.key) return p.value;
    return nullptr;
}
}  // namespace

// An unknown letter gives an empty string here, while the category and pill lookups return no
// value.
std::string ZumbraProxy::getElementName(const std::string& letter) {
    const char* name = lookup(kElementNames, letter);
    return name ? name : "";
}

std::optional<std::string> ZumbraProxy::getPetCategoryName(const std::string& category) {
    const char* name = lookup(kCategoryNames, category);
    return name ? std::optional<std::string>(name) : std::nullopt;
}

std::optional<std::string> ZumbraProxy::getVitalityDanIdbyEle(const std::string& letter) {
    const char* id = lookup(kVitalityPills, letter);
    return id ? std::optional<std::string>(id) : std::nullopt;
}

// Only the first member of the node's property text decides the label; any further stats in it are
// ignored. If defense comes first, the result is "防御:", whatever follows. A missing node, empty
// text or an unlisted first key gives no value.
std::optional<std::string> ZumbraProxy::getNodeAdditionProperty(const std::string& nodeId) const {
    auto node = getPetNodeById(nodeId);
    if (!node || node->propertyVal.empty()) return std::nullopt;
    const Value o = vo::ConfigText::object(node->propertyVal, NAME);
    if (o.asObject().empty()) return std::nullopt;
    const std::string first(o.asObject().members().begin()->first);
    const Pair labels[] = {{ZumbraAttributeConst::Zumbra_Attack, "攻击:"},
                           {ZumbraAttributeConst::Zumbra_Defense, "防御:"},
                           {ZumbraAttributeConst::Zumbra_Hp, "血量:"},
                           {ZumbraAttributeConst::Zumbra_Speed, "速度:"}};
    for (const auto& l : labels)
        if (first == l.key) return std::string(l.value);
    return std::nullopt;
}

std::optional<std::string> ZumbraProxy::getBreakDanbyNode(std::int32_t node) const {
    // Rejected before the modulo below, which would give zero or negative remainders for such
    // nodes and so a place outside the phase.
    if (node < 1) return std::nullopt;
    // Maps a running node number to its place within a phase, counted from 1. Were PhasesLength
    // 10, node 10 would give 10 and node 11 would give 1; a plain modulo would turn node 10 into
    // 0. Break data is therefore read from the first phase's rows for all phases.
    const std::int32_t place = (node - 1) % vo::PetVo::PhasesLength + 1;
    auto row = getPetNodeById(std::to_string(place));
    if (!row || row->breakValue.empty()) return std::nullopt;
    const Value o = vo::ConfigText::object(row->breakValue, NAME);
    if (o.asObject().empty()) return std::nullopt;
    // The key is copied into a new string because the decoded object ends with this method.
    return std::string(o.asObject().members().begin()->first);
}

// ---- Pet-book sets ----

const std::vector<std::string>& ZumbraProxy::bookEntriesOf(const std::string& element) const {
    // The species lists are cached per element and belong to one particular book table. When
    // BuildProxy hands out another table, or one of the two is nil and the other is not, all lists
    // are dropped and rebuilt on demand. The returned reference points into the cache and ends
    // with that clearing, so callers should not hold on to it.
    const Value& table = BuildProxy::getInstance().zumbraBookObj();
    if (!bookEntriesTable_.sameRef(table) || bookEntriesTable_.isNil() != table.isNil()) {
        bookEntries_.clear();
        bookEntriesTable_ = table;
    }
    if (auto it = bookEntries_.find(element); it != bookEntries_.end()) return it->second;
    std::vector<std::string> species;
    if (table.isObject())
        for (const auto& [key, row] : table.asObject().members()) {
            // The table's keys are species ids. One that BuildProxy does not know is left out, so
            // it cannot block a set from being completed.
            auto pet = BuildProxy::getInstance().getDragonById(std::string(key));
            if (pet && pet->isBelongEle(element)) species.emplace_back(key);
        }
    // An empty result is stored too, so an element without species is not searched for again.
    return bookEntries_.emplace(element, std::move(species)).first->second;
}

bool ZumbraProxy::checkPetBookCouldInvokeAttributeBonuses(const std::string& element, std::int32_t level,
                                                          const ZumbraManualModel* book) const {
    // A null book stands for the player's own. Callers that work on another book, such as a
    // visited player's, have to pass it.
    const ZumbraManualModel& b = book ? *book : ownBook();
    const auto& entries = bookEntriesOf(element);
    // all_of is true for an empty range, so without this line an element with no species would
    // count as a complete set.
    if (entries.empty()) return false;
    return std::all_of(entries.begin(), entries.end(), [&](const auto& s) { return hasStage(b, s, level); });
}

bool ZumbraProxy::checkPetBookCouldInvokeStarBonuses(const std::string& element, std::int32_t stars,
                                                     const ZumbraManualModel* book) const {
    const ZumbraManualModel& b = book ? *book : ownBook();
    // Star bonuses require stage 3 of the whole set first. The resolved book is passed on, so both
    // conditions are checked against the same one.
    if (!checkPetBookCouldInvokeAttributeBonuses(element, 3, &b)) return false;
    const auto& entries = bookEntriesOf(element);
    return std::all_of(entries.begin(), entries.end(), [&](const std::string& s) {
        auto best = starsOf(b, s);
        // The awakened form is consulted only when the species has no record of its own; the
        // better of the two is not taken. A species recorded with 2 stars fails a 3-star set even
        // if its awakened form has 5.
        if (!best) {
            auto species = BuildProxy::getInstance().getDragonById(s);
            best = species ? starsOf(b, species->awaken_to) : std::nullopt;
        }
        // A species without a record in either place fails the whole set, whatever star count is
        // asked for.
        return best && *best >= stars;
    });
}

std::int32_t ZumbraProxy::attributeSuitLevel(const std::string& element,
                                             const ZumbraManualModel& book) const {
    // Goes from the top down and stops at the first complete level. Lower levels are not required:
    // if all species have stage 3 but one lacks stage 1, the result is still 3. 0 means no set.
    for (std::int32_t level = 3; level >= 1; --level)
        if (checkPetBookCouldInvokeAttributeBonuses(element, level, &book)) return level;
    return 0;
}

std::int32_t ZumbraProxy::starSuitLevel(const std::string& element, const ZumbraManualModel& book) const {
    // Walks the list backwards, so StarSuitLevels has to be in ascending order for the highest
    // complete level to be returned.
    for (auto it = StarSuitLevels.rbegin(); it != StarSuitLevels.rend(); ++it)
        if (checkPetBookCouldInvokeStarBonuses(element, *it, &book)) return *it;
    return 0;
}

void ZumbraProxy::sendSuits(bool star) {
    // Always the player's own book: these are the player's levels, also while visiting.
    auto book = UserProxy::getInstance().manual;
    // Holds one entry for each element in AttributeTypeList, including those at 0, so a set that
    // no longer counts is reported as well.
    Value levels = Value::object();
    for (const char* element : AttributeTypeList)
        levels[element] = star ? starSuitLevel(element, *book) : attributeSuitLevel(element, *book);
    // Kept only once the server took them; a refused request leaves the last accepted levels.
    auto keep = [book, star, levels](const Value&) {
        Value& suits = star ? book->starSuits : book->attributeSuits;
        // A member can only be set on an object, so a slot holding anything else is replaced
        // first. An existing object is kept along with its other members.
        if (!suits.isObject()) suits = Value::object();
        suits["elements"] = levels;
    };
    if (star)
        setPetBookStarSuits(levels, keep);
    else
        setPetBookAttributeSuits(levels, keep);
}

// Call this after the stages in the player's book change. sendSuits reads the book directly and
// not the cache; clearing the cache is what makes the displayed bonuses follow.
void ZumbraProxy::checkZumberaBookAttributeSuitsChanged() {
    bookChanged();
    sendSuits(false);
}

void ZumbraProxy::checkZumberaBookStarSuitsChanged() {
    bookChanged();
    // The replacement goes through the manual itself because ownBook gives const access. starsOf
    // treats a non-object as having no records, so the computed levels are the same either way.
    if (!ownBook().zumbraStarDic.isObject()) UserProxy::getInstance().manual->zumbraStarDic = Value::object();
    sendSuits(true);
}

// suitLevelsOf notices a different book by its pointer but not an edit inside the same book, so
// such an edit needs this call. The species lists in bookEntries_ stay, because they depend on the
// configuration table and not on a player.
void ZumbraProxy::bookChanged() {
    cachedBook_.reset();
    suitCache_.clear();
}

// Any state other than IN_HOME selects the visited player's book, so bonuses on display follow the
// island's owner. What is sent to the server does not pass through here.
std::shared_ptr<const ZumbraManualModel> ZumbraProxy::shownBook() {
    auto& users = UserProxy::getInstance();
    return UserProxy::getUserState() == UserProxy::IN_HOME ? users.manual : users.visitorManual;
}

ZumbraProxy::SuitLevels ZumbraProxy::suitLevelsOf(const std::string& element) {
    auto book = shownBook();
    // Going home or visiting changes the pointer, which discards the levels of the previous book.
    // Because cachedBook_ shares ownership, the old book's address cannot be reused by a new one
    // and mistaken for it.
    if (cachedBook_ != book) {
        suitCache_.clear();
        cachedBook_ = book;
    }
    if (auto it = suitCache_.find(element); it != suitCache_.end()) return it->second;
    // Reached on a cache miss only, and the shown book must be set by then because it is
    // dereferenced. Both levels are computed together, so the two extra methods share one entry
    // per element.
    SuitLevels levels{attributeSuitLevel(element, *book), starSuitLevel(element, *book)};
    suitCache_.emplace(element, levels);
    return levels;
}

namespace {
// A pet with several elements takes its book bonuses from the first one alone. One without
// elements yields an empty name.
std::string firstElement(const vo::PetVo& pet) {
    const auto& elements = pet.elementArr();
    return elements.empty() ? std::string() : elements.front();
}
}  // namespace

ZumbraProxy::BookExtra ZumbraProxy::getZumberaBookAttributeExtra(const vo::PetVo& pet) {
    const std::string element = firstElement(pet);
    const std::int32_t level = suitLevelsOf(element).attribute;
    // Without a complete set only the label is filled in; petBookBuff recognises the null extra
    // and skips it.
    if (level == 0) return {"图鉴  无加成", Value::null()};
    return {"图鉴 " + std::to_string(level) + "阶加成",
            GameProxy::getInstance().getIllustratedBookAttributesExtra(element, level)};
}

ZumbraProxy::BookExtra ZumbraProxy::getZumberaStarExtraInfo(const vo::PetVo& pet) {
    const std::string element = firstElement(pet);
    const std::int32_t stars = suitLevelsOf(element).star;
    if (stars == 0) return {"星套 无加成", Value::null()};
    return {"星套 " + std::to_string(stars) + "星 加成",
            GameProxy::getInstance().getIllustratedBookStarExtra(element, stars)};
}

ZumbraProxy::StatExtra ZumbraProxy::petBookBuff(const vo::PetVo& pet) {
    double a = 0, d = 0, h = 0, s = 0;
    for (const Value& extra : {getZumberaBookAttributeExtra(pet).extra, getZumberaStarExtraInfo(pet).extra}) {
        if (!extra.isObject()) continue;
        a += vo::ConfigText::intOf(extra, "a");
        d += vo::ConfigText::intOf(extra, "d");
        h += vo::ConfigText::intOf(extra, "h");
        s += vo::ConfigText::intOf(extra, "s");
    }
    StatExtra out;
    out.HP = roundHalfUp(pet.curLevelHp() * h / 100);
    out.atk = roundHalfUp(pet.curLevelAttack() * a / 100);
    out.def = roundHalfUp(pet.curLevelDefense() * d / 100);
    out.speed = roundHalfUp(pet.curLevelSpeed() * s / 100);
    return out;
}

// ---- Category and cultivation ----

ZumbraProxy::StatExtra ZumbraProxy::getPetCategoryExtra(const vo::PetVo& pet) const {
    StatExtra out;
    auto species = BuildProxy::getInstance().getDragonById(pet.id);
    if (!species) return out;
    const std::int32_t c0 = vo::ConfigText::toInt(species->category);
    const std::int32_t c = vo::ConfigText::toInt(pet.category);
    const std::int32_t first = std::max(c0 - 1, 0);
    // The cap keeps the index inside the list when a pet's category exceeds the loaded rows. With
    // no rows it is -1, so the loop does not run.
    const std::int32_t last =
        std::min<std::int32_t>(c - 2, static_cast<std::int32_t>(petCategoryArr_.size()) - 1);
    for (std::int32_t i = first; i <= last; ++i) {
        const auto& row = *petCategoryArr_[static_cast<std::size_t>(i)];
        // Each row is rounded on its own before being added, unlike in petBookBuff: two rows of 1
        // percent on 30 HP add 0 each. Merging the percentages first would change the totals.
        // Dividing by 100.0 keeps the fraction even when both factors are whole numbers.
        out.HP += roundHalfUp(pet.curLevelHp() * row.GetHp() / 100.0);
        out.atk += roundHalfUp(pet.curLevelAttack() * row.GetAttack() / 100.0);
        out.def += roundHalfUp(pet.curLevelDefense() * row.GetDef() / 100.0);
        out.speed += roundHalfUp(pet.curLevelSpeed() * row.GetSpeed() / 100.0);
    }
    return out;
}

// Sums percentages over finished steps only: the pet's current node and phase are excluded by the
// strict comparison. A pet at node 5 collects nodes 1 to 4, and starting at 1 leaves out rows
// whose id is 0 or less.
ZumbraProxy::Percentages ZumbraProxy::getCultivateAddition(const vo::PetVo& pet) const {
    Percentages out;
    // Rows are keyed by number, so the walk stops at the pet's node whatever the table holds.
    for (auto it = nodePercent_.lower_bound(1); it != nodePercent_.end() && it->first < pet.node; ++it) {
        const StatPercent& p = it->second;
        // A node counts for a single stat, with attack before defense before HP. Soar rows below
        // differ: all three of their stats are added.
        if (p.hasAtk)
            out.atk += p.atk;
        else if (p.hasDef)
            out.def += p.def;
        else if (p.hasHp)
            out.HP += p.hp;
    }
    for (auto it = soarPercent_.lower_bound(1); it != soarPercent_.end() && it->first < pet.phases; ++it) {
        out.atk += it->second.atk;
        out.def += it->second.def;
        out.HP += it->second.hp;
    }
    return out;
}

// The percentages are summed first and rounded once per stat. Speed keeps its default, since no
// speed percentage is collected from nodes or soar rows.
ZumbraProxy::StatExtra ZumbraProxy::getCultivateExtra(const vo::PetVo& pet) const {
    const Percentages p = getCultivateAddition(pet);
    StatExtra out;
    out.HP = roundHalfUp(pet.curLevelHp() * p.HP / 100.0);
    out.atk = roundHalfUp(pet.curLevelAttack() * p.atk / 100.0);
    out.def = roundHalfUp(pet.curLevelDefense() * p.def / 100.0);
    return out;
}

// ---- Server calls ----

using rpc::Mod_Zumbra;

// The server receives the arguments by position, here and in the requests below, so the order
// inside the array is part of the protocol and must survive any reordering of the parameters.
void ZumbraProxy::movePet(const std::string& pet, const std::string& targetHabitat,
                          const std::string& sourceList, const std::string& sourceGold,
                          const std::string& targetList, const std::string& targetGold, Callback callback) {
    call(Mod_Zumbra::zumbra_move,
         Value::array({pet, targetHabitat, sourceList, sourceGold, targetList, targetGold}),
         std::move(callback));
}

void ZumbraProxy::moveEgg(const std::string& egg, const std::string& habitat, const std::string& name,
                          const std::string& list, const std::string& gold, Callback callback,
                          Callback onFailed) {
    call(Mod_Zumbra::zumbra_moveegg, Value::array({egg, habitat, name, list, gold}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::lastBreedInfo(const std::string& breeding, IndexListCallback callback) {
    call(Mod_Zumbra::zumbra_lastbreedinfo, Value::array({breeding}),
         [this, callback = std::move(callback)](const Value& reply) {
             const Value none;
             // A reply that is not an object is read as an empty value, so the stored list gets
             // two entries either way. The member is updated before the callback runs, so code
             // reading it from there sees the new pair. Capturing this is fine for the singleton,
             // which lives until the program ends.
             const Value& r = reply.isObject() ? reply : none;
             lastBreedPetIndexArr_ = {r["itemIndex1"].toString(), r["itemIndex2"].toString()};
             if (callback) callback(lastBreedPetIndexArr_);
         });
}

void ZumbraProxy::historyBreedInfo(const std::string& breeding, Callback callback) {
    call(Mod_Zumbra::zumbra_historybreedinfo, Value::array({breeding}), std::move(callback));
}

void ZumbraProxy::feedDragon(const std::string& pet, std::int32_t count, const std::string& list,
                             const std::string& gold, Callback callback) {
    call(Mod_Zumbra::zumbra_feed, Value::array({pet, count, list, gold}), std::move(callback));
}

void ZumbraProxy::breedZumbra(const std::string& parent1, const std::string& parent2,
                              const std::string& breeding, const std::string& list1, const std::string& gold1,
                              const std::string& list2, const std::string& gold2,
                              const std::string& candidates, Callback callback, Callback onFailed) {
    call(Mod_Zumbra::zumbra_breed,
         Value::array({parent1, parent2, breeding, list1, gold1, list2, gold2, candidates}),
         std::move(callback), std::move(onFailed));
}

void ZumbraProxy::evolvePet(const std::string& main, const std::string& assistant, const std::string& list1,
                            const std::string& gold1, const std::string& list2, const std::string& gold2,
                            Callback callback) {
    // A constant "1", sent as text, precedes the pets. The overload with onFailed builds the same
    // array, so a change to one has to be made in both.
    call(Mod_Zumbra::zumbra_evolution, Value::array({"1", main, assistant, list1, gold1, list2, gold2}),
         std::move(callback));
}

void ZumbraProxy::freshenBreedRank(std::int32_t type, Callback callback) {
    call(Mod_Zumbra::zumbra_continuousBreedZumbra, Value::array({type}), std::move(callback));
}

void ZumbraProxy::multBreedZumbra(const std::string& parent1, const std::string& parent2,
                                  const std::string& breeding, const std::string& candidates,
                                  Callback callback, Callback onFailed) {
    // A constant number 1 sits between the parents and the breeding argument; leaving it out would
    // shift the positions after it.
    call(Mod_Zumbra::zumbra_continuebreedinfo, Value::array({parent1, parent2, 1, breeding, candidates}),
         std::move(callback), std::move(onFailed));
}

void ZumbraProxy::quickBreedZumbra(const std::string& parent1, const std::string& parent2,
                                   const std::string& count, const std::string& breeding,
                                   const std::string& candidates, Callback callback, Callback onFailed) {
    // The count travels as text here, while feedDragon sends its count as a number.
    call(Mod_Zumbra::zumbra_fastbreedinfo, Value::array({parent1, parent2, count, breeding, candidates}),
         std::move(callback), std::move(onFailed));
}

void ZumbraProxy::newBreedZumbra(const std::string& parent1, const std::string& parent2,
                                 const std::string& kind, const std::string& breeding,
                                 const std::string& candidates, Callback callback, Callback onFailed) {
    // Method and request names cross over: this sends zumbra_quickBreedZumbra, while the method
    // quickBreedZumbra sends zumbra_fastbreedinfo. Go by the descriptor when tracing a call.
    call(Mod_Zumbra::zumbra_quickBreedZumbra, Value::array({parent1, parent2, kind, breeding, candidates}),
         std::move(callback), std::move(onFailed));
}

void ZumbraProxy::ChargeStarZumbra(const std::string& pet, std::int32_t star, std::int32_t costType,
                                   const std::string& usedPet, const std::string& building,
                                   Callback callback) {
    call(Mod_Zumbra::zumbra_ChargeStar, Value::array({pet, star, costType, usedPet, building}),
         std::move(callback));
}

void ZumbraProxy::openPetStrengThen(const std::string& pet, std::int32_t costType,
                                    const std::string& assistant, Callback callback) {
    call(Mod_Zumbra::zumbra_OpenStreng, Value::array({pet, costType, assistant}), std::move(callback));
}

void ZumbraProxy::petInherited(const std::string& first, const std::string& second, Callback callback) {
    call(Mod_Zumbra::zumbra_Inherited, Value::array({first, second}), std::move(callback));
}

void ZumbraProxy::RecoverStarZumbra(const std::string& pet, const std::string& stone, Callback callback) {
    call(Mod_Zumbra::zumbra_RecoverStar, Value::array({pet, stone}), std::move(callback));
}

void ZumbraProxy::ExchangePreciousPet(const std::string& species, const std::string& token,
                                      Callback callback) {
    call(Mod_Zumbra::zumbra_exchangepreciouspet, Value::array({species, token}), std::move(callback));
}

void ZumbraProxy::setPetBookAttributeSuits(const Value& levels, Callback callback) {
    // The request gets its own copy, because sendSuits holds on to the same levels until the reply
    // and then stores them in the book.
    call(Mod_Zumbra::zumbra_AttributeSuits, Value::array({levels.clone()}), std::move(callback));
}

void ZumbraProxy::setPetBookStarSuits(const Value& levels, Callback callback) {
    call(Mod_Zumbra::zumbra_StarSuits, Value::array({levels.clone()}), std::move(callback));
}

void ZumbraProxy::zumbraInjection(const std::string& pet, const std::string& pill, const std::string& element,
                                  Callback callback, Callback onFailed) {
    call(Mod_Zumbra::zumbra_useDanMedicine, Value::array({pet, pill, element}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::zumbraBreak(const std::string& pet, const std::string& pill, Callback callback,
                              Callback onFailed) {
    call(Mod_Zumbra::zumbra_breakThrough, Value::array({pet, pill}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::zumbraSoaring(const std::string& pet, const std::string& pill, Callback callback,
                                Callback onFailed) {
    call(Mod_Zumbra::zumbra_soaring, Value::array({pet, pill}), std::move(callback), std::move(onFailed));
}

void ZumbraProxy::zumbraBloodGain(const std::string& species, std::int32_t count, Callback callback) {
    call(Mod_Zumbra::zumbra_petBloodGain, Value::array({species, count}), std::move(callback));
}

void ZumbraProxy::zumbraCategoryUp(const std::string& pet, Callback callback) {
    call(Mod_Zumbra::zumbra_petCategoryUp, Value::array({pet}), std::move(callback));
}

void ZumbraProxy::zumbraAwake(const std::string& pet, const std::string& building, Callback callback) {
    call(Mod_Zumbra::zumbra_petAwake, Value::array({pet, building}), std::move(callback));
}

// Sends the same request and arguments as the shorter overload and differs only in passing on
// onFailed. The same goes for the other overloads below, so a change in arguments belongs in both
// members of a pair.
void ZumbraProxy::zumbraAwake(const std::string& pet, const std::string& building, Callback callback,
                              Callback onFailed) {
    call(Mod_Zumbra::zumbra_petAwake, Value::array({pet, building}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::zumbraBloodGain(const std::string& species, std::int32_t count, Callback callback,
                                  Callback onFailed) {
    call(Mod_Zumbra::zumbra_petBloodGain, Value::array({species, count}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::petInherited(const std::string& first, const std::string& second, Callback callback,
                               Callback onFailed) {
    call(Mod_Zumbra::zumbra_Inherited, Value::array({first, second}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::zumbra_open_luckybox(Callback callback) {
    // The request takes no arguments but still sends an empty array, as the helper expects a
    // value.
    call(Mod_Zumbra::zumbra_open_luckybox, Value::array(), std::move(callback));
}

void ZumbraProxy::feedDragon(const std::string& pet, std::int32_t count, const std::string& list,
                             const std::string& gold, Callback callback, Callback onFailed) {
    call(Mod_Zumbra::zumbra_feed, Value::array({pet, count, list, gold}), std::move(callback),
         std::move(onFailed));
}

void ZumbraProxy::evolvePet(const std::string& main, const std::string& assistant, const std::string& list1,
                            const std::string& gold1, const std::string& list2, const std::string& gold2,
                            Callback callback, Callback onFailed) {
    call(Mod_Zumbra::zumbra_evolution, Value::array({"1", main, assistant, list1, gold1, list2, gold2}),
         std::move(callback), std::move(onFailed));
}

void ZumbraProxy::zumbraCategoryUp(const std::string& pet, Callback callback, Callback onFailed) {
    call(Mod_Zumbra::zumbra_petCategoryUp, Value::array({pet}), std::move(callback), std::move(onFailed));
}

// Clears what belongs to the player: the breeding flag, the last breeding pair and the cached set
// levels together with the book they hold. The configuration tables stay loaded, as they are the
// same for whoever logs in next.
void ZumbraProxy::resetForLogout() {
    dragonBreed_PutInStore_First = false;
    lastBreedPetIndexArr_.clear();
    bookChanged();
}

}  // namespace me::model::proxy
