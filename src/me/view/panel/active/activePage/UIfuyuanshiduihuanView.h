#pragma once
// The restore-stone exchange page: one row per exchange row (by the stone's numeric id), the stones
// held against 1, the diamonds given, and an exchange button enabled while one is held.

#include <functional>
#include <memory>
#include <vector>

#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/ui/huodong/activePage/fuyuanshiduihuanUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::active::activePage {

class UIfuyuanshiduihuanView : public me::view::ui::huodong::activePage::fuyuanshiduihuanUI,
                               public ActivePage {
  public:
    static constexpr const char* kNoStone = "复原石不足！";
    using Click = std::function<void(const platform::data::Value&)>;
    static std::shared_ptr<UIfuyuanshiduihuanView> getInstance(Click click);

    void show(platform::display::DisplayObjectContainer& container) override;
    void hide() override;
    void refreshAfterSuccess() override { onGetGiftSuccedCallBack(); }
    void onGetGiftSuccedCallBack();
    // The exchange button of a row tapped.
    void tapExchange(int index);
    // The count of a stone the warehouse holds.
    static std::int32_t heldOf(const std::string& id);

    const std::vector<platform::data::Value>& rows() const { return rows_; }

  private:
    void renderCell(osvan::core::components::Box& cell, int index);

    Click click_;
    std::vector<platform::data::Value> rows_;
};

}  // namespace me::view::panel::active::activePage
