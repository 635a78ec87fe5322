/*
 * Keeps one pet as public data and derives its figures from that data on demand. A level leads to
 * a class number through getClsByLv, and that number written as text is the figure. The
 * current-level stats pass a base value and petLvl() through one shared formula. Three lists sit
 * in private optionals that const methods may fill, and two of them can also be replaced through
 * setters. A write to a public field runs no code, so it leaves those lists as they are.
 */
#pragma once
// A pet: a species row of the catalog, an egg or grown pet of the player, a warehouse stack or a
// reward. Answers its level, class, stats, gold, skills, addresses and room elsewhere.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/vo/map/MapItem.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

// Overrides itemPicUrl() and copy(), so code that holds a pet only as a MapItem still gets the
// pet's own picture and copy.
class PetVo : public map::MapItem {
  public:
    static constexpr std::int32_t TIMES_FEED = 4;
    static constexpr std::int32_t LVL_SECOND_CLS = 4;
    static constexpr std::int32_t LVL_THIRD_CLS = 15;
    static constexpr std::int32_t LVL_FORTH_CLS = 200;
    // The largest 32-bit integer: no level can be above it, and adding 1 to it in 32 bits would
    // overflow.
    static constexpr std::int32_t LVL_FIFTH_CLS = 2147483647;
    // Tutorial: the first pet earns level-1 gold until this step.
    static constexpr std::int32_t kTutorialPetBreedStep = 51;
    static constexpr const char* kTutorialPetIndex = "1000003";
    static constexpr std::int32_t PhasesLength = 9;

    std::int32_t level = 0;
    std::string index;
    std::string habitatId = "1";
    std::int32_t feedCount = 0;
    std::int32_t work_id = 0;
    std::int32_t node = 1;
    std::int32_t phases = 1;
    platform::data::Value vigourValue;
    std::string awaken_to;
    std::int32_t awakeState = 0;
    std::string consumeEggId;
    std::int32_t currStar = 0;
    std::int32_t currStarExp = 0;
    std::int32_t currStarIsOpen = 0;
    std::int32_t currHomePoint = 0;
    std::int32_t maxStar = 0;
    // Numbers among these columns, such as prices and experience, are held as text too and need
    // parsing before any arithmetic.
    std::string tid, attackframe, randomName, group_type, hatching_time, breeding_time, lvl, display_order,
        costs, sell_price, xp, starting_coins, coins_added, flying_level, swim, in_store, new_item, img_name,
        attributes, giftable, gift_level, category, attacks, trainable_attacks, breedable, dragoninfo,
        version;
    std::int32_t eggTs = 0;
    // NaN stands for "no time yet". It compares unequal even to itself, so test it with std::isnan
    // and not with ==.
    double eggBeginTime = std::nan("");
    std::int32_t dragonBeginTime = 0;
    std::int32_t curHP = 0;
    std::int32_t workPosition = 0;
    platform::data::Value skillArr;
    std::int32_t fightPosition = 0;
    platform::data::Value stoneInfo;
    // These base stats start as NaN, which tells a stat that was never filled from a real 0. NaN
    // spreads through any sum or product it enters.
    double attack = std::nan(""), defense = std::nan(""), speed = std::nan(""), hp = std::nan("");
    double baoji = std::nan(""), ritical = std::nan(""), tough = std::nan(""), evade = std::nan("");
    std::int32_t joinBreed = 0;
    std::int32_t canBirth = 0;
    std::string breedtips;

    static std::int32_t getClsByLv(std::int32_t lv);
    static std::string getFigureByLv(std::int32_t lv) { return std::to_string(getClsByLv(lv)); }
    // 4 × (lv − 1), held in 64 bits so no level overflows.
    static std::int64_t getFeedCntByLvl(std::int32_t lv) {
        // Both operands are widened before the subtraction. Level 1 needs 0 feedings, level 5
        // needs 4 × 4 = 16, and level 0 would give -4.
        return std::int64_t{TIMES_FEED} * (std::int64_t{lv} - 1);
    }

