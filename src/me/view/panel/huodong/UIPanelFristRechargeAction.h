#pragma once
// The first-recharge gift: the contents of the gift item named by the global parameters and, by the
// player's first-recharge state, the recharge button (0), the claim button (1) or the taken stamp (2).
// One instance, made on first use.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/chongzhi/shoufulibaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class MapItem;
}

namespace me::view::panel::huodong {

class UIPanelFristRechargeAction : public me::view::ui::chongzhi::shoufulibaoUI {
  public:
    static std::shared_ptr<UIPanelFristRechargeAction> getInstance();

    // A content's name and picture (under the picture root); empty for contents the gift does not
    // show.
    struct Shown {
        std::string name, picture;
        double size = 70;
    };
    static Shown shownOf(const me::model::vo::map::MapItem& content);
    // Columns of the list for that many contents.
    static int columnsFor(std::size_t contents);

    void fillPanel();
    const std::vector<std::shared_ptr<me::model::vo::map::MapItem>>& contents() const { return contents_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::shared_ptr<me::model::vo::map::MapItem>> contents_;
};

}  // namespace me::view::panel::huodong
