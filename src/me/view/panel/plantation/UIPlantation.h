#pragma once
// The herb garden: the planter's title and experience bar, and the garden's plots sorted by id:
// locked (with the garden level that unlocks it), empty (plant), growing (countdown from the
// server clock, speed-up) or ripe (harvest). A plot with a call on its way takes no taps until
// the command answers, so a double tap never plants, pays or harvests twice. Its help and
// overview buttons open the garden's help and the planter overview. Singleton on the panel
// layer, modal; its mediator turns its callbacks into "CmdPlantation" requests.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "me/view/ui/zhongzhiyuanjiemianUI.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {
class GameMapItem;
class ItemBuild;
}  // namespace me::model::vo::map
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::plantation {

class UIPlantation : public me::view::ui::zhongzhiyuanjiemianUI {
  public:
    // The add button inside the first plot's box, for the building guide; none before the list.
    platform::display::DisplayObject* firstPlotAddButton();
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;

    ~UIPlantation() override;
    static std::shared_ptr<UIPlantation> getInstance();

    // The filling of the experience bar: the experience over the level row's experience; a row
    // without experience (0, or none) shows a full bar.
    static double expFraction(double exp, std::int32_t rowExp);
    // Diamonds of a speed-up: the seconds left by the hour, rounded up.
    static std::int32_t speedUpCost(std::int32_t secondsLeft);
    // "需要\n" and the name of the first higher garden level that unlocks the plot at that list
    // position; "需要\n" alone when none does.
    static std::string lockedText(const me::model::vo::map::ItemBuild& garden, std::int32_t position);
    // Seconds left of a planted plot by the server clock; 0 or less is ripe.
    static std::int32_t secondsLeft(const platform::data::Value& plot, double now);

    void fillPanel(const Building& building);
    const Building& building() const { return building_; }
    const platform::data::ValueArray& plots() const { return plots_; }
    // The call for that plot did not go through (or ended): the plot takes taps again.
    void release(std::int32_t plotId);
    bool busy(std::int32_t plotId) const { return busy_.count(plotId) != 0; }
    // A tap on the cell child of that name in the plot at that list position.
    void press(const std::string& control, std::int32_t position);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    void listRender(osvan::core::components::Box& cell, std::int32_t position);
    void timeProfit();
    void onCell(platform::events::MouseEvent* e, std::int32_t position);
    void act(const std::string& control, std::int32_t position);
    void onMenu(platform::events::MouseEvent& e);

    Building building_;
    platform::data::ValueArray plots_;
    std::set<std::int32_t> busy_;
    std::set<std::int32_t> growing_;
};

}  // namespace me::view::panel::plantation
