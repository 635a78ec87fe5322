#pragma once
// The holiday packs page (menu id 10): the running holiday's title and countdown and one cell per
// pack (ascending by item id; one the catalog does not know is left out) with its contents, shown price, cost
// and buy button, or the bought mark for a limited pack bought before. After the end a tap warns instead of
// buying.

#include <functional>
#include <memory>
#include <string>

#include "me/model/vo/Model_HolidayGiftActive.h"
#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/ui/huodong/activePage/jiarilibaoUI.h"

namespace me::view::panel::active::activePage {

class UIHolidayGiftActiveView : public me::view::ui::huodong::activePage::jiarilibaoUI, public ActivePage {
  public:
    using Click = std::function<void(const std::string&)>;
    static std::shared_ptr<UIHolidayGiftActiveView> getInstance(Click click);

    void show(platform::display::DisplayObjectContainer& container) override;
    void hide() override;
    void refreshAfterSuccess() override { onBuyGiftSuccedCallBack(); }
    void onBuyGiftSuccedCallBack() { init(); }
    void tapBuy(int index);

    const std::shared_ptr<me::model::vo::Model_HolidayGiftActive>& record() const { return record_; }
    const ActiveTitle& title() const { return title_; }
    // The packs listed: those of the record with a catalog item.
    const std::vector<std::shared_ptr<me::model::vo::Model_HolidayGiftContent>>& packs() const {
        return packs_;
    }

  private:
    void init();
    void renderCell(osvan::core::components::Box& cell, int index);

    Click click_;
    std::shared_ptr<me::model::vo::Model_HolidayGiftActive> record_;
    std::vector<std::shared_ptr<me::model::vo::Model_HolidayGiftContent>> packs_;
    ActiveTitle title_;
};

}  // namespace me::view::panel::active::activePage
