/*
 * Runs the homeland name dialog from opening to the server's answer. Opening stores the mode and
 * the completion in the shared instance, then fills the texts and proposes a name; edits are
 * checked as they happen. OK checks again, settles whether the change costs diamonds and sends the
 * name, and the reply handler alone updates the player, calls the completion and closes the
 * dialog.
 */
#include "me/view/panel/Home/UIPanelHomeName.h"

#include "App.h"
#include "URI.h"
#include "fw/utils/PlayerName.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/login/RandomUserName.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Random.h"

namespace me::view::panel::Home {

using me::model::proxy::UserProxy;
using platform::data::Value;

std::shared_ptr<UIPanelHomeName> UIPanelHomeName::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHomeName>();
    return instance;
}

std::shared_ptr<UIPanelHomeName> UIPanelHomeName::show(const std::string& mode, std::function<void()> onDone,
                                                       bool modal) {
    const auto dialog = getInstance();
    dialog->mode_ = mode;
    // The instance is shared by all callers, so this also drops the completion of an earlier
    // opening when none is given.
    dialog->onDone_ = std::move(onDone);
    dialog->showCallback = [] { getInstance()->fillPanel(); };
    dialog->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), modal);
    return dialog;
}

void UIPanelHomeName::fillPanel() {
    const std::string address = URI::assetsUrl() + fw::utils::WarnningWords::kFile;
    App::log().info(this, address + " 开始下载");
    words_.load(address);
    if (warningTXT) warningTXT->setVisible(false);
    // The mode only picks the title and whether testLabel shows; the price is decided in pressOk
    // from the player's own state.
    const bool rename = mode_ == ChangeName;
    if (HomeChangeName) HomeChangeName->setText(rename ? "家园更名" : "家园注册");
    if (testLabel) testLabel->setVisible(rename);
    // Replaces whatever the shared input still holds from an earlier opening.
    SetHomeName();
}

void UIPanelHomeName::SetHomeName() {
    if (HomeNameInput)
        HomeNameInput->setText(
            me::view::panel::login::RandomUserName::draw(platform::runtime::Random::global()).name);
}

void UIPanelHomeName::setErrorHomeName() {
    showWarning(kTaken);
}

std::string UIPanelHomeName::checkUserNameIsLegal(const std::string& name) const {
    // Uses the registration screen's check with this dialog's own word list, so both screens
    // refuse names by the same rules.
    return me::view::panel::login::UIGameRegisterNewUser::nameProblem(name, words_);
}

void UIPanelHomeName::showWarning(const std::string& text) {
    if (!warningTXT) return;
    warningTXT->setText(text);
    warningTXT->setVisible(true);
}

void UIPanelHomeName::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIPanelHomeName::onTap);
    if (HomeNameInput)
        HomeNameInput->addEventListener(platform::events::Event::CHANGE, this,
                                        &UIPanelHomeName::onNameChange);
}

void UIPanelHomeName::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIPanelHomeName::onTap);
    if (HomeNameInput)
        HomeNameInput->removeEventListener(platform::events::Event::CHANGE, this,
                                           &UIPanelHomeName::onNameChange);
}

void UIPanelHomeName::onNameChange(platform::events::Event&) {
    // Hidden first, because a name without a problem brings no new text to replace the old
    // warning.
    if (warningTXT) warningTXT->setVisible(false);
    const std::string problem = checkUserNameIsLegal(HomeNameInput ? HomeNameInput->text() : std::string());
    if (!problem.empty()) showWarning(problem);
}

void UIPanelHomeName::onTap(platform::events::Event& e) {
    // Climbs from the clicked object towards the dialog, so a click on something inside a button
    // counts as a click on that button.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "okBtn") return pressOk();
        if (d->name() == "cancelBtn") return hide();
    }
}

void UIPanelHomeName::pressOk() {
    const std::string typed = HomeNameInput ? HomeNameInput->text() : std::string();
    // Checked again because a warning from onNameChange does not block the OK button, and a
    // proposed name may not have been checked yet.
    const std::string problem = checkUserNameIsLegal(typed);
    if (!problem.empty()) return showWarning(problem);
    if (warningTXT) warningTXT->setVisible(false);
    const auto& user = UserProxy::getInstance().user();
    const bool rename = user->is_homeRegistered;
    // Exactly 100 diamonds are enough; with 99 the alert appears and nothing is sent.
    if (rename && user->cash() < kRenameCash) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoCash);
        return;
    }
    // Direction controls would show the name reversed to other players.
    const std::string name = fw::utils::PlayerName::stripDirectionControls(typed);
    // The reply handler holds the dialog weakly, so a pending request does not keep it alive. It
    // has its own copies of the name and the rename flag, so the reply stores what was sent even
    // if the input has changed since.
    const std::weak_ptr<UIPanelHomeName> weak = getInstance();
    me::model::proxy::HomeProxy::getInstance().ChangeHomeName(
        name, [weak, name, rename](const Value& result) {
            const auto self = weak.lock();
            if (!self) return;
            const std::string answer = result.isString() ? result.asString() : std::string();
            if (answer == "false") return self->setErrorHomeName();
            // Any other answer, including one that is not a string and was turned into empty text,
            // changes nothing and leaves the dialog open.
            if (answer != "succeed") return;
            const auto& player = UserProxy::getInstance().user();
            player->is_homeRegistered = true;
            player->homeLandName = name;
            // Relies on the flag captured before sending: is_homeRegistered has just become true,
            // so reading it here would charge a first registration as well.
            if (rename) UserProxy::getInstance().changeUserInfo("c", -kRenameCash);
            // Runs from a local copy, because a completion that calls show again would replace
            // onDone_ while it is still executing.
            const auto done = self->onDone_;
            if (done) done();
            self->hide();
        });
}

}  // namespace me::view::panel::Home
