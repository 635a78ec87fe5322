#pragma once
// The activity centre: on each show it asks the rebate states (6715, then 6720), lists the
// activities running at that moment (strictly inside their windows) as cards in a fixed order,
// selects the first and hosts one page at a time in its box. Every page action becomes a window
// callback for the mediator; the result hooks refresh the current page. One instance.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/view/ui/huodong/huodongUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active {

class UIActiveLeftOpeCard;
namespace activePage {
class ActivePage;
}

class UIPanelActive : public me::view::ui::huodong::huodongUI {
  public:
    static constexpr double kCardHeight = 113;
    static std::shared_ptr<UIPanelActive> getInstance();

    // The menu ids whose activity runs at that server time, in menu order.
    static std::vector<std::int32_t> openIds(std::int64_t now);
    // The state clip's frame of a listed id at that time: 0 before, 1 during, 2 after; -1 hides it.
    static int stateFrame(std::int32_t id, std::int64_t now);

    void fillPanel();
    void cardCallbackFunction(std::int32_t id);
    void onBuyItemSuccedCallBack();
    void onGetRechargeGiftSuccedCallBack();
    void onGetDailyRechargeGift_SuccedCallBack();
    void onDuihuanFYS_SuccedCallBack();

    std::int32_t selectedId() const { return selected_; }
    const std::vector<std::int32_t>& menuIds() const { return ids_; }
    const std::vector<std::shared_ptr<UIActiveLeftOpeCard>>& cards() const { return cards_; }
    const std::shared_ptr<activePage::ActivePage>& page() const { return page_; }

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterHide() override;

  private:
    void buildMenu();
    void clearPage();
    void clearCards();
    std::shared_ptr<activePage::ActivePage> makePage(std::int32_t id);
    void refreshIf(std::int32_t id);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::int32_t> ids_;
    std::vector<std::shared_ptr<UIActiveLeftOpeCard>> cards_;
    std::int32_t selected_ = 0;
    std::shared_ptr<activePage::ActivePage> page_;
};

}  // namespace me::view::panel::active
