#pragma once
// The parts the three shop cards share (their layouts name the same children): the reset and
// common filling, the lock, the placeholder, the element icons and the picture in the holder.
// Every filling starts from the same state, since a list reuses a card for many entries.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/constant/GetClipIndex.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/events/UIEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/events/Event.h"

namespace me::view::panel::mall {

struct ShopCardParts {
    // The currency icon's frame: yuanbao 4, diamonds 0, everything else the gold icon 2.
    static int payFrame(const std::string& payTypeStr) {
        const int frame =
            payTypeStr == "h" ? -1 : me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(payTypeStr);
        return frame < 0 ? 2 : frame;
    }

    // Up to two icons, in order, for the letters that have a frame.
    static void showElements(const std::vector<std::string>& letters,
                             const std::shared_ptr<osvan::core::components::Clip>& first,
                             const std::shared_ptr<osvan::core::components::Clip>& second) {
        std::shared_ptr<osvan::core::components::Clip> icons[] = {first, second};
        std::size_t next = 0;
        for (const auto& letter : letters) {
            if (next == 2) break;
            const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(letter);
            if (frame < 0) continue;
            if (icons[next]) {
                icons[next]->setFrame(frame);
                icons[next]->setVisible(true);
            }
            ++next;
        }
    }

    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        while (from <= text.size()) {
            const auto comma = text.find(',', from);
            out.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        return out;
    }

    // The part of a picture its pixels cover (alpha of a sixteenth or more), in the picture's own
    // units; the whole picture while its pixels are unknown or clear.
    static platform::display::Rectangle drawnPart(osvan::core::components::Image& picture) {
        const double w = picture.width(), h = picture.height();
        const auto& data = picture.bitmapData();
        if (!data || data->width() <= 0 || data->height() <= 0) return {0, 0, w, h};
        const int dw = data->width(), dh = data->height();
        int left = dw, right = -1, top = dh, bottom = -1;
        std::vector<std::uint32_t> row(static_cast<std::size_t>(dw));
        for (int y = 0; y < dh; ++y) {
            data->readRow(0, y, dw, row.data());
            for (int x = 0; x < dw; ++x)
                if ((row[static_cast<std::size_t>(x)] >> 24) >= 16) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
        }
        if (right < 0) return {0, 0, w, h};
        const double kx = w / dw, ky = h / dh;
        return {left * kx, top * ky, (right - left + 1) * kx, (bottom - top + 1) * ky};
    }

    // A picture for the url whose drawn part is scaled, up or down, to fill that share of the box's
    // width or height, centred across and standing on the box's bottom edge.
    static std::shared_ptr<osvan::core::components::Image> bottomPicture(osvan::core::components::Box& box,
                                                                         const std::string& url,
                                                                         double fill) {
        auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(url);
        std::weak_ptr<osvan::core::components::Image> weak = picture;
        auto* holder = &box;
        const auto place = [weak, holder, fill](platform::events::Event&) {
            auto p = weak.lock();
            if (!p) return;
            const auto drawn = drawnPart(*p);
            double s = 1;
            if (drawn.width > 0 && drawn.height > 0)
                s = fill * std::min(holder->width() / drawn.width, holder->height() / drawn.height);
            p->setScaleX(s);
            p->setScaleY(s);
            p->setX((holder->width() - drawn.width * s) / 2 - drawn.x * s);
            p->setY(holder->height() - drawn.bottom() * s);
        };
        picture->addEventListener(osvan::core::events::UIEvent::IMAGE_LOADED, place);
        box.addChild(picture);
        platform::events::Event now(platform::events::Event::COMPLETE);
        place(now);
        return picture;
    }

    // Steps of every filling: enabled, lock and placeholder hidden, price and buy button shown,
    // name, price, currency icon, a fresh picture filling that share of the holder.
    template <class Card>
    static void fillCommon(Card& card, const me::model::vo::map::Model_Gameitem& item, double fill) {
        card.setEnabledCard(true);
        if (card.unknowBox) card.unknowBox->setVisible(false);
        if (card.Vs) card.Vs->setVisible(false);
        if (card.infoBox) card.infoBox->setVisible(true);
        if (card.buyBtn) card.buyBtn->setVisible(true);
        if (card.itemName) card.itemName->setText(item.name);
        if (card.moneyTXT) card.moneyTXT->setText(std::to_string(item.costPrice()));
        if (card.payMc) card.payMc->setFrame(payFrame(item.payTypeStr()));
        card.clearPicture();
        if (card.holder) card.setPicture(bottomPicture(*card.holder, item.picUrl(), fill), item.picUrl());
    }

    template <class Card>
    static void lock(Card& card, const std::string& reason) {
        if (card.Vs) card.Vs->setVisible(true);
        if (card.levelText) card.levelText->setText(reason);
        if (card.buyBtn) card.buyBtn->setVisible(false);
        card.setEnabledCard(false);
    }

    template <class Card>
    static void placeholder(Card& card, const std::string& text) {
        card.clearPicture();
        if (card.itemName) card.itemName->setText(text);
        card.setEnabledCard(false);
        if (card.unknowBox) card.unknowBox->setVisible(true);
        if (card.infoBox) card.infoBox->setVisible(false);
        if (card.Vs) card.Vs->setVisible(false);
    }
};

// What a card keeps of its entry and picture, and the enabled state the windows read.
class ShopCardState {
  public:
    const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item() const { return item_; }
    bool enabledCard() const { return enabled_; }
    void setEnabledCard(bool v) { enabled_ = v; }

    void setPicture(std::shared_ptr<osvan::core::components::Image> picture, std::string url) {
        picture_ = std::move(picture);
        url_ = std::move(url);
    }
    const std::shared_ptr<osvan::core::components::Image>& picture() const { return picture_; }

  protected:
    // Cancels the pending load of the card's picture, freeing its bitmap when asked.
    void dropPicture(bool disposeBitmap) {
        if (!picture_) return;
        if (disposeBitmap) picture_->dispose();
        App::mloader().tryToCloseLoad(url_);
        if (picture_->parent()) picture_->parent()->removeChild(picture_.get());
        picture_.reset();
        url_.clear();
    }

    std::shared_ptr<me::model::vo::map::Model_Gameitem> item_;
    bool enabled_ = false;

  private:
    std::shared_ptr<osvan::core::components::Image> picture_;
    std::string url_;
};

}  // namespace me::view::panel::mall
