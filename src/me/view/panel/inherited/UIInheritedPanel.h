#pragma once
// Inheritance: two awakened pets of one category, level 25 or more, exchange their growth (feed
// count with the stage, stars, star experience, cultivation) for inheritance stones; both lose the
// element energy injected into them. Opened by the operation bar; no mediator, it calls the pet
// proxy itself.
//
// The inherit button is locked from the call until its reply: a second tap sends nothing, and a
// refused or failed call gives it back with the pets and stones as they were. The feed count
// handed over is the start of the pet's shown level, and the stored level that decides the stage
// goes with it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/inheritedUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class DragMap;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::inherited {

class UIInheritedPanel : public me::view::ui::inheritedUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    static constexpr std::int32_t LEVEL = 25;
    static constexpr std::array<const char*, 3> PkImageUrls = {
        "png.common2.inheritedPic_red", "png.common2.inheritedPic_green", "png.common2.inheritedPic_bule"};
    static constexpr const char* kNoCandidate = "未找到可传承神兽";
    static constexpr const char* kSelectFirst = "请先选择神兽";
    static constexpr const char* kStonesShort = "传承石不足，无法传承";
    static constexpr const char* kNoCost = "该品质神兽暂不能传承";

    static std::shared_ptr<UIInheritedPanel> getInstance();
    static std::shared_ptr<UIInheritedPanel> show(double modalAlpha = 0.5);

    // The placed pets that may take a slot: displayed level 25 or more and awakened; with a
    // reference, only others of the reference's category.
    static std::vector<Pet> candidatesFor(me::model::vo::map::DragMap& map, const Pet& reference);
    // 0 when the first value is greater, 1 when smaller, 2 when equal.
    static int compareIndex(double first, double second);
    // By phases first, by node when the phases are equal.
    static int comparePractice(const me::model::vo::PetVo& first, const me::model::vo::PetVo& second);
    // The exchange itself, on the two records.
    static void exchange(me::model::vo::PetVo& left, me::model::vo::PetVo& right);
    // The stones a category costs; none when the table has no row for it.
    static std::optional<std::int32_t> costOf(const std::string& category);

    // A slot's pick button, or the card of a filled slot: 1 left, 2 right.
    void pick(int slot);
    // Puts the picked pet into the slot being picked.
    void selectRefresh(const Pet& pet);
    void inherit();
    // The tap handler's work for a named control (scripts and tests).
    void press(const std::string& name);

    const Pet& left() const { return left_; }
    const Pet& right() const { return right_; }
    bool busy() const { return busy_; }

    // The rules popup's type of the inheritance rules; the shop.
    static constexpr std::int32_t kRulesType = 6;
    std::function<void()> openShop;

    void registListeners() override;
    void distroyListeners() override;
    ~UIInheritedPanel() override;

  private:
    void reset();
    void onTap(platform::events::MouseEvent& e);
    void fillCard(int slot);
    void setBusy(bool busy);
    void showStones();

    Pet left_, right_;
    int picking_ = 1;
    bool busy_ = false;
};

}  // namespace me::view::panel::inherited
