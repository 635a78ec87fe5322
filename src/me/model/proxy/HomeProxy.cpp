/*
 * Scores the homeland and turns the score into levels and pet bonuses. The table loads flatten
 * their rows into number vectors; the band methods place a pet in them, and the counts and the
 * recount build on those bands. The kept score moves two ways: storeRecount overwrites it with a
 * full count, while the ChangeHomePoint methods add one difference. Levels come from levelOf,
 * which getHomeExtra uses before keeping its result in a memo. Until the tables are loaded, pets
 * give no points and every score is level 0.
 */
#include "me/model/proxy/HomeProxy.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "App.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/rpc/Mod_Home.h"
#include "platform/data/Saturating.h"

namespace me::model::proxy {

using platform::data::Saturating;
using platform::data::Value;
using vo::ConfigText;

HomeProxy& HomeProxy::getInstance() {
    static HomeProxy p;
    return p;
}

namespace {
// Keeps the order of the list, so two vectors built from one list share an index: bounds[i] and
// points[i] are the same row.
template <class List, class Field>
std::vector<std::int32_t> numbers(const List& rows, Field field) {
    std::vector<std::int32_t> out;
    for (const auto& row : rows)
        out.push_back(vo::ConfigText::toInt((*row).*field));
    return out;
}
}  // namespace

void HomeProxy::initHomeLevel(const Value& table) {
    homeLevelArr_.load(table);
    levelPercents_.clear();
    for (const auto& row : homeLevelArr_.list())
        levelPercents_.push_back({row->GetAttack(), row->GetDef(), row->GetHp()});
    levelScores_ = numbers(homeLevelArr_.list(), &vo::HomeLevelVo::scores);
    // Makes every kept bonus stale at once, since getHomeExtra accepts an entry only when its
    // generation matches; without it pets would keep bonuses from the earlier percents.
    ++generation_;
}

void HomeProxy::initHomePetPhases(const Value& table) {
    homePetPhasesArr_.load(table);
    phasesBounds_ = numbers(homePetPhasesArr_.list(), &vo::HomePetPhasesVo::id);
    phasesPoints_ = numbers(homePetPhasesArr_.list(), &vo::HomePetPhasesVo::conditions);
}

void HomeProxy::initHomePetStar(const Value& table) {
    homePetStarArr_.load(table);
    starBounds_ = numbers(homePetStarArr_.list(), &vo::HomePetStarVo::name);
    starPoints_ = numbers(homePetStarArr_.list(), &vo::HomePetStarVo::conditions);
}

void HomeProxy::initHomePetCategory(const Value& table) {
    homePetCategoryArr_.load(table);
    cateBounds_ = numbers(homePetCategoryArr_.list(), &vo::HomePetCategoryVo::category);
    catePoints_ = numbers(homePetCategoryArr_.list(), &vo::HomePetCategoryVo::point);
}

namespace {
// The scored kinds and the id of each one's first level.
constexpr std::pair<const char*, const char*> kFirstLevels[] = {
    {"306", "130600"}, {"304", "130400"}, {"316", "130410"}, {"313", "130800"},
    {"314", "130900"}, {"317", "131300"}, {"318", "131400"},
};

using Numbers = std::vector<std::int32_t>;

std::size_t rowsRead(const Numbers& rows, std::size_t bands) {
    return std::min(rows.size(), bands);
}

// Star and grade bands: row i holds from its bound up to the next row's; the last row read
// holds its bound exactly.
std::int32_t lowerBoundBand(const Numbers& bounds, std::size_t bands, std::int32_t value) {
    // With bounds 1, 3, 5 a value of 4 gives band 1, 5 gives band 2, and 0 or 6 gives -1. The loop
    // tests i + 1 < n because n - 1 would wrap to a huge number on an empty table.
    const std::size_t n = rowsRead(bounds, bands);
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (bounds[i] <= value && value < bounds[i + 1]) return static_cast<std::int32_t>(i);
    if (n > 0 && value == bounds[n - 1]) return static_cast<std::int32_t>(n - 1);
    return -1;
}

std::int32_t pointsAt(const Numbers& points, std::size_t bands, std::size_t band) {
    return band < rowsRead(points, bands) ? points[band] : 0;
}

// A row's points less the row before's: what one pet gains moving into the band.
std::int32_t stepInto(const Numbers& points, std::int32_t band) {
    // Row points are running totals: with 10, 25, 45 band 2 gives 20, and band 0 gives its whole
    // 10 as no row comes before.
    if (band < 0 || static_cast<std::size_t>(band) >= points.size()) return 0;
    const auto i = static_cast<std::size_t>(band);
    return points[i] - (i > 0 ? points[i - 1] : 0);
}

constexpr std::int32_t kAllNodesOpen = 91;

template <class Band>
std::vector<std::int32_t> countBands(const HomeProxy::Pets& pets, std::size_t bands, Band band) {
    // Sized by the band limit and not by the table; the band methods read no more rows than the
    // same limit, so the index stays inside.
    std::vector<std::int32_t> counts(bands, 0);
    for (const auto& pet : pets) {
        if (!pet) continue;
        const std::int32_t b = band(*pet);
        if (b >= 0) ++counts[static_cast<std::size_t>(b)];
    }
    return counts;
}

std::int32_t roundHalfUp(double v) {
    return vo::ConfigText::toInt(Value(std::floor(v + 0.5)));
}
}  // namespace

std::int32_t HomeProxy::starBand(const vo::PetVo& pet) const {
    return lowerBoundBand(starBounds_, kStarBands, pet.currStar);
}

std::int32_t HomeProxy::cateBand(const vo::PetVo& pet) const {
    return lowerBoundBand(cateBounds_, kCateBands, ConfigText::toInt(pet.category));
}

// Realm bands hold their upper bound: row i from above its bound up to the next row's; the last
// row read is its bound with every node open, the row before it the rest of that realm.
std::int32_t HomeProxy::phasesBand(const vo::PetVo& pet) const {
    // With bounds 0, 10, 20 a pet at 10 gives band 0 and one at 11 band 1. At 20 it is band 1 with
    // 90 nodes and band 2 with 91. At 0 it has no band.
    const std::size_t n = rowsRead(phasesBounds_, kPhasesBands);
    const auto bound = [&](std::size_t i) { return phasesBounds_[i]; };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (bound(i) < pet.phases && pet.phases <= bound(i + 1)) {
            // The last interval also matches its upper bound, so a pet with every node open is let
            // through to the test after the loop; otherwise it would stop one band short.
            if (i + 2 == n && pet.node >= kAllNodesOpen) continue;
            return static_cast<std::int32_t>(i);
        }
    }
    if (n > 0 && pet.phases == bound(n - 1) && pet.node == kAllNodesOpen)
        return static_cast<std::int32_t>(n - 1);
    return -1;
}

