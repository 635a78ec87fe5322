/*
 * Runs the limit shop as a loop between a countdown and a request. fillPanel works out the seconds
 * left from the player's last renewal time; while some are left it starts a one-second tick and
 * draws the offer, otherwise it calls askRenewal. The tick reaching zero asks as well, and a reply
 * with a new time is stored on the player before fillPanel starts the next round. Hiding the
 * window stops the tick.
 */
#include "me/view/panel/giftshop/UILimitShopWindown.h"

#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"

namespace me::view::panel::giftshop {

using me::model::proxy::UserProxy;
using platform::data::Value;

namespace {
constexpr std::int64_t kHour = 3600, kDay = 86400;
constexpr std::int64_t kZone = me::model::vo::signin::ServerDate::kZoneSeconds;
constexpr double kTickMs = 1000;

// The % operator keeps the sign of its left operand, so a negative remainder is lifted into
// 0..b-1: floorMod(-1, 86400) is 86399.
std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t m = a % b;
    return m < 0 ? m + b : m;
}
}  // namespace

std::shared_ptr<UILimitShopWindown> UILimitShopWindown::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILimitShopWindown>();
    return instance;
}

// The timer's jobs are bound to this object and must not outlive it.
UILimitShopWindown::~UILimitShopWindown() {
    App::clearJobsOf(this);
}

void UILimitShopWindown::initialize() {
    ShopItemList::initialize();
    if (titleTxt) titleTxt->setText("限时商店");
}

std::int64_t UILimitShopWindown::nextRenewal(std::int64_t last) {
    // The zone is added only to find how far into the local day the renewal fell. Subtracting that
    // from the unshifted time gives local midnight as an epoch second, so hours can be added
    // directly: a renewal at 08:00 local leads to 14:00, one at 14:00 to 20:00, and one at 20:00
    // to 08:00 the next day.
    const std::int64_t intoDay = floorMod(last + kZone, kDay);
    const std::int64_t dayStart = last - intoDay;
    const std::int64_t hour = intoDay / kHour;
    if (hour >= 7 && hour <= 12) return dayStart + 14 * kHour;
    if (hour >= 13 && hour <= 18) return dayStart + 20 * kHour;
    return dayStart + kDay + 8 * kHour;
}

const Value& UILimitShopWindown::purchases() const {
    static const Value none = Value::object();
    const auto& user = UserProxy::getInstance().user();
    return user ? user->limitPayDic : none;
}

const char* UILimitShopWindown::buyType() const {
    return me::view::panel::dialogs::UIRecharPayItemAlert::LimitShop;
}

// Asks the timer itself instead of keeping a flag, so the answer cannot drift from the real job.
bool UILimitShopWindown::counting() const {
    return App::timer().has(osvan::core::handlers::CallbackKey::of(this, &UILimitShopWindown::tick));
}

void UILimitShopWindown::fillPanel() {
    if (giftPayText) giftPayText->setVisible(false);
    const auto& user = UserProxy::getInstance().user();
    if (!user) return;
    const auto now = user->nowServerSeconds();
    const std::int64_t left = nextRenewal(user->lastLimitRefreshTime) - now;
    // Clamped before narrowing, since a difference outside 32 bits could otherwise change sign and
    // turn a due renewal into a long wait.
    leftTime_ =
        static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(left, INT32_MAX), INT32_MIN));
    // When the renewal is due, neither the countdown nor the list is touched here; onRenewal comes
    // back to this method once a new time is stored.
    if (leftTime_ <= 0) {
        askRenewal();
        return;
    }
    App::timer().doLoop(kTickMs, this, &UILimitShopWindown::tick);
    showLeft();
    std::vector<std::string> ids;
    if (user->limitShopCache.isArray())
        for (const auto& id : user->limitShopCache.asArray())
            ids.push_back(id.toString());
    redraw(itemsOf(ids, "7"));
}

void UILimitShopWindown::tick() {
    --leftTime_;
    if (leftTime_ <= 0) {
        App::timer().clearTimer(this, &UILimitShopWindown::tick);
        askRenewal();
    }
    showLeft();
}

void UILimitShopWindown::showLeft() {
    if (tipsText)
        tipsText->setText("下一批商品到达：" + fw::utils::Sutil::turnTimeToChinaStr(std::max(0, leftTime_)));
}

void UILimitShopWindown::askRenewal() {
    // One request at a time; the list stays as it is until the reply.
    App::timer().clearTimer(this, &UILimitShopWindown::tick);
    // Set until one of the two callbacks below clears it, so reopening the window during a request
    // sends no second one.
    if (renewing_) return;
    renewing_ = true;
    std::weak_ptr<UILimitShopWindown> weak = getInstance();
    me::model::proxy::ShopProxy::getInstance().UpdataLimitShop(
        [weak](const Value& reply) {
            if (auto self = weak.lock()) self->onRenewal(reply);
        },
        [weak](const Value&) {
            if (auto self = weak.lock()) self->renewing_ = false;
        });
}

void UILimitShopWindown::onRenewal(const Value& reply) {
    // Cleared first because fillPanel below may find the new time already past and need to ask
    // again.
    renewing_ = false;
    const auto& user = UserProxy::getInstance().user();
    // A reply that finds the window hidden is dropped whole, leaving the stored time and offer as
    // they were.
    if (!user || !isShown()) return;
    // A reply without a renewal time is no renewal either: asking again would bring the same.
    const bool has = reply.isObject() && reply.has("lastLimitRefreshTime");
    const auto time =
        has ? static_cast<std::int32_t>(reply["lastLimitRefreshTime"].toInt()) : user->lastLimitRefreshTime;
    if (time == user->lastLimitRefreshTime) {
        me::view::panel::alert::useAlert::UIInfoTipAlert::show(kSameTime, true);
        hide();
        return;
    }
    user->lastLimitRefreshTime = time;
    // The reply is surely an object here: for anything else, time would have equalled the stored
    // one and returned above. Fields it lacks keep their old values.
    if (reply.has("LimitShopCache")) user->limitShopCache = reply["LimitShopCache"];
    if (reply.has("limitPayDic")) user->limitPayDic = reply["limitPayDic"];
    fillPanel();
}

void UILimitShopWindown::afterHide() {
    App::timer().clearTimer(this, &UILimitShopWindown::tick);
    ShopItemList::afterHide();
}

}  // namespace me::view::panel::giftshop
