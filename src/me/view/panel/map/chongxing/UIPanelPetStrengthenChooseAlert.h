#pragma once
// The pet filter of the star-up and restore screens: elements, star bands and level bands to tick.
// OK hands every island pet that meets all three conditions to the callback (in the island's
// order); an empty result warns and keeps the popup. The ticks and the last result live until
// logout (`resetForLogout`), so a reopened popup shows what was ticked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/shenshouchongxing/shaixuanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map::chongxing {

class UIPanelPetStrengthenChooseAlert : public me::view::ui::shenshouchongxing::shaixuanUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Callback = std::function<void(const std::vector<Pet>&)>;
    using Entries = std::vector<std::string>;

    static std::shared_ptr<UIPanelPetStrengthenChooseAlert> getInstance();
    static std::shared_ptr<UIPanelPetStrengthenChooseAlert> show(
        Callback callback, bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    // The entries of each box's check boxes, by position.
    static const Entries& elementEntries();
    static const Entries& starEntries();
    static const Entries& levelEntries();
    // Whether a pet meets the ticked elements, star bands and level bands ("*" any; no level band:
    // level 15 or more).
    static bool matches(const me::model::vo::PetVo& pet, const Entries& elements, const Entries& stars,
                        const Entries& levels);

    void resetForLogout();
    const std::vector<Pet>& choosePetArr() const { return choosePetArr_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void readTicks();
    void confirm();

    Callback callback_;
    std::vector<Pet> choosePetArr_;
    Entries selectElementArr_, starLevelConditionArr_, petLevelConditionArr_;
};

}  // namespace me::view::panel::map::chongxing