std::vector<std::int32_t> HomeProxy::EverySatrPetNum(const Pets& pets) const {
    return countBands(pets, kStarBands, [this](const vo::PetVo& p) { return starBand(p); });
}

std::vector<std::int32_t> HomeProxy::EveryPhasesPetNum(const Pets& pets) const {
    return countBands(pets, kPhasesBands, [this](const vo::PetVo& p) { return phasesBand(p); });
}

std::vector<std::int32_t> HomeProxy::EveryCatePetNum(const Pets& pets) const {
    return countBands(pets, kCateBands, [this](const vo::PetVo& p) { return cateBand(p); });
}

std::int32_t HomeProxy::starPoints(std::size_t band) const {
    return pointsAt(starPoints_, kStarBands, band);
}

std::int32_t HomeProxy::phasesPoints(std::size_t band) const {
    return pointsAt(phasesPoints_, kPhasesBands, band);
}

std::int32_t HomeProxy::catePoints(std::size_t band) const {
    return pointsAt(catePoints_, kCateBands, band);
}

std::int32_t HomeProxy::CategoryManage(const Pets& pets) const {
    std::int32_t sum = 0;
    for (const auto& pet : pets)
        if (pet) sum += catePoints(static_cast<std::size_t>(cateBand(*pet)));  // -1: past the table, 0
    return sum;
}

std::int32_t HomeProxy::BuildManage(const Buildings& buildings) {
    std::int32_t sum = 0;
    // Adds each building's full score, which already holds that of its lower levels: one going
    // from 100 to 150 counts 150 here, while homePointShareOf gives the 50 that the event adds.
    for (const auto& b : buildings)
        if (b && scoredKind(b->subcategoryId)) sum += b->scores;
    return sum;
}

std::int32_t HomeProxy::GetCurHomePoint(const Pets& pets, const Buildings& buildings) const {
    std::int32_t sum = BuildManage(buildings);
    for (const auto& pet : pets) {
        if (!pet) continue;
        // A band of -1 reads past the table: no points.
        sum += starPoints(static_cast<std::size_t>(starBand(*pet))) +
               phasesPoints(static_cast<std::size_t>(phasesBand(*pet))) +
               catePoints(static_cast<std::size_t>(cateBand(*pet)));
    }
    return sum;
}

HomeProxy::Pets HomeProxy::ownPets() {
    const auto& map = UserProxy::getInstance().map;
    return map ? map->petArr() : Pets{};
}

