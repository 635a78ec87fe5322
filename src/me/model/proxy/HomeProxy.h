#pragma once
// The homeland: its four tables (levels, and the score of pet stars, cultivation realms and
// grades), the score counted from the own island's placed pets and scoring buildings, the level
// of a score, a pet's homeland bonus, and the five server calls (name, three ranks, worship).
//
// The kept score (Player.CurrentHomeGrade) is what the level effects read: the login sets it, a pet
// or building moving into its next band or level adds its step, and a few events (a sale, an
// evolution, a star-up reply) store the recount of the own island's model (UserProxy.map) instead.
// Opening the homeland panel stores nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/HomeLevelVo.h"
#include "me/model/vo/HomePetCategoryVo.h"
#include "me/model/vo/HomePetPhasesVo.h"
#include "me/model/vo/HomePetStarVo.h"
#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
namespace map {
class ItemBuild;
}
}  // namespace me::model::vo

namespace me::model::proxy {

class HomeProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "HomeProxy";
    static HomeProxy& getInstance();

    using Pets = std::vector<std::shared_ptr<vo::PetVo>>;
    using Buildings = std::vector<std::shared_ptr<vo::map::ItemBuild>>;
    using Callback = std::function<void(const platform::data::Value&)>;

    // The level reached by a score: 0 and no data below the first row, else the row's place
    // counted from 1 and its row.
    struct LevelRecord {
        std::int32_t level = 0;
        std::shared_ptr<const vo::HomeLevelVo> data;
    };
    struct Extra {
        std::int32_t HP = 0, atk = 0, def = 0;
    };

    static constexpr std::size_t kStarBands = 6, kPhasesBands = 10, kCateBands = 6;

    void initHomeLevel(const platform::data::Value& table);
    const ConfigList<vo::HomeLevelVo>::List& homeLevelArr() const { return homeLevelArr_.list(); }
    void initHomePetPhases(const platform::data::Value& table);
    const ConfigList<vo::HomePetPhasesVo>::List& homePetPhasesArr() const { return homePetPhasesArr_.list(); }
    void initHomePetStar(const platform::data::Value& table);
    const ConfigList<vo::HomePetStarVo>::List& homePetStarArr() const { return homePetStarArr_.list(); }
    void initHomePetCategory(const platform::data::Value& table);
    const ConfigList<vo::HomePetCategoryVo>::List& homePetCategoryArr() const {
        return homePetCategoryArr_.list();
    }

    // The band (row place from 0) a pet counts in, or -1. A table shorter than its six (ten) rows
    // counts the rows it has; rows past them are not read.
    std::int32_t starBand(const vo::PetVo& pet) const;
    std::int32_t phasesBand(const vo::PetVo& pet) const;
    std::int32_t cateBand(const vo::PetVo& pet) const;

    // Placed pets per band (own island unless pets are given); always six, ten, six entries.
    std::vector<std::int32_t> EverySatrPetNum() const { return EverySatrPetNum(ownPets()); }
    std::vector<std::int32_t> EverySatrPetNum(const Pets& pets) const;
    std::vector<std::int32_t> EveryPhasesPetNum() const { return EveryPhasesPetNum(ownPets()); }
    std::vector<std::int32_t> EveryPhasesPetNum(const Pets& pets) const;
    std::vector<std::int32_t> EveryCatePetNum() const { return EveryCatePetNum(ownPets()); }
    std::vector<std::int32_t> EveryCatePetNum(const Pets& pets) const;
    // Points of a band's row (`conditions` or `point`), 0 past the table.
    std::int32_t starPoints(std::size_t band) const;
    std::int32_t phasesPoints(std::size_t band) const;
    std::int32_t catePoints(std::size_t band) const;

    std::int32_t CategoryManage() const { return CategoryManage(ownPets()); }
    std::int32_t CategoryManage(const Pets& pets) const;
    std::int32_t BuildManage() const { return BuildManage(ownBuildings()); }
    static std::int32_t BuildManage(const Buildings& buildings);
    // The recount: star, realm, building and grade points of the own island's model.
    std::int32_t GetCurHomePoint() const { return GetCurHomePoint(ownPets(), ownBuildings()); }
    std::int32_t GetCurHomePoint(const Pets& pets, const Buildings& buildings) const;
    // Stores the recount into the kept score and gives the change (a refusal adds it back negated);
    // nothing without a player or the own island's model.
    std::int32_t storeRecount();

