/*
 * Collects an id and a code from two inputs and sends them as a reward claim. fillPanel puts the
 * hints back and sets the claim button from the player's record, onFocus clears a hint on entry,
 * and onTap leads to claim, which checks that the activity is open before it sends anything.
 * fillPanel should run for each showing, since the single instance otherwise keeps the text typed
 * earlier.
 */
#include "me/view/panel/huodong/UIPanelOldPlayerReturnAction.h"

#include "me/events/huodong/EventOldPlayerReturnAction.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventOldPlayerReturnAction;
using platform::data::Value;
using platform::events::FocusEvent;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelOldPlayerReturnAction> UIPanelOldPlayerReturnAction::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelOldPlayerReturnAction>();
    return instance;
}

void UIPanelOldPlayerReturnAction::fillPanel() {
    if (inputTXT_ID) inputTXT_ID->setText(kIdHint);
    if (inputTXT_psd) {
        // Masking is turned off so that the hint can be read; onFocus turns it on again once the
        // hint is cleared.
        inputTXT_psd->setAsPassword(false);
        inputTXT_psd->setText(kCodeHint);
    }
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Only a loaded user whose reward is marked 1 disables the button; with no user it stays
    // enabled.
    if (canGetBtn) canGetBtn->setDisabled(user && user->returnreward == 1);
}

// The switch is read at the moment of the claim, so an activity closed while the panel is open
// gives the notice and sends no event. An input absent from the layout is sent as an empty string.
void UIPanelOldPlayerReturnAction::claim() {
    if (!me::model::proxy::GameProxy::getInstance().params().IsOpen_OldPlayerGetReturnreward_Active()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kClosed);
        return;
    }
    runCallbackWith(E::getReward, Value::array({Value(inputTXT_ID ? inputTXT_ID->text() : std::string()),
                                                Value(inputTXT_psd ? inputTXT_psd->text() : std::string())}));
}

void UIPanelOldPlayerReturnAction::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelOldPlayerReturnAction::onTap);
    // Focus is listened for on each input itself, which is why onFocus can tell them apart by
    // currentTarget.
    for (auto* input : {inputTXT_ID.get(), inputTXT_psd.get()})
        if (input)
            input->addEventListener(FocusEvent::FOCUS_IN, this, &UIPanelOldPlayerReturnAction::onFocus);
}

void UIPanelOldPlayerReturnAction::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelOldPlayerReturnAction::onTap);
    for (auto* input : {inputTXT_ID.get(), inputTXT_psd.get()})
        if (input)
            input->removeEventListener(FocusEvent::FOCUS_IN, this, &UIPanelOldPlayerReturnAction::onFocus);
}

void UIPanelOldPlayerReturnAction::onFocus(platform::events::Event& e) {
    // Only the hint goes: a typed id or code stays when the player comes back to it.
    if (inputTXT_ID && e.currentTarget() == inputTXT_ID.get() && inputTXT_ID->text() == kIdHint)
        inputTXT_ID->setText("");
    // Masking starts only when the hint is removed. On a later focus the text no longer equals the
    // hint, so the typed code and its masking are left as they are.
    if (inputTXT_psd && e.currentTarget() == inputTXT_psd.get() && inputTXT_psd->text() == kCodeHint) {
        inputTXT_psd->setText("");
        inputTXT_psd->setAsPassword(true);
    }
}

// The disabled test matters because claim itself does not look at the button, so a reward already
// taken is stopped here.
void UIPanelOldPlayerReturnAction::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "returnCloseBtn"))
        runCallbackWith(E::close, Value::array());
    else if (PopupTap::on(*this, e, "canGetBtn") && canGetBtn && !canGetBtn->disabled())
        claim();
}

}  // namespace me::view::panel::huodong