HomeProxy::Buildings HomeProxy::ownBuildings() {
    const auto& map = UserProxy::getInstance().map;
    return map ? map->itemsArr() : Buildings{};
}

std::int32_t HomeProxy::storeRecount() {
    const auto& user = UserProxy::getInstance().user();
    // Without the map the own lists are empty, so a recount would replace the kept score with 0.
    if (!user || !UserProxy::getInstance().map) return 0;
    const std::int32_t recount = GetCurHomePoint();
    const std::int32_t change = recount - user->CurrentHomeGrade;
    user->CurrentHomeGrade = recount;
    return change;
}

HomeProxy::LevelRecord HomeProxy::GetLevelByUserPoint() const {
    const auto& user = UserProxy::getInstance().user();
    return GetLevelByPoint(user ? user->CurrentHomeGrade : 0);
}

HomeProxy::LevelRecord HomeProxy::GetLevelByPoint(std::int32_t score) const {
    const auto& rows = homeLevelArr_.list();
    LevelRecord record;
    record.level = levelOf(score);
    if (record.level > 0) record.data = rows[static_cast<std::size_t>(record.level - 1)];
    return record;
}

std::int32_t HomeProxy::levelOf(std::int32_t score) const {
    // Takes the first row that asks for more, so the rows must lie in rising score order. With 0,
    // 100, 300 a score of 100 or 299 is level 2, 300 and up is level 3, and -1 is level 0.
    for (std::size_t i = 0; i < levelScores_.size(); ++i)
        if (levelScores_[i] > score) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(levelScores_.size());
}

HomeProxy::Extra HomeProxy::getHomeExtra(const vo::PetVo& pet) const {
    // Keyed by every input, the pet's level by what it is made of: a kept bonus costs no walk.
    // Records lie a record's size apart: a multiplicative hash spreads them over the sets, and two
    // pets of one set are both kept.
    const auto hash =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&pet)) * 0x9E3779B97F4A7C15ull;
    // The top eight bits give 0 to 255, doubled to the first slot of a pair, so the last pair is
    // 510 and 511 of the 512.
    Memo* set = &memo_[static_cast<std::size_t>(hash >> 56) * 2];
    const auto kept = [&](const Memo& m) {
        // The address is only compared, never read through, so an entry may outlive its pet; a new
        // pet at the same address hits only if the other inputs match as well.
        return m.pet == &pet && m.generation == generation_ && m.point == pet.currHomePoint &&
               m.feedCount == pet.feedCount && m.level == pet.level && m.hp == pet.hp &&
               m.attack == pet.attack && m.defense == pet.defense;
    };
    if (kept(set[0])) return set[0].extra;
    if (kept(set[1])) return set[1].extra;
    const std::int32_t level = levelOf(pet.currHomePoint);
    const auto at = static_cast<std::size_t>(level - 1);
    // Leaves before the memo is written, so pets at level 0 push no kept bonus out. It also stops
    // the index, which wraps to a huge value at level 0.
    if (level == 0 || at >= levelPercents_.size()) return {};
    const Percents& p = levelPercents_[at];
    // The newer entry moves to the second slot and the older is dropped. A hit does not reorder
    // the pair, so age counts from filling, not from last use.
    set[1] = set[0];
    Memo& memo = set[0];
    memo = {&pet,       pet.currHomePoint, pet.feedCount, pet.level, pet.hp,
            pet.attack, pet.defense,       generation_,   {}};
    // A stat of 250 at 3 percent is 7.5 and gives 8.
    return memo.extra = Extra{roundHalfUp(pet.curLevelHp() * static_cast<double>(p.h) / 100),
                              roundHalfUp(pet.curLevelAttack() * static_cast<double>(p.a) / 100),
                              roundHalfUp(pet.curLevelDefense() * static_cast<double>(p.d) / 100)};
}

std::int32_t HomeProxy::petStarStep(const vo::PetVo& pet) const {
    // Only a star equal to a row's bound earns a step: with bounds 1 and 3, star 2 stays in the
    // first band and gives 0, while star 3 gives the second row's points less the first's.
    for (std::size_t i = 0; i < starBounds_.size(); ++i)
        if (starBounds_[i] == pet.currStar) return stepInto(starPoints_, static_cast<std::int32_t>(i));
    return 0;
}

std::int32_t HomeProxy::petPhasesStep(const vo::PetVo& pet) const {
    // Looks only at the band the pet is in, not at whether it has just entered it, so asking twice
    // for one move gives the step twice.
    return stepInto(phasesPoints_, phasesBand(pet));
}

