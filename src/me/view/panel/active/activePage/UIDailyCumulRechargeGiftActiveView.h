#pragma once
// The daily recharge rebate page: the day's total and the day's tiers as the last 6720 reply gave
// them; empty before any reply.

#include <functional>
#include <memory>

#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/panel/active/activePage/RebateTierList.h"
#include "me/view/ui/huodong/activePage/meirifanliUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::active::activePage {

class UIDailyCumulRechargeGiftActiveView : public me::view::ui::huodong::activePage::meirifanliUI,
                                           public ActivePage {
  public:
    // The callback gets the action name and the whole tier record.
    using Click = std::function<void(const char*, const platform::data::Value&)>;
    static std::shared_ptr<UIDailyCumulRechargeGiftActiveView> getInstance(Click click);

    void show(platform::display::DisplayObjectContainer& container) override;
    void hide() override;
    void refreshAfterSuccess() override { onGetGiftSuccedCallBack(); }
    void onGetGiftSuccedCallBack() { init(); }

    RebateTierList& tierList() { return list_; }

  private:
    void init();

    Click click_;
    platform::data::Value reply_;
    std::int32_t total_ = 0;
    RebateTierList list_;
};

}  // namespace me::view::panel::active::activePage
