#pragma once
// The honour shop: the player's honour and the single items on the shelf of shop tab 7, ordered
// by their show index, each with its honour price and a button that reports the entry.

#include <memory>
#include <vector>

#include "me/view/ui/zhengbasai/rongyushangdianUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::fight::rank {

class UIRankHonourShop : public me::view::ui::zhengbasai::rongyushangdianUI {
  public:
    using Entry = std::shared_ptr<me::model::vo::map::Model_Gameitem>;

    static std::shared_ptr<UIRankHonourShop> getInstance();

    // The entries the shop sells, in row order.
    static std::vector<Entry> shopEntries();
    void fillPanel();
    void hide() override;
    // A tap on the buy button of that row.
    void pressBuy(int row);

    const std::vector<Entry>& rows() const { return nowItemArr; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    std::vector<Entry> nowItemArr;
};

}  // namespace me::view::panel::fight::rank
