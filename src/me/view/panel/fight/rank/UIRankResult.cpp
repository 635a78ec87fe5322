/*
 * Shows a battle result by switching between the win and loss groups and writing the honour with
 * the matching sign. fillPanel and honourText both take the outcome from FightProxy::isWin, so the
 * group and the sign agree.
 */
#include "me/view/panel/fight/rank/UIRankResult.h"

#include <cmath>

#include "me/events/fight/EventRankResult.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/data/Value.h"

namespace me::view::panel::fight::rank {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIRankResult> UIRankResult::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankResult>();
    return instance;
}

std::string UIRankResult::honourText(const Value& result) {
    const Value& honour = result["honour"];
    const double raw = honour.isNil() ? 0 : honour.toNumber();
    // The fraction and any incoming sign are dropped, and a value that is not finite counts as 0.
    // On a loss both 12.7 and -12 give 12, shown as "-12" without a doubled minus.
    const auto n = std::isfinite(raw) ? platform::data::Value(std::fabs(std::trunc(raw))).toInt() : 0LL;
    // Zero is tested after truncation, so a loss with 0.4 reads "0" and not "-0".
    if (me::model::proxy::FightProxy::isWin(result["result"]) || n == 0) return std::to_string(n);
    return "-" + std::to_string(n);
}

void UIRankResult::fillPanel(const Value& result) {
    const bool win = me::model::proxy::FightProxy::isWin(result["result"]);
    // Both groups are set on each fill, because the single shared panel still carries the previous
    // result.
    if (winBox) winBox->setVisible(win);
    if (loseBox) loseBox->setVisible(!win);
    if (txtHonour) txtHonour->setText(honourText(result));
}

void UIRankResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankResult::onTap);
}

void UIRankResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankResult::onTap);
}

void UIRankResult::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::fight::EventRankResult::returnBtn, Value::array());
}

}  // namespace me::view::panel::fight::rank