    LevelRecord GetLevelByUserPoint() const;
    // The level alone (0 below the first row's score).
    std::int32_t levelOf(std::int32_t score) const;
    LevelRecord GetLevelByPoint(std::int32_t score) const;
    // From the pet's currHomePoint: each stat at its level times the level's percent, rounded
    // half up; all 0 at level 0.
    Extra getHomeExtra(const vo::PetVo& pet) const;

    // The steps of one pet or building moving into its next band or level (0 when none matches).
    std::int32_t petStarStep(const vo::PetVo& pet) const;
    std::int32_t petPhasesStep(const vo::PetVo& pet) const;
    std::int32_t petCategoryStep(const vo::PetVo& pet) const;
    // The change a building's record brings against the catalog row one id lower, its level below
    // (none at the kind's first level; a missing one is logged and the record's own score counts).
    static std::int32_t homePointShareOf(const vo::map::ItemBuild& record);
    // The events that move the score: each adds its step to the kept score and gives the step, so
    // that a change the server refuses can be taken back.
    std::int32_t ChangeHomePointByPetStar(const vo::PetVo& pet);
    std::int32_t ChangeHomePointByPetPhases(const vo::PetVo& pet);
    std::int32_t ChangeHomePointByPetCategory(const vo::PetVo& pet);
    std::int32_t ChangeHomePointByBuild(const vo::map::ItemBuild& record);
    // Moves the kept score (a change taken back is added negated).
    static void addHomePoint(std::int32_t change);
    static bool scoredKind(const std::string& subcategoryId);
    // The first-level catalog id of a scored kind, empty for any other.
    static std::string firstLevelIdOf(const std::string& subcategoryId);

    // Server calls (6009, 6736, 6737, 6738, 6739); the callback gets the reply's result on success.
    void ChangeHomeName(const std::string& name, Callback callback = {});
    // The rank calls' onFailed runs on a refused or failed reply (the panel puts its tab back).
    void SameLevelRank(Callback callback = {}, std::function<void()> onFailed = {});
    void LocalServerRank(Callback callback = {}, std::function<void()> onFailed = {});
    void AllServerRank(Callback callback = {}, std::function<void()> onFailed = {});
    // Scope 0 same level, 1 this zone, 2 all zones.
    void HomeWorship(std::int32_t type, Callback callback = {});

  private:
    HomeProxy() : ProxyBase(NAME) {}
    static std::int32_t applyStep(std::int32_t step);
    static Pets ownPets();
    static Buildings ownBuildings();

    ConfigList<vo::HomeLevelVo> homeLevelArr_;
    // Each level's stat percents, decoded once a load (every stat read of a pet takes them).
    struct Percents {
        std::int32_t a = 0, d = 0, h = 0;
    };
    std::vector<Percents> levelPercents_;
    // The tables' numbers, read once a load: every band test and lookup walks these.
    // The bonus of the pets read last: a stat read of a pet repeats for each of its stats and every
    // redraw, and the level stats behind the bonus are the costly part. Keyed by every input.
    struct Memo {
        const vo::PetVo* pet = nullptr;
        std::int32_t point = 0, feedCount = 0, level = 0;
        double hp = 0, attack = 0, defense = 0;
        std::uint32_t generation = 0;
        Extra extra;
    };
    mutable std::array<Memo, 512> memo_{};  // 256 sets of two
    std::uint32_t generation_ = 1;
    std::vector<std::int32_t> levelScores_, starBounds_, starPoints_, phasesBounds_, phasesPoints_,
        cateBounds_, catePoints_;
    ConfigList<vo::HomePetPhasesVo> homePetPhasesArr_;
    ConfigList<vo::HomePetStarVo> homePetStarArr_;
    ConfigList<vo::HomePetCategoryVo> homePetCategoryArr_;
};

}  // namespace me::model::proxy
