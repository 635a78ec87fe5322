#pragma once
// Blood sacrifice: the warehouse eggs of categories 2 to 8 by tab (all, then one tab per
// category), the selected egg with its count, one or ten at a time, the blood item gained
// (63000 + category − 1) and the gold or diamond price from the category table. The extract
// button tests the purse and raises "extract_btn" with the egg and the amount.
//
// An egg whose category row is missing, or whose price names neither gold nor diamonds, is shown
// without a price and cannot be extracted.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/pinjie/jixuejiemianUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class DragMap;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPanelSacrificeBlood : public me::view::ui::pinjie::jixuejiemianUI {
  public:
    using Egg = std::shared_ptr<me::model::vo::PetVo>;
    static constexpr int kTabs = 8;
    static constexpr const char* kTooFewForTen = "该兽蛋的数量已经不足...";

    static std::shared_ptr<UIPanelSacrificeBlood> getInstance();

    // The eggs of a tab in display order (tab 0 every category above 1, highest category first).
    static std::vector<Egg> eggsOf(me::model::vo::map::DragMap& map, int tab);
    // The blood item an egg gives: 63000 + its category − 1; none for category 1 or a bad one.
    static std::optional<std::string> bloodIdOf(const me::model::vo::PetVo& egg);
    struct Price {
        std::string kind;  // "g" gold or "c" diamonds
        std::int32_t each = 0;
    };
    // The price of one egg from the category row of its category − 1.
    static std::optional<Price> priceOf(const me::model::vo::PetVo& egg);

    void fillPanel();
    // After an accepted extraction: the tab's list again, the same egg while it is still listed.
    void upDataPanel();
    void selectTab(int tab);
    void select(int index);
    void chooseAmount(std::int32_t amount);
    // The tap handler's work for a named control (scripts and tests).
    void press(const std::string& name);

    int tab() const { return tab_; }
    const std::vector<Egg>& eggs() const { return eggs_; }
    const Egg& selected() const { return selected_; }
    std::int32_t amount() const { return amount_; }

    // Set by the mediator: a callback name with the egg and the amount (none for the others).
    std::function<void(const std::string&, const Egg&, std::int32_t)> onCallback;

    void registListeners() override;
    void distroyListeners() override;
    ~UIPanelSacrificeBlood() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void drawTabs();
    void drawList();
    void drawDetail();
    void drawPrice();
    void resetDetail();
    void extract();

    int tab_ = 0;
    std::vector<Egg> eggs_;
    int index_ = 0;
    Egg selected_;
    std::int32_t count_ = 0;
    std::int32_t amount_ = 1;
};

}  // namespace me::view::panel::map
