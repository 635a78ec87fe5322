#pragma once
// Every pet feature's server calls, the pet configuration tables (category promotions,
// cultivation nodes, soaring phases, star-up costs, awakening conditions) and the bonuses that the
// pet book, the category and cultivation add to a pet's displayed stats.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/Model_AwakeCondition.h"
#include "me/model/vo/Model_PetNodeInfo.h"
#include "me/model/vo/Model_PetSoarInfo.h"
#include "me/model/vo/PetCategoryVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/ZumbraManualModel.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class ZumbraProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "ZumbraProxy";
    // The elements in the order the pet-book sets use them.
    static constexpr std::array<const char*, 11> AttributeTypeList = {"e", "w", "f", "p", "m", "d",
                                                                      "l", "c", "i", "r", "h"};
    static constexpr std::array<std::int32_t, 3> StarSuitLevels = {3, 8, 16};

    using Callback = ServiceProxy::Callback;
    using IndexListCallback = std::function<void(const std::vector<std::string>& indexes)>;
    using StatExtra = vo::VoServices::StatExtra;

    static ZumbraProxy& getInstance();
    // The stat bonuses, element names and own buildings that pet records read.
    static void provideRecordServices();

    // Table loaders, in the configuration's order; each replaces what an earlier login left.
    void initPetCategory(const platform::data::Value& table);
    void initPetNodeInfo(const platform::data::Value& table);
    void initQinghuaStar(const platform::data::Value& table);
    void initPetSoarInfo(const platform::data::Value& table);
    void initAwakeCondition(const platform::data::Value& table);

    const platform::data::Value& petcategory() const { return categories_.table(); }
    const std::vector<std::shared_ptr<const vo::PetCategoryVo>>& petCategoryArr() const {
        return petCategoryArr_;
    }
    const std::vector<std::shared_ptr<vo::Model_PetNodeInfo>>& petNodeArr() const { return petNodeArr_; }
    const std::vector<std::shared_ptr<vo::Model_PetSoarInfo>>& petSoarArr() const { return petSoarArr_; }
    const std::vector<std::shared_ptr<const vo::Model_AwakeCondition>>& awakeConditionArr() const {
        return awakeConditionArr_;
    }
    const platform::data::Value& qinghuastar() const { return qinghuastar_; }

    // Lookups; none (0, "") when nothing matches.
    std::shared_ptr<vo::Model_PetNodeInfo> getPetNodeById(const std::string& id) const;
    std::shared_ptr<vo::Model_PetSoarInfo> getPetSoarById(const std::string& id) const;
    std::shared_ptr<const vo::PetCategoryVo> GetPetCategory(const std::string& category) const;
    std::shared_ptr<const vo::Model_AwakeCondition> getAwakeConditionById(const std::string& category) const;
    std::int32_t getQianhuaStarNeed(const std::string& starLevel) const;
    static std::string getElementName(const std::string& letter);
    static std::optional<std::string> getPetCategoryName(const std::string& category);
    static std::optional<std::string> getVitalityDanIdbyEle(const std::string& letter);
    std::optional<std::string> getNodeAdditionProperty(const std::string& nodeId) const;
    // The breakthrough pill of a node: the first pill of the node at the same place of phase 1.
    std::optional<std::string> getBreakDanbyNode(std::int32_t node) const;

    // Pet-book sets, read in the given book (the own one when none is given).
    bool checkPetBookCouldInvokeAttributeBonuses(const std::string& element, std::int32_t level,
                                                 const vo::ZumbraManualModel* book = nullptr) const;
    bool checkPetBookCouldInvokeStarBonuses(const std::string& element, std::int32_t stars,
                                            const vo::ZumbraManualModel* book = nullptr) const;
    // Sends the own book's set levels (on every call) and keeps them once the server accepted.
    void checkZumberaBookAttributeSuitsChanged();
    void checkZumberaBookStarSuitsChanged();
    // The set levels of an element: the highest complete set, 0 for none. The levels sent and the
    // bonus shown both follow it.
    std::int32_t attributeSuitLevel(const std::string& element, const vo::ZumbraManualModel& book) const;
    std::int32_t starSuitLevel(const std::string& element, const vo::ZumbraManualModel& book) const;

    struct BookExtra {
        std::string name;
        platform::data::Value extra;  // null: no bonus
    };
    BookExtra getZumberaBookAttributeExtra(const vo::PetVo& pet);
    BookExtra getZumberaStarExtraInfo(const vo::PetVo& pet);
    StatExtra petBookBuff(const vo::PetVo& pet);

    // Category and cultivation bonuses.
    StatExtra getPetCategoryExtra(const vo::PetVo& pet) const;
    struct Percentages {
        std::int32_t HP = 0, atk = 0, def = 0;
    };
    Percentages getCultivateAddition(const vo::PetVo& pet) const;
    StatExtra getCultivateExtra(const vo::PetVo& pet) const;

    // The book's bonus levels are computed once per book and element; a change of the book (the
    // set checks run on every change) or another book drops them.
    void bookChanged();

    // Server calls. A call without a callback sends and ignores the reply.
    void movePet(const std::string& pet, const std::string& targetHabitat, const std::string& sourceList,
                 const std::string& sourceGold, const std::string& targetList, const std::string& targetGold,
                 Callback callback = {});
    void moveEgg(const std::string& egg, const std::string& habitat, const std::string& name,
                 const std::string& list, const std::string& gold, Callback callback = {},
                 Callback onFailed = {});
    // The reply's two parents become lastBreedPetIndexArr, then go to the callback.
    void lastBreedInfo(const std::string& breeding, IndexListCallback callback = {});
    void historyBreedInfo(const std::string& breeding, Callback callback = {});
    void feedDragon(const std::string& pet, std::int32_t count, const std::string& list,
                    const std::string& gold, Callback callback = {});
    void breedZumbra(const std::string& parent1, const std::string& parent2, const std::string& breeding,
                     const std::string& list1, const std::string& gold1, const std::string& list2,
                     const std::string& gold2, const std::string& candidates, Callback callback = {},
                     Callback onFailed = {});
    void evolvePet(const std::string& main, const std::string& assistant, const std::string& list1,
                   const std::string& gold1, const std::string& list2, const std::string& gold2,
                   Callback callback = {});
    // 0 the daily, 1 the weekly ranking.
    void freshenBreedRank(std::int32_t type, Callback callback = {});
    void multBreedZumbra(const std::string& parent1, const std::string& parent2, const std::string& breeding,
                         const std::string& candidates, Callback callback = {}, Callback onFailed = {});
    void quickBreedZumbra(const std::string& parent1, const std::string& parent2, const std::string& count,
                          const std::string& breeding, const std::string& candidates, Callback callback = {},
                          Callback onFailed = {});
    // Kind "0" the silver, "1" the gold breeding.
    void newBreedZumbra(const std::string& parent1, const std::string& parent2, const std::string& kind,
                        const std::string& breeding, const std::string& candidates, Callback callback = {},
                        Callback onFailed = {});
    // Cost type 1 an egg of the species from the warehouse (used pet ""), 2 a pet from a habitat.
    void ChargeStarZumbra(const std::string& pet, std::int32_t star, std::int32_t costType,
                          const std::string& usedPet, const std::string& building, Callback callback = {});
    void openPetStrengThen(const std::string& pet, std::int32_t costType, const std::string& assistant,
                           Callback callback = {});
    void petInherited(const std::string& first, const std::string& second, Callback callback = {});
    void RecoverStarZumbra(const std::string& pet, const std::string& stone, Callback callback = {});
    void ExchangePreciousPet(const std::string& species, const std::string& token, Callback callback = {});
    void setPetBookAttributeSuits(const platform::data::Value& levels, Callback callback = {});
    void setPetBookStarSuits(const platform::data::Value& levels, Callback callback = {});
    void zumbraInjection(const std::string& pet, const std::string& pill, const std::string& element,
                         Callback callback = {}, Callback onFailed = {});
    void zumbraBreak(const std::string& pet, const std::string& pill, Callback callback = {},
                     Callback onFailed = {});
    void zumbraSoaring(const std::string& pet, const std::string& pill, Callback callback = {},
                       Callback onFailed = {});
    void zumbraBloodGain(const std::string& species, std::int32_t count, Callback callback = {});
    void zumbraCategoryUp(const std::string& pet, Callback callback = {});
    void zumbraAwake(const std::string& pet, const std::string& building, Callback callback = {});
    void zumbra_open_luckybox(Callback callback = {});

    // Growth calls that also hear of a refusal or a failed call (onFailed), so that what the
    // client applied or locked before the reply can be set right.
    void feedDragon(const std::string& pet, std::int32_t count, const std::string& list,
                    const std::string& gold, Callback callback, Callback onFailed);
    void evolvePet(const std::string& main, const std::string& assistant, const std::string& list1,
                   const std::string& gold1, const std::string& list2, const std::string& gold2,
                   Callback callback, Callback onFailed);
    void zumbraCategoryUp(const std::string& pet, Callback callback, Callback onFailed);
    // Awakening, blood sacrifice and inheritance with a failure callback: a refusal or a failed
    // call gives the caller's button back (the central handling has already reported it).
    void zumbraAwake(const std::string& pet, const std::string& building, Callback callback,
                     Callback onFailed);
    void zumbraBloodGain(const std::string& species, std::int32_t count, Callback callback,
                         Callback onFailed);
    void petInherited(const std::string& first, const std::string& second, Callback callback,
                      Callback onFailed);

    // Set at login from the private state: a bred egg goes to the warehouse first.
    bool dragonBreed_PutInStore_First = false;
    const std::vector<std::string>& lastBreedPetIndexArr() const { return lastBreedPetIndexArr_; }

    // Logout: what belongs to the account (last breeding pair, warehouse flag, bonus caches).
    void resetForLogout();

  private:
    ZumbraProxy() : ProxyBase(NAME) {}

    struct StatPercent {
        std::int32_t atk = 0, def = 0, hp = 0;
        bool hasAtk = false, hasDef = false, hasHp = false;
    };
    static StatPercent percentOf(const std::string& propertyVal);
    // The species ids of the book table whose species has the element.
    const std::vector<std::string>& bookEntriesOf(const std::string& element) const;
    // The book whose pets are shown: the own one at home, the visited one elsewhere.
    static std::shared_ptr<const vo::ZumbraManualModel> shownBook();
    struct SuitLevels {
        std::int32_t attribute = 0, star = 0;
    };
    SuitLevels suitLevelsOf(const std::string& element);
    void sendSuits(bool star);

    ConfigRows<vo::PetCategoryVo> categories_;
    std::vector<std::shared_ptr<const vo::PetCategoryVo>> petCategoryArr_;
    ConfigRows<vo::Model_PetNodeInfo> nodes_;
    std::vector<std::shared_ptr<vo::Model_PetNodeInfo>> petNodeArr_;
    std::map<std::int32_t, StatPercent> nodePercent_;
    platform::data::Value qinghuastar_;
    ConfigRows<vo::Model_PetSoarInfo> soars_;
    std::vector<std::shared_ptr<vo::Model_PetSoarInfo>> petSoarArr_;
    std::map<std::int32_t, StatPercent> soarPercent_;
    ConfigRows<vo::Model_AwakeCondition> awakes_;
    std::vector<std::shared_ptr<const vo::Model_AwakeCondition>> awakeConditionArr_;

    mutable std::map<std::string, std::vector<std::string>> bookEntries_;
    mutable platform::data::Value bookEntriesTable_;
    std::shared_ptr<const vo::ZumbraManualModel> cachedBook_;
    std::map<std::string, SuitLevels> suitCache_;
    std::vector<std::string> lastBreedPetIndexArr_;
};

}  // namespace me::model::proxy