    std::int32_t petLvl() const;
    void setPetLvl(std::int32_t lv);
    // Reads the level field directly, while getNowFigure() below goes through petLvl(). Keep the
    // two paths in agreement when changing either.
    std::int32_t nowCls() const { return getClsByLv(level); }
    void setNowCls(std::int32_t cls);
    bool isNeedAdvance() const;
    bool isJustNewClass() const;
    std::int32_t modFeedCnt() const;
    std::string getNowFigure() const { return getFigureByLv(petLvl()); }
    std::string adultIndex() const;

    static std::int32_t getAttributeNumByFormula(double base, std::int32_t lv);
    // The formula gets the base stat alone; currStar and the equipped stones are not passed to it.
    std::int32_t curLevelHp() const { return getAttributeNumByFormula(hp, petLvl()); }
    std::int32_t curLevelAttack() const { return getAttributeNumByFormula(attack, petLvl()); }
    std::int32_t curLevelDefense() const { return getAttributeNumByFormula(defense, petLvl()); }
    std::int32_t curLevelSpeed() const { return getAttributeNumByFormula(speed, petLvl()); }
    // value × the star's percentage / 100; a star the rate table lacks adds nothing (logged).
    static std::int32_t getStarExtra(std::int32_t value, std::int32_t star);
    std::int32_t getHP() const;
    std::int32_t getAtk() const;
    std::int32_t getDef() const;
    std::int32_t getSpeed() const;
    std::int32_t getRitical() const;
    std::int32_t getTough() const;
    std::int32_t getEvade() const;
    std::int32_t skillAttNum(std::int32_t skillId) const;

    std::int32_t getCurCoin() const;
    std::int32_t getGold() const;
    std::int32_t getGem() const;
    std::int32_t getHonor() const;
    const std::vector<std::string>& elementArr() const;
    bool isBelongEle(const std::string& letter) const;
    std::string couldPutBuildName() const;
    bool buildingSpace() const;
    bool canEvolveWith(const PetVo& other) const;
    bool canStrengthenWith(const PetVo& other) const;
    // Also true for a pet whose stars were never filled, since both numbers start at 0 and 0 >= 0
    // holds.
    bool checkIsNeedAssistPetEgg() const { return currStar >= maxStar; }
    std::optional<std::string> getZumbraBloodId() const;
    static std::optional<std::string> getZumbraCategoryFrame(const std::string& grade);
    std::string getPracticeStr() const;
    std::shared_ptr<PetVo> clone() const;

    const std::vector<std::string>& equipStoneInfo() const;
    // Takes the list by value and moves it in. After this call the optional holds a value even
    // when the list is empty, which differs from never having been set.
    void setEquipStoneInfo(std::vector<std::string> v) { equipStoneInfo_ = std::move(v); }
    const std::vector<std::string>& slottInfo() const;
    void setSlottInfo(std::vector<std::string> v) { slottInfo_ = std::move(v); }

    std::vector<std::string> getSkillArr() const;
    std::vector<std::int32_t> getCurSkillArr() const;

    std::string getPicUrlByCls(std::int32_t cls) const;
    std::string eggPicUrl() const { return getPicUrlByCls(0); }
    std::string thumbnailUrl() const { return getPicUrlByCls(1); }
    std::string fullLengthPortraitPicUrl() const;
    std::string itemPicUrl() const override;
    std::string nowPicUrl() const;
    std::string getSwfUrlByCls(std::int32_t cls) const;
    std::string getSwfClassStrByCls(std::int32_t cls) const;
    std::string nowSwfUrl() const;
    std::string nowSwfClassStr() const;
    static std::string getPhasesPicUrl(std::int32_t p);

    std::shared_ptr<MapItem> copy() const override;
    // Gives this copy its own objects instead of the ones it shares with its source.
    void detachShared();

    static const platform::data::RecordFields<PetVo>& fields();

  private:
    std::int32_t total(double levelStat, std::int32_t star, double VoServicesExtraSum) const;
    std::int32_t priceOf(const char* key) const;
    std::vector<std::string> stoneList(const char* key) const;

    // Mutable, so that const getters can store into them. An unset optional means there is no list
    // yet; an empty vector is a list without entries.
    mutable std::optional<std::vector<std::string>> elementArr_;
    mutable std::optional<std::vector<std::string>> equipStoneInfo_;
    mutable std::optional<std::vector<std::string>> slottInfo_;
};

}  // namespace me::model::vo
