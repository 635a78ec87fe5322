#pragma once
// What the three player listing cards share over their layouts: every fill clears the card (the
// list reuses its cells), draws the goods and starts the card's own one-second countdown to the
// listing's end; the card's own facts and marks come from fillOwn. The countdown stops when the
// card is filled again, removed by its list, or destroyed.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/StarBar.h"

namespace me::view::panel::auction::card {

inline constexpr const char* kPlayerEnded = "出价已结束";
inline constexpr double kPlayerPetPicture = 80;
inline constexpr double kPlayerResourcePicture = 60;

// The logged-in player's openid, "" before login.
inline std::string playerOpenid() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    return u ? u->openid.toString() : std::string();
}

// The goods picture across the middle of the box, resting on its bottom.
inline void putBottomPicture(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& url,
                             double size) {
    if (!box) return;
    box->removeAllChild();
    if (url.empty()) return;
    auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(url);
    picture->setWidth(size);
    picture->setHeight(size);
    picture->setX((box->width() - size) / 2);
    picture->setY(box->height() - size);
    box->addChild(picture);
}

template <class Layout>
class PlayerCard : public Layout {
  public:
    ~PlayerCard() override { stopCountdown(); }

    void fillPanel(const me::model::vo::auction::AuctionItemModel& item) {
        stopCountdown();
        tappable_ = false;
        if (this->holder) this->holder->removeAllChild();
        for (auto* c : {static_cast<osvan::core::components::Component*>(this->element1.get()),
                        static_cast<osvan::core::components::Component*>(this->element2.get()),
                        static_cast<osvan::core::components::Component*>(this->starLevel.get())})
            if (c) c->setVisible(false);
        clearTexts();
        const auto goods = AuctionGoods::ofPlayer(item);
        if (this->itemName) this->itemName->setText(goods.name);
        putBottomPicture(this->holder, goods.picture,
                         goods.petPicture ? kPlayerPetPicture : kPlayerResourcePicture);
        const std::shared_ptr<osvan::core::components::Clip> clips[] = {this->element1, this->element2};
        for (std::size_t i = 0; i < goods.elementFrames.size() && i < 2; ++i)
            if (clips[i]) {
                clips[i]->setFrame(goods.elementFrames[i]);
                clips[i]->setVisible(true);
            }
        drawFrame(goods);
        if (this->sellernameTXT) this->sellernameTXT->setText(item.sellername);
        if (this->curPriceTXT) this->curPriceTXT->setText(std::to_string(item.currprice));
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        const double now = std::floor(user ? user->getNowServerTime() : 0);
        const bool running = now < item.endts;
        if (!running) {
            if (this->timeTXT) this->timeTXT->setText(kPlayerEnded);
        } else {
            // The label waits for the first tick, a second after the fill.
            remaining_ = me::model::vo::ConfigText::toInt(platform::data::Value(item.endts - now));
            App::timer().doLoop(1000, this, &PlayerCard::tick);
        }
        fillOwn(item, running);
    }

    bool tappable() const { return tappable_; }
    std::int32_t remaining() const { return remaining_; }
    bool counting() const {
        return App::timer().has(osvan::core::handlers::CallbackKey::of(this, &PlayerCard::tick));
    }

    void remove() override {
        stopCountdown();
        Layout::remove();
    }

  protected:
    virtual void clearTexts() = 0;
    virtual void drawFrame(const AuctionGoods& goods) = 0;
    virtual void fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool running) = 0;
    // At the end of the countdown.
    virtual void onEnded() {}

    bool tappable_ = false;

  public:
    void stopCountdown() {
        remaining_ = 0;
        App::timer().clearTimer(this, &PlayerCard::tick);
    }

  private:
    void tick() {
        --remaining_;
        if (remaining_ <= 0) {
            stopCountdown();
            if (this->timeTXT) this->timeTXT->setText(kPlayerEnded);
            onEnded();
            return;
        }
        if (this->timeTXT) this->timeTXT->setText(fw::utils::Sutil::turnTimeToStr(remaining_));
    }

    std::int32_t remaining_ = 0;
};

}  // namespace me::view::panel::auction::card
