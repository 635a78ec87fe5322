#pragma once
// The breeder level table: the eight levels with their success bonus, the experience that passes
// each and its icon; the player's level is marked. On the alert layer, not modal; filled afresh
// at each show; its close button hides it.

#include <memory>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/peiyulevelUI.h"

namespace me::view::panel::map {

class UIPeiyuLevelAlert : public me::view::panel::alert::useAlert::UICloseTip<me::view::ui::peiyulevelUI> {
  public:
    static constexpr int kLevels = 8;

    static std::shared_ptr<UIPeiyuLevelAlert> show();
    static std::shared_ptr<UIPeiyuLevelAlert> getInstance();

  protected:
    void initialize() override;
};

}  // namespace me::view::panel::map
