#pragma once
// The breeding guide's kind chooser: the breedable kinds of the catalog in one block per category,
// 7 down to 1, five to a row; with the filter on (the first opening; kept for the run) only kinds
// of which the player has no pet on the island. A tapped kind goes to the guide. On the alert
// layer, not modal.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/peiyuxuanzeUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::view::ui {
class peiyuxuanze1UI;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPeiyuXuanzeAlert : public me::view::ui::peiyuxuanzeUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    static std::shared_ptr<UIPeiyuXuanzeAlert> getInstance();
    static std::shared_ptr<UIPeiyuXuanzeAlert> show();

    // The breedable kinds of a catalog by category, in catalog order: kinds whose id begins with
    // "4" or "8", the fixed exceptions and category 8 left out.
    static std::map<int, std::vector<Pet>> kindsByCategory(const std::vector<Pet>& catalog);

    bool filter() const { return _bool; }
    // The blocks shown, highest category first, with the kinds each lists.
    struct Block {
        int category = 0;
        std::vector<Pet> kinds;
        std::shared_ptr<me::view::ui::peiyuxuanze1UI> view;
    };
    const std::vector<Block>& blocks() const { return blocks_; }
    // Hands the kind to the guide and hides (a tap on its cell).
    void choose(const Pet& kind);
    // A tap on the control of that name.
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterShow() override { setAlpha(1); }

  private:
    void fillPanel();
    void clearBlocks();
    void onTap(platform::events::MouseEvent& e);

    bool _bool = true;
    std::vector<Block> blocks_;
};

}  // namespace me::view::panel::map
