#pragma once
// The cumulative recharge rebate page: the open activity's title and countdown, the total the
// player recharged (read once, at creation) and its tiers, claimed once each; a claim is reported
// also once the activity's time has run out.

#include <functional>
#include <memory>

#include "me/model/vo/RechargeActiveVo.h"
#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/panel/active/activePage/RebateTierList.h"
#include "me/view/ui/huodong/activePage/chongzhifanliUI.h"

namespace me::view::panel::active::activePage {

class UICumulRechargeGiftActiveView : public me::view::ui::huodong::activePage::chongzhifanliUI,
                                      public ActivePage {
  public:
    // The callback gets the action name and the tier id.
    using Click = std::function<void(const char*, std::int32_t)>;
    static std::shared_ptr<UICumulRechargeGiftActiveView> getInstance(Click click);

    void show(platform::display::DisplayObjectContainer& container) override;
    void hide() override;
    void refreshAfterSuccess() override { onGetGiftSuccedCallBack(); }
    void onGetGiftSuccedCallBack() { init(); }

    RebateTierList& tierList() { return list_; }
    const ActiveTitle& title() const { return title_; }

  private:
    void init();

    Click click_;
    std::shared_ptr<const me::model::vo::RechargeActiveVo> record_;
    std::int32_t total_ = 0;
    ActiveTitle title_;
    RebateTierList list_;
};

}  // namespace me::view::panel::active::activePage
