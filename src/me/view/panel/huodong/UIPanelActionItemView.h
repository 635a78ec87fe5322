#pragma once
// The prize viewer: every prize of one buildreward row, ordered by weight and then by item id, both
// compared as text, with its picture and name, and for pets their level, stars and elements.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/huodonglipinchakanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelActionItemView : public me::view::ui::huodong::huodonglipinchakanUI {
  public:
    static std::shared_ptr<UIPanelActionItemView> getInstance();

    // The row's prize ids in the viewer's order; a missing row or content gives none.
    static std::vector<std::string> prizesOf(const std::string& buildRewardId);

    void fillPanel(const std::string& buildRewardId);
    const std::vector<std::string>& prizes() const { return prizes_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::string> prizes_;
};

}  // namespace me::view::panel::huodong
