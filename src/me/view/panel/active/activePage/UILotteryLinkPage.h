#pragma once
// A link page of the activity centre for a lottery or mini-game: the event's time window or, in its
// last day, the countdown, and one button that opens the event while it runs (else the warning).
// One design for five layouts; the page classes below name each.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/ui/huodong/activePage/dandanyoushangUI.h"
#include "me/view/ui/huodong/activePage/tiantianchoujiangUI.h"
#include "me/view/ui/huodong/activePage/tongtongyouliUI.h"
#include "me/view/ui/huodong/activePage/zhuanpanchoujiangUI.h"
#include "me/view/ui/huodong/activePage/zongzidazhanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active::activePage {

// The warning of a page whose activity is not running.
inline constexpr const char* kActivityEnded = "活动已经结束了，等待下次开启吧！";
void warnEnded();

struct LinkWindow {
    std::int64_t start = 0, end = 0;
};

template <class Layout>
class UILotteryLinkPage : public Layout, public ActivePage {
  public:
    using Click = std::function<void()>;
    using WindowOf = LinkWindow (*)();

    static std::shared_ptr<UILotteryLinkPage> make(Click click, WindowOf window,
                                                   osvan::core::components::Label* (*label)(Layout&),
                                                   osvan::core::components::ButtonBox* (*button)(Layout&)) {
        auto page = osvan::core::components::Component::create<UILotteryLinkPage>();
        page->click_ = std::move(click);
        page->window_ = window;
        page->label_ = label;
        page->button_ = button;
        page->build();
        return page;
    }
    void show(platform::display::DisplayObjectContainer& container) override {
        shown_ = true;
        if (auto* b = button_(*this))
            b->addEventListener(platform::events::MouseEvent::CLICK, this, &UILotteryLinkPage::onTap);
        container.addChild(this->sharedFromThis());
    }
    void hide() override {
        title_.stop();
        if (auto* b = button_(*this))
            b->removeEventListener(platform::events::MouseEvent::CLICK, this, &UILotteryLinkPage::onTap);
        if (auto* p = this->parent()) p->removeChild(this);
        shown_ = false;
    }
    void build() {
        const LinkWindow w = window_();
        title_.build(label_(*this), w.start, w.end, [this] { build(); });
    }
    void tap() {
        if (!title_.open()) return warnEnded();
        if (click_) click_();
    }
    const ActiveTitle& title() const { return title_; }

  private:
    void onTap(platform::events::MouseEvent&) { tap(); }

    Click click_;
    WindowOf window_ = nullptr;
    osvan::core::components::Label* (*label_)(Layout&) = nullptr;
    osvan::core::components::ButtonBox* (*button_)(Layout&) = nullptr;
    ActiveTitle title_;
};

using UILotterActiveView = UILotteryLinkPage<me::view::ui::huodong::activePage::tiantianchoujiangUI>;
using UILotterEggView = UILotteryLinkPage<me::view::ui::huodong::activePage::dandanyoushangUI>;
using UIZongZiActiveView = UILotteryLinkPage<me::view::ui::huodong::activePage::zongzidazhanUI>;
using UIZaTongActiveView = UILotteryLinkPage<me::view::ui::huodong::activePage::tongtongyouliUI>;
using UIZhuanPanActiveView = UILotteryLinkPage<me::view::ui::huodong::activePage::zhuanpanchoujiangUI>;

// The page of a menu id 2, 3, 5, 8 or 11; null for any other.
std::shared_ptr<ActivePage> makeLinkPage(std::int32_t menuId, std::function<void()> click);

}  // namespace me::view::panel::active::activePage
