#pragma once
// The sell screen's pet-egg picker: the warehouse's egg kinds in the pet range, each with the
// number held; OK hands the chosen kind to the opener, which hides the picker.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/view/ui/paimai/paimaishoudanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::auction {

class UIPanelSelectBiddingPetEggAlert : public me::view::ui::paimai::paimaishoudanUI {
  public:
    using Egg = std::shared_ptr<me::model::vo::PetVo>;
    // ok_btn with the chosen egg, close_click with none.
    using Callback = std::function<void(const std::string&, const Egg&)>;
    static constexpr const char* kNone = "还没选择神兽呢";

    static std::shared_ptr<UIPanelSelectBiddingPetEggAlert> getInstance();
    // The eggs of a warehouse list that the picker offers.
    static std::vector<Egg> eggsOf(const std::vector<Egg>& store);

    void fillPanel();
    void select(int index);
    void pressOk();
    const std::vector<Egg>& eggs() const { return eggs_; }
    const Egg& selected() const { return selected_; }
    Callback callback;

    void initialize() override;
    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::vector<Egg> eggs_;
    Egg selected_;
};

}  // namespace me::view::panel::auction
