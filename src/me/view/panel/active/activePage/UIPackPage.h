#pragma once
// The two one-pack pages of the activity centre, the micro-payment pack (menu id 4) and the
// super-discount pack (menu id 7): the first pack of their build-reward row, its contents, the shown
// price beside its cost, the title and countdown, and a buy button sold once per player for a
// limited pack (its activity id in the player's activeList). The road of a purchase is the
// command's.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/ui/huodong/activePage/shihuilibaotemaiUI.h"
#include "me/view/ui/huodong/activePage/xiaoefufeihuodongUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class MapItem;
class Model_Gameitem;
}  // namespace me::model::vo::map

namespace me::view::panel::active::activePage {

// The once-per-player rule: limited when the item's properties name an activity id; bought when
// the player's activeList holds it.
struct OncePerPlayer {
    bool limited = false, bought = false;
    static OncePerPlayer of(const me::model::vo::map::Model_Gameitem& item);
};

// What a pack page shows of its pack at a moment.
struct PackState {
    bool buyShown = false, buyEnabled = false, boughtShown = false;
    std::int32_t money = 0;
    static PackState of(bool open, const me::model::vo::map::Model_Gameitem* item);
};

// The shown price: the parameter, or 120 when it is 0.
std::string shownPrice(std::int32_t param);

template <class Layout>
class PackPageBase : public Layout, public ActivePage {
  public:
    using Click = std::function<void(const std::string&)>;

    void show(platform::display::DisplayObjectContainer& container) override {
        shown_ = true;
        if (this->buyBtn)
            this->buyBtn->addEventListener(platform::events::MouseEvent::CLICK, this, &PackPageBase::onTap);
        container.addChild(this->sharedFromThis());
    }
    void hide() override {
        if (this->buyBtn)
            this->buyBtn->removeEventListener(platform::events::MouseEvent::CLICK, this,
                                              &PackPageBase::onTap);
        title_.stop();
        if (auto* p = this->parent()) p->removeChild(this);
        shown_ = false;
    }
    void refreshAfterSuccess() override { OnBuyItemSucced(); }
    void OnBuyItemSucced() { buyState(); }
    void tap() {
        if (!title_.open()) return warn();
        if (click_) click_(packId_);
    }
    const std::string& packId() const { return packId_; }
    const ActiveTitle& title() const { return title_; }
    const std::vector<std::shared_ptr<me::model::vo::map::MapItem>>& contents() const { return contents_; }

  protected:
    void init();
    void buyState();
    virtual void fillContents(const me::model::vo::map::Model_Gameitem* item) = 0;
    virtual std::int64_t start() const = 0;
    virtual std::int64_t end() const = 0;
    virtual std::int32_t priceParam() const = 0;
    static void warn();

    Click click_;
    std::string packId_;
    ActiveTitle title_;
    std::vector<std::shared_ptr<me::model::vo::map::MapItem>> contents_;

  private:
    void onTap(platform::events::MouseEvent&) { tap(); }
};

class UIMicropaymentsView : public PackPageBase<me::view::ui::huodong::activePage::xiaoefufeihuodongUI> {
  public:
    static std::shared_ptr<UIMicropaymentsView> getInstance(Click click);
    // A content's name, picture and size on this page.
    struct Shown {
        std::string name, picture;
        double size = 0;
    };
    static Shown shownOf(const me::model::vo::map::MapItem& content);
    static int columnsFor(std::size_t contents) { return contents > 4 ? 4 : static_cast<int>(contents); }

  protected:
    void fillContents(const me::model::vo::map::Model_Gameitem* item) override;
    std::int64_t start() const override;
    std::int64_t end() const override;
    std::int32_t priceParam() const override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
};

class UISuperDiscountGiftActiveView
    : public PackPageBase<me::view::ui::huodong::activePage::shihuilibaotemaiUI> {
  public:
    static std::shared_ptr<UISuperDiscountGiftActiveView> getInstance(Click click);
    struct Shown {
        std::string name, picture;
        double size = 0;  // 0: natural size at half scale
    };
    static Shown shownOf(const me::model::vo::map::MapItem& content);

  protected:
    void fillContents(const me::model::vo::map::Model_Gameitem* item) override;
    std::int64_t start() const override;
    std::int64_t end() const override;
    std::int32_t priceParam() const override;
};

}  // namespace me::view::panel::active::activePage
