#pragma once
// The bag: what the warehouse holds, by tab (0 all, 1 eggs, 2 fragments, 3 props, 4 grown pets),
// in ascending id order; a tapped cell opens the detail box, whose buttons raise the bag's
// callbacks (hatch, place, sell, use, item sources, avatar). A time-limited avatar prop (type 44)
// shows its remaining time, refreshed once a second.
//
// The list is built from the warehouse as it is when the refresh of the time-limited props fails,
// so a failed call never leaves the bag empty. Entries with equal ids keep a fixed order: eggs,
// fragments, props, grown pets, then by their time-limited index.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/pack/PackBody.h"
#include "me/view/ui/cangkujiemiannewUI.h"

namespace me::model::vo::map {
class DragMap;
class MapItem;
}  // namespace me::model::vo::map

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::pack {

class UIPackMapNew : public me::view::ui::cangkujiemiannewUI {
  public:
    using Item = std::shared_ptr<me::model::vo::map::MapItem>;
    using Items = std::vector<Item>;
    enum Kind { Egg, Fragment, Prop, GrownPet, Other };
    static constexpr int kTabs = 5;
    static constexpr double kCaptionX = 415, kSelectedCaptionX = 408, kSlideSeconds = 0.5;

    static std::shared_ptr<UIPackMapNew> getInstance();

    // The entries of a tab in display order. The lists of tabs 1 to 3 are sorted in place.
    static Items collect(me::model::vo::map::DragMap& map, int tab);
    static Kind kindOf(const me::model::vo::map::MapItem& item);
    // "剩余时间…" and the end date for `left` seconds before `end`; "" once expired.
    static std::string validityText(double left, double end);

    // Opening: refreshes the time-limited props, then lands on tab 0 with no selection.
    void fillPanel();
    // After an action: the box closes, the selection clears, the list is built again in place.
    void sellCallBack();
    void selectTab(int tab);
    void select(int index);
    void refreshTxt();
    // A button of the panel by its name (the tap handler's work, for scripts and tests).
    void press(const std::string& button);

    const Item& selected() const { return selected_; }
    int currentTab() const { return tab_; }
    const Items& items() const { return items_; }

    // Set by the mediator: a callback name with the selected item (none when nothing is selected),
    // the count and the exchange row.
    std::function<void(const std::string&, const PackBody&)> onCallback;
    // Asks how many ("use" or "sell") and hands the count on; none: the count is 1.
    std::function<void(const std::string&, const Item&, std::function<void(std::int32_t)>)> askCount;
    // The precious-pet picker; it hands the chosen row on.
    std::function<void(std::function<void(const platform::data::Value&)>)> askPreciousPet;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    ~UIPackMapNew() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void buildList(bool keepScroll);
    void renderCell(osvan::core::components::Box& cell, int index);
    void fillDetail(const me::model::vo::map::MapItem& item);
    void showElements(const me::model::vo::map::MapItem& item);
    void pressUse();
    void slideBox(bool open);
    void say(const std::string& text) const;

    Item selected_;
    Item timedProp_;
    int tab_ = 0;
    int shiftedTab_ = -1;
    Items items_;
    std::shared_ptr<osvan::core::components::Image> picture_;
    double openX_ = 0, closedX_ = 0;
};

}  // namespace me::view::panel::pack
