#pragma once
// The newcomer seven-day login gift: the seven days (past, today with its highlight, to come), the
// greeting of today, the rewards of the day in view (by numeric id) and the claim of today's gift.
// A tap on a day shows that day's rewards; the claim button shows only for today while unclaimed.
// A refused claim gives the button back, and the close button goes on with the chain.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/ui/huodong/xinshouqiridengluUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelNewPlayersContinueLoginBouns : public me::view::ui::huodong::xinshouqiridengluUI {
  public:
    static const char* const textArr[8];

    static std::shared_ptr<UIPanelNewPlayersContinueLoginBouns> getInstance();

    void fillPanel();
    void showGift(std::int32_t day);
    void claimRefused();

    // A reward's name and picture, by id; an empty picture shows none, size 0 keeps its own.
    struct Shown {
        std::string name, picture;
        double size = 60;
    };
    static Shown shownOf(const std::string& id, double count);

    std::string _curItemid;
    std::vector<std::pair<std::string, double>> dropItemArr;
    int stateOf(std::int32_t day) const;

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    std::shared_ptr<osvan::core::components::Box> star(std::int32_t day) const;
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::huodong
