/*
 * Relays the activity panel's presses as PanelActiveCommand requests and hands the results back to
 * it. A purchase, gift or exchange is a pair: the request leaves with one constant as its type,
 * and its success returns as a notification with a callback constant as its name. Results matter
 * only to a visible panel, so handleNotification filters them by one check placed after the show,
 * hide and resize cases.
 */
#include "me/view/mediator/active/MdiPanelActive.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPanelActive.h"
#include "me/events/active/EventPanelGameActive.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/active/UIPanelActive.h"

namespace me::view::mediator::active {

using C = me::controller::command::constant::ConstCmdPanelActive;
using E = me::events::active::EventPanelGameActive;
using me::view::panel::active::UIPanelActive;

MdiPanelActive::MdiPanelActive(std::shared_ptr<UIPanelActive> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPanelActive::listNotificationInterests() const {
    // Keep this list in step with handleNotification: a new result needs both an entry here and a
    // branch there.
    return {C::PanelActiveCommand_show,
            C::PanelActiveCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize,
            C::PanelActiveCommand_BuyItem_callBack,
            C::PanelActiveCommand_getRechargeGift_callBack,
            C::PanelActiveCommand_getDailyRechargeRewards_callBack,
            C::PanelActiveCommand_duihuanFYSCallback};
}

void MdiPanelActive::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The left side is the panel's callback name, the right side the request type; several pairs
    // differ in wording, such as tongtong and PanelActiveCommand_zamutong, so neither can be
    // derived from the other.
    static const std::pair<const char*, const char*> requests[] = {
        {E::close, C::PanelActiveCommand_close},
        {E::tongtong, C::PanelActiveCommand_zamutong},
        {E::choujiang, C::PanelActiveCommand_choujiang},
        {E::zhuanpan, C::PanelActiveCommand_zhuanpan},
        {E::egg, C::PanelActiveCommand_egg},
        {E::duanwuLotter, C::PanelActiveCommand_duanwu},
        {E::BuyActiveGiftItem, C::PanelActiveCommand_BuyItem},
        {E::cdk_btn, C::PanelActiveCommand_getCDKRewards},
        {E::getRechargeGift, C::PanelActiveCommand_getRechargeGift},
        {E::getDailyRecharge_Gift, C::PanelActiveCommand_getDailyRechargeRewards},
        {E::getExchangeFYS, C::PanelActiveCommand_duihuanFYS},
    };
    // Returns on the first match, so a press sends one request at most, with its paras untouched.
    for (const auto& [callback, request] : requests)
        if (typeName == callback) return sendNotification(C::PanelActiveCommand, paras, request);
}

void MdiPanelActive::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::PanelActiveCommand_show) {
        // Refills the panel if it is open, otherwise shows it with the fill as its show callback.
        showFilled(panel_);
    } else if (name == C::PanelActiveCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // A hidden panel skips the resize.
        if (panel_->isShown()) panel_->afterShow();
    } else if (!panel_->isShown()) {
        // The order matters: this check must stay below the show case, or a hidden panel could
        // never be opened, and above the result cases, which rely on it instead of testing isShown
        // themselves. A purchase result that arrives after the panel was closed ends here.
        return;
    } else if (name == C::PanelActiveCommand_BuyItem_callBack) {
        // From here on each result has its own panel method, called without the notification's
        // body.
        panel_->onBuyItemSuccedCallBack();
    } else if (name == C::PanelActiveCommand_getRechargeGift_callBack) {
        panel_->onGetRechargeGiftSuccedCallBack();
    } else if (name == C::PanelActiveCommand_getDailyRechargeRewards_callBack) {
        panel_->onGetDailyRechargeGift_SuccedCallBack();
    } else if (name == C::PanelActiveCommand_duihuanFYSCallback) {
        panel_->onDuihuanFYS_SuccedCallBack();
    }
}

}  // namespace me::view::mediator::active
