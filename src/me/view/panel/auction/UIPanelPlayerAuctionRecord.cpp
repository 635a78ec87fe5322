/*
 * Shows the player's bids on one listing as rows of date, price and result. show stores the rows
 * and starts the list, whose render handler then reads rows_ by index, so rows_ must be set first.
 * There is one shared popup, and a second show replaces the rows of the first. Dates are computed
 * from seconds plus a fixed zone offset, without the device's time zone.
 */
#include "me/view/panel/auction/UIPanelPlayerAuctionRecord.h"

#include <cmath>
#include <cstdio>

#include "me/model/proxy/AuctionProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::auction {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Civil date of a day count since 1970-01-01.
void civil(std::int64_t days, std::int64_t& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 1 March of year 0, so the leap day ends the year. For day 0 of 1970 this
    // gives era 4, year 369 of the era and day 306, which comes out as 1 January 1970.
    days += 719468;
    // Rounds down for negative days too, which keeps doe from 0 to 146096 and its unsigned cast
    // valid.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Months count from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year; hence the 1 added to y.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

// A missing child, or one that is not a Label, is skipped; the cell itself must not be null.
void setText(const std::shared_ptr<Box>& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName(name))) l->setText(text);
}

}  // namespace

std::string UIPanelPlayerAuctionRecord::dateOf(const Value& ts) {
    const double raw =
        ts.isString() ? static_cast<double>(me::model::vo::ConfigText::toInt(ts)) : ts.toNumber();
    // A time that is not a finite number gives an empty date.
    if (!std::isfinite(raw)) return {};
    const auto t = Value(std::floor(raw)).toInt() + me::model::proxy::AuctionProxy::kZoneSeconds;
    // Rounds down as well: t = -1 gives day -1 and second 86399, that is 23:59 of the day before.
    const std::int64_t day = (t >= 0 ? t : t - 86399) / 86400;
    const std::int64_t sec = t - day * 86400;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    civil(day, y, m, d);
    char buf[48];
    // Only hours and minutes are padded: a shifted time of 90060 gives "1970.1.2 01:01".
    std::snprintf(buf, sizeof buf, "%lld.%u.%u %02d:%02d", static_cast<long long>(y), m, d,
                  static_cast<int>(sec / 3600), static_cast<int>(sec % 3600 / 60));
    return buf;
}

std::shared_ptr<UIPanelPlayerAuctionRecord> UIPanelPlayerAuctionRecord::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelPlayerAuctionRecord>();
    return instance;
}

std::shared_ptr<UIPanelPlayerAuctionRecord> UIPanelPlayerAuctionRecord::show(
    const Value& rows, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto self = getInstance();
    // Anything but an array becomes an empty one, so asArray and the index test can rely on it.
    self->rows_ = rows.isArray() ? rows : Value::array();
    if (self->recordList) {
        self->recordList->stopTween();
        self->recordList->deleteAllItem();
        self->recordList->startOver(self->rows_.asArray());
    }
    // Qualified to reach the base's show, since the plain name would find this class's static one.
    self->bidHistoryUI::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(),
                             modal);
    return self;
}

void UIPanelPlayerAuctionRecord::initialize() {
    bidHistoryUI::initialize();
    if (recordList)
        recordList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            if (i < 0 || static_cast<std::size_t>(i) >= rows_.size()) return;
            const Value& row = rows_[static_cast<std::size_t>(i)];
            setText(cell, "dateTf", dateOf(row.get("ts")));
            setText(cell, "priceTf", std::to_string(row.get("price").toInt()) + "元宝");
            const Value result = row.get("result");
            setText(cell, "resultTf", result.isString() ? result.asString() : std::string());
        });
}

void UIPanelPlayerAuctionRecord::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuctionRecord::onTap);
}

void UIPanelPlayerAuctionRecord::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuctionRecord::onTap);
}

void UIPanelPlayerAuctionRecord::onTap(MouseEvent& e) {
    // Closes itself directly, without sending an event.
    if (sneakFight::SneakTaps::tappedName(e, this, {"closeBtn"}) == "closeBtn") hide();
}

}  // namespace me::view::panel::auction
