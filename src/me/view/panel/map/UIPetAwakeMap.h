#pragma once
// The awakening tower's panel: the pets the tower can awaken (level 25 or more, an awakened form,
// not yet awakened, the species' catalog category within the tower's limit, not away working),
// highest level first; for the selected one the pet before and after, their stats and skills
// with the skill tip, and the eggs and diamonds an awakening takes. The awaken button tests the
// diamonds, then the eggs, then raises "awakeBtn" with the pet, the tower and a freshly built
// awakened record.
//
// Everything about an awakening goes by the species' catalog category, never by the pet's own
// (promoted) category. A pet whose category has no awakening condition, or whose awakened species
// the catalog lacks, is listed but cannot be awakened (kCannotAwake).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/shenshoujuexingUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class DragMap;
class GameMapItem;
}  // namespace me::model::vo::map
namespace me::view::scene {
struct SceneBody;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPetAwakeMap : public me::view::ui::shenshoujuexingUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Tower = std::shared_ptr<me::model::vo::map::GameMapItem>;

    static constexpr std::int32_t kMinLevel = 25;
    static constexpr const char* kEggsShort = "\t兽蛋数量不足，抓紧时间培育吧";
    static constexpr const char* kCannotAwake = "\t该神兽暂时无法觉醒";
    static constexpr const char* kNoData = "暂无数据";

    static std::shared_ptr<UIPetAwakeMap> getInstance();
    // The rules popup's type of the awakening rules.
    static constexpr std::int32_t kRulesType = 5;

    // The species' catalog category as a number; 0 when the catalog lacks the species.
    static std::int32_t catalogCategory(const me::model::vo::PetVo& pet);
    // The candidates of a tower whose limit is `limit`, highest level first (equal levels keep
    // the island's order).
    static std::vector<Pet> candidates(me::model::vo::map::DragMap& map, std::int32_t limit);
    static std::vector<Pet> candidates(const Tower& tower);
    // The pet as its awakened species: the catalog row of awaken_to with the pet's own growth;
    // none when the catalog lacks that species.
    static Pet awakenedRecord(const me::model::vo::PetVo& pet);
    // A record's shown attack, defence, life and speed, at the player's homeland grade.
    struct Totals {
        std::int32_t atk = 0, def = 0, hp = 0, speed = 0;
    };
    static Totals totalsOf(me::model::vo::PetVo& pet);
    struct Cost {
        std::int32_t eggs = 0, cash = 0;
    };
    // From the awakening condition of the species' catalog category; none without one.
    static std::optional<Cost> costOf(const me::model::vo::PetVo& pet);
    // The warehouse count of eggs of the pet's species.
    static std::int32_t eggsHeld(const me::model::vo::PetVo& pet);

    void fillPanel(const Tower& tower);
    void select(int index);
    // A skill cell of the left (pet) or right (awakened) list.
    void tapSkill(bool right, int index);
    // The tap handler's work for a named control (scripts and tests).
    void press(const std::string& name);
    void setAwakeEnabled(bool enabled);

    const std::vector<Pet>& pets() const { return pets_; }
    const Pet& selected() const { return selected_; }
    const Tower& tower() const { return tower_; }
    bool eggsEnough() const { return eggsEnough_; }
    const std::vector<std::string>& leftSkills() const { return leftSkills_; }
    const std::vector<std::string>& rightSkills() const { return rightSkills_; }

    // Set by the mediator: a callback name with [pet, awakened record] and [tower] (none for close).
    std::function<void(const std::string&, std::shared_ptr<me::view::scene::SceneBody>)> onCallback;

    void afterShow() override;
    void registListeners() override;
    void distroyListeners() override;
    ~UIPetAwakeMap() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void fillPetBoxes();
    void fillStats();
    void fillSkills();
    void fillCost();
    void awake();
    void hideTip();
    void raise(const std::string& name, std::shared_ptr<me::view::scene::SceneBody> body);

    std::vector<Pet> pets_;
    Pet selected_;
    Tower tower_;
    std::vector<std::string> leftSkills_, rightSkills_;
    bool eggsEnough_ = false;
};

}  // namespace me::view::panel::map
