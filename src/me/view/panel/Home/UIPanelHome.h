#pragma once
// The homeland panel: name, score and how it is made up (pets by star, realm and grade band; the
// seven scoring buildings), the level with its gold bonus and the points the next level still
// needs. Every show resets the building entries and fills everything afresh. The score, the bands
// and the missing points are the panel's own recount; the level part (badge, gold bonus, next
// level) follows the kept score, which the fill never stores. While the two differ the missing
// points can fall to 0 or below: they then read 0.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/Home/HomeViewUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::Home {

class UIPanelHome : public me::view::ui::Home::HomeViewUI {
  public:
    static std::shared_ptr<UIPanelHome> getInstance();

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void fillPanel();
    void registListeners() override;
    void distroyListeners() override;

    std::int32_t starPoints() const { return starPoints_; }
    std::int32_t phasesPoints() const { return phasesPoints_; }
    std::int32_t catePoints() const { return catePoints_; }
    std::int32_t buildPoints() const { return buildPoints_; }
    // The first-level catalog ids of the building entries, Build0 to Build6.
    static const std::array<const char*, 7>& buildIds();

  private:
    void onTap(platform::events::MouseEvent& e);
    void PanelDataByLevel();

    std::int32_t starPoints_ = 0, phasesPoints_ = 0, catePoints_ = 0, buildPoints_ = 0;
    // Where the next-level text ends in the layout, whichever place on its line it takes.
    double nextPointRight_ = 0;
};

}  // namespace me::view::panel::Home