std::int32_t HomeProxy::petCategoryStep(const vo::PetVo& pet) const {
    const auto kind = BuildProxy::getInstance().getDragonById(pet.id);
    const std::int32_t grade = ConfigText::toInt(pet.category);
    // A pet of its kind's starting grade is new to the island: it brings its band's full points.
    if (!kind || ConfigText::toInt(kind->category) == grade) {
        // A step would be too small here: with points 10 and 30, a pet starting at the second
        // grade brings 30, not 20, as nothing was counted for it before.
        for (std::size_t i = 0; i < cateBounds_.size(); ++i)
            if (cateBounds_[i] == grade) return catePoints_[i];
        return 0;
    }
    return stepInto(catePoints_, cateBand(pet));
}

bool HomeProxy::scoredKind(const std::string& subcategoryId) {
    return !firstLevelIdOf(subcategoryId).empty();
}

std::string HomeProxy::firstLevelIdOf(const std::string& subcategoryId) {
    const auto kind = std::find_if(std::begin(kFirstLevels), std::end(kFirstLevels),
                                   [&](const auto& k) { return subcategoryId == k.first; });
    return kind == std::end(kFirstLevels) ? std::string() : kind->second;
}

std::int32_t HomeProxy::homePointShareOf(const vo::map::ItemBuild& record) {
    const std::string first = firstLevelIdOf(record.subcategoryId);
    if (first.empty()) return 0;
    std::int32_t below = 0;
    // Ids of one kind rise by one per level. With 130601 at 30 points and 130602 at 50, the latter
    // brings 20. The first level is left out because the id below it is not a level of its kind:
    // 130409 for 130410.
    if (record.id != first) {
        const std::string lowerId = std::to_string(static_cast<long long>(ConfigText::toInt(record.id)) - 1);
        if (const auto lower = BuildProxy::getInstance().getItemBuildById(lowerId))
            below = lower->scores;
        else
            App::log().warn("HomeProxy", "no catalog row below", record.id, "- its own score counts");
    }
    return record.scores - below;
}

std::int32_t HomeProxy::applyStep(std::int32_t step) {
    addHomePoint(step);
    return step;
}

// The pet must already carry its new star: called earlier, this would add the step of the star it
// is leaving.
std::int32_t HomeProxy::ChangeHomePointByPetStar(const vo::PetVo& pet) {
    return applyStep(petStarStep(pet));
}

std::int32_t HomeProxy::ChangeHomePointByPetPhases(const vo::PetVo& pet) {
    return applyStep(petPhasesStep(pet));
}

std::int32_t HomeProxy::ChangeHomePointByPetCategory(const vo::PetVo& pet) {
    return applyStep(petCategoryStep(pet));
}

std::int32_t HomeProxy::ChangeHomePointByBuild(const vo::map::ItemBuild& record) {
    return applyStep(homePointShareOf(record));
}

void HomeProxy::addHomePoint(std::int32_t change) {
    if (const auto& user = UserProxy::getInstance().user())
        user->CurrentHomeGrade = Saturating::add(user->CurrentHomeGrade, change);
}

namespace {
ServiceProxy::Callback passOn(HomeProxy::Callback callback) {
    return [callback = std::move(callback)](const Value& result) {
        if (callback) callback(result);
    };
}

ServiceProxy::Callback failed(const std::function<void()>& onFailed) {
    return [onFailed](const Value&) {
        if (onFailed) onFailed();
    };
}
}  // namespace

void HomeProxy::ChangeHomeName(const std::string& name, Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Home::homeRegister, Value::array({Value(name)}),
                                     passOn(std::move(callback)));
}

void HomeProxy::SameLevelRank(Callback callback, std::function<void()> onFailed) {
    // runCall takes two failure handlers; both get the same onFailed here, so the caller is told
    // whichever of them runs.
    ServiceProxy::instance().runCall(rpc::Mod_Home::homeSameLevelRank, Value::array(),
                                     passOn(std::move(callback)), failed(onFailed), failed(onFailed));
}

void HomeProxy::LocalServerRank(Callback callback, std::function<void()> onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Home::homeLocalServerRank, Value::array(),
                                     passOn(std::move(callback)), failed(onFailed), failed(onFailed));
}

void HomeProxy::AllServerRank(Callback callback, std::function<void()> onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Home::homeAllServerRank, Value::array(),
                                     passOn(std::move(callback)), failed(onFailed), failed(onFailed));
}

void HomeProxy::HomeWorship(std::int32_t type, Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Home::homeWorship, Value::array({Value(type)}),
                                     passOn(std::move(callback)));
}

}  // namespace me::model::proxy
