#pragma once
// The formula chooser: the formulas of one of four families, narrowed to one element or not,
// grouped under the alchemist level that unlocks them; formulas above the player's level show a
// lock mark and take no taps. The family is kept between shows; the element goes back to all at
// every show and family change. A tap on an unlocked formula reports it to the mediator.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/danyao/danyaoListUI.h"
#include "me/view/ui/danyao/danyaoselectUI.h"

namespace me::model::vo {
struct DanyaoFangInfo;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::danyao {

class UIDanyaoChoose : public me::view::ui::danyao::danyaoselectUI {
  public:
    using Formula = std::shared_ptr<me::model::vo::DanyaoFangInfo>;
    static constexpr int kAll = 99;
    static constexpr int kTopLevel = 9;
    static constexpr std::array<const char*, 4> kFamilies = {"元气丹", "突破丹", "飞升丹", "通用丹"};
    // Cell by cell: the element code filtered on and the icon frame drawn.
    static constexpr std::array<const char*, 11> kElementCodes = {"e", "w", "p", "m", "f", "d",
                                                                  "l", "i", "r", "c", "h"};
    static constexpr std::array<int, 11> kIconFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10};

    struct Group {
        std::int32_t level;
        std::vector<Formula> formulas;
    };
    // The groups of a family (0 to 3) under an element cell (0 to 10, or kAll), levels 1 to 9.
    static std::vector<Group> groupsOf(int family, int element);
    static double heightOf(std::size_t formulas) { return formulas < 6 ? 160 : 300; }
    // Locked: beyond what the alchemist level unlocks.
    static bool lockedAt(const std::string& formulaId, std::int32_t alchemistLevel);
    struct NameText {
        std::string text;
        int size;
        bool operator==(const NameText&) const = default;
    };
    // More than six characters: two, a line break and the rest, smaller.
    static NameText nameText(const std::string& name);

    static std::shared_ptr<UIDanyaoChoose> getInstance();

    // Every show: the families, the elements back to all, the groups.
    void showChooser();
    void selectFamily(int family);
    // A cell (0 to 10): nothing when already selected. kAll: always, rebuilding the groups.
    void selectElement(int element);
    // A tap on a formula cell of a group.
    void tapFormula(std::int32_t level, int position);
    void tapClose();

    int family() const { return family_; }
    int element() const { return element_; }
    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<std::shared_ptr<me::view::ui::danyao::danyaoListUI>>& groupViews() const {
        return views_;
    }

    // Read by the furnace guide: the level-1 group holding the guide's formula and its cell, taken
    // anew at every build.
    std::optional<std::vector<Formula>> arrGuide;
    std::shared_ptr<osvan::core::components::Box> listGuideCell;

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    void build();
    void drawCell(osvan::core::components::Box& cell, const Formula& f, std::int32_t level,
                  const std::shared_ptr<osvan::core::components::Box>& self);

    int family_ = 0;
    int element_ = kAll;
    std::vector<Group> groups_;
    std::array<std::vector<Formula>, kTopLevel> slots_;
    std::vector<std::shared_ptr<me::view::ui::danyao::danyaoListUI>> views_;
};

}  // namespace me::view::panel::danyao
