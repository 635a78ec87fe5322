#pragma once
// The pet book: one element a tab (tab 0 all elements), the tab's entries in book order (page,
// then place; equal places by species id) with their collection state and the diamonds of their
// unclaimed stages in a pulsing box, the progress "n/m", the two set markers of the element, and
// the selected species' detail: its three figure heads, elements, level-1 stats, description (a
// species not collected shows its breeding hint) and the standing animation of the chosen figure.
//
// A tap on a reward box takes the box's click away and reports "reward_btn" with the species id; a
// refused claim gives it back (`giveRewardBack`). Every show rebuilds tab 1, since hiding returns
// the tab to 0.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/tujian/tujianchuangti1UI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
struct ZumbraBook;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map {

class UIPetBook : public me::view::ui::tujian::tujianchuangti1UI {
  public:
    using Entries = std::vector<std::shared_ptr<me::model::vo::ZumbraBook>>;
    static constexpr int kTabs = 12;

    static std::shared_ptr<UIPetBook> getInstance();
    // The element letter of a tab: "*" for tab 0, none beyond the tabs.
    static const char* elementOfTab(int tab);
    // The book's entries of an element ("*" all) whose species the catalog knows, in book order.
    static Entries pageOf(const std::string& element);

    void fillPanel();
    // After a granted claim: the building's marker, then the selected cell again.
    void getRewardCallBack();
    // After a refused claim: the selected cell is drawn again, so its box takes clicks once more.
    void giveRewardBack();
    // The species' index in the shown entries, -1 when absent or none were built.
    int getListIndexByPetID(const std::string& speciesId) const;
    // The reward box of a species' row, scrolled into view; none when the species is not listed.
    platform::display::DisplayObject* guideRewardBox(const std::string& speciesId);

    void selectTab(int tab);
    void showFigure(int stage);
    int currentTab() const { return tab_; }
    int selectedEntry() const { return selected_; }
    int shownFigure() const { return figureStage_; }
    const Entries& entries() const { return entries_; }

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void buildPage();
    void renderCell(osvan::core::components::Box& cell, int index);
    void onSelect(int index);
    void clearDetail();
    void showDetails(int index);
    void endPulse(const std::shared_ptr<osvan::core::components::Component>& box);
    void disposeFigure();
    bool collected(const me::model::vo::ZumbraBook& entry) const;

    int tab_ = 0;
    int selected_ = -1;
    int figureStage_ = 0;
    bool built_ = false;
    Entries entries_;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map
