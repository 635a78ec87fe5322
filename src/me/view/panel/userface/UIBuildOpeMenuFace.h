#pragma once
// The building operation menu: the row of action cards for the tapped building, its name above
// the row's right end and, for a habitat, its pets in a second row. The card choice and order are
// fixed (the tutorial points at cards by their place). A card tap passes the tutorial and guide
// filter and is reported through cardClick. One panel for the run, on the face layer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/panel/userface/UIBuildOpeCardMap.h"
#include "me/view/ui/UserFace/BuildOpeMenuUI.h"

namespace me::view::panel::userface {

class UIBuildOpeMenuFace : public me::view::ui::UserFace::BuildOpeMenuUI {
  public:
    using Building = UIBuildOpeCardMap::Building;
    using Pet = UIBuildOpeCardMap::Pet;
    using Card = std::shared_ptr<UIBuildOpeCardMap>;
    // A chosen card: its type and, for eggs and pets, its record.
    using Choice = std::pair<std::int32_t, Pet>;

    static constexpr std::int32_t WidthUnit = 65;
    static constexpr std::int32_t Gap = 5;

    static const std::shared_ptr<UIBuildOpeMenuFace>& getInstance();

    void updateMenu(const Building& building) { drawCard(building); }
    void drawCard(const Building& building);
    void putCard(std::vector<Card> cards, std::vector<Card> petCards);
    void cardCallbackFunction(const Building& building, std::int32_t type, const Pet& pet);
    void beforeHide() override;

    // The main cards and the pet cards a building gets, in their order.
    static std::pair<std::vector<Choice>, std::vector<Choice>> chooseCards(
        const me::model::vo::map::GameMapItem& b);

    const Building& item() const { return item_; }
    const std::vector<Card>& cardarr() const { return cardarr_; }
    const std::vector<Card>& petCardArr() const { return petCardArr_; }
    // Reports the appear-complete event, as a finished show does.
    void reportAppearComplete();

    // Set by the mediator: a card tap that passed the filter.
    std::function<void(const Building&, std::int32_t, const Pet&)> cardClick;

  private:
    void clearCards();
    void placeTitle(std::size_t mainCount, bool petRow, double rowTop);

    Building item_;
    std::vector<Card> cardarr_, petCardArr_;
};

}  // namespace me::view::panel::userface
