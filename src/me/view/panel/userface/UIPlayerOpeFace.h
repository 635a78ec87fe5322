#pragma once
// The operation bar in the bottom-right corner: shop, warehouse, build shop, achievements, then
// homeland, guild and auction as the player's level and the global parameters open them, then
// inheritance and the activity centre; the first card rightmost. Built afresh at every show.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/view/panel/userface/UIPlayerOpeCard.h"
#include "me/view/ui/UserFace/RightDownUserfaceUI.h"

namespace me::view::panel::userface {

class UIPlayerOpeFace : public me::view::ui::UserFace::RightDownUserfaceUI {
  public:
    static constexpr double WidthUnit = 65;
    static constexpr double Gap = 5;

    static const std::shared_ptr<UIPlayerOpeFace>& getInstance();

    void updateMenu() { drawCard(); }
    void drawCard();
    void putCard(std::vector<std::shared_ptr<UIPlayerOpeCard>> cards);
    void cardCallbackFunction(std::int32_t type);
    void beforeHide() override;

    const std::vector<std::shared_ptr<UIPlayerOpeCard>>& cards() const { return cards_; }
    // The build-shop card the tutorial points at, the achievements card whose badge the
    // achievement model refreshes, and the shop card; none before the first drawing.
    std::shared_ptr<UIPlayerOpeCard> jianzhuBtn() const { return cardOf(11); }
    std::shared_ptr<UIPlayerOpeCard> chengjiuBtn() const { return cardOf(2); }
    std::shared_ptr<UIPlayerOpeCard> shopBtn() const { return cardOf(4); }

    // Opens the inheritance panel (modal, cover 0.5); set where that panel is built.
    static inline std::function<void()> showInheritedPanel;

    // The kinds the bar carries for a player of that level, in drawing order.
    static std::vector<std::int32_t> kindsFor(std::int32_t level);

  private:
    std::shared_ptr<UIPlayerOpeCard> cardOf(std::int32_t type) const;
    void clearCards();

    std::vector<std::shared_ptr<UIPlayerOpeCard>> cards_;
};

}  // namespace me::view::panel::userface
