/*
 * Downloads the privacy policy or the user agreement as text and shows it in one shared,
 * scrollable dialog. show opens the dialog without waiting for the download, and textArrived fills
 * it in later. Since openings share the dialog, a counter ties each download to the opening that
 * asked for it.
 */
#include "me/view/panel/login/UIGamePolicyViewAlert.h"

#include "App.h"
#include "URI.h"
#include "me/natx/NATX_Any.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Random.h"

namespace me::view::panel::login {

using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

std::shared_ptr<UIGamePolicyViewAlert> UIGamePolicyViewAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGamePolicyViewAlert>();
    return instance;
}

// Channels with their own folder are named here and the rest use "mirb/". For "tallu" and the
// agreement the result is the policy address followed by "mirbtallu/User_agreement.txt". Any view
// type other than kAgreement gives the privacy policy.
std::string UIGamePolicyViewAlert::textAddress(const std::string& channel, const std::string& viewType) {
    std::string folder = "mirb/";
    if (channel == "kestrinoversea")
        folder = "mirbkestrinoversea/";
    else if (channel == "tallu")
        folder = "mirbtallu/";
    return URI::policyUrl() + folder + (viewType == kAgreement ? "User_agreement.txt" : "Privacy_policy.txt");
}

std::shared_ptr<UIGamePolicyViewAlert> UIGamePolicyViewAlert::show(
    const std::string& viewType, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // Cleared first, or the previous document would stay under the new title until the download
    // ends, or for good if it fails.
    if (p->contentLabel) p->contentLabel->setText(std::string());
    const bool agreement = viewType == kAgreement;
    if (p->yinsiImg) p->yinsiImg->setVisible(!agreement);
    if (p->yonghuxieyiImg) p->yonghuxieyiImg->setVisible(agreement);
    // The random query makes the address differ between openings, so a copy cached under an
    // earlier address is not picked up.
    const std::string address = textAddress(me::natx::NATX_Any::sdkPfName, viewType) + "?" +
                                platform::data::Value(platform::runtime::Random::global().next()).toString();
    App::log().info("UIGamePolicyViewAlert", address + " 开始下载");
    // Counted before loading starts, so even an immediate answer carries the current number.
    const std::uint64_t opening = ++p->openings_;
    std::weak_ptr<UIGamePolicyViewAlert> weak = p;
    App::commonLoader().loadTXT(address, Handler::make([weak, opening](const HandlerArgs& a) {
                                    const auto content =
                                        Handler::arg<osvan::core::managers::ResContent>(a, 0);
                                    auto viewer = weak.lock();
                                    if (viewer && !content.empty() && content.value().isString())
                                        viewer->textArrived(opening, content.value().asString());
                                }),
                                nullptr, nullptr, false);
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

// Drops text from an earlier opening: if the policy was opened as number 1 and the agreement as
// number 2, a late policy text arrives with 1 while openings_ is 2 and is ignored. Empty text is
// dropped too.
void UIGamePolicyViewAlert::textArrived(std::uint64_t opening, const std::string& text) {
    if (opening != openings_ || text.empty()) return;
    App::log().info("UIGamePolicyViewAlert", "文件下载完毕");
    if (contentLabel) contentLabel->setText(text);
    if (contentPanel) {
        // The panel is refreshed after the text has changed and then scrolled to the top, since
        // the shared dialog may still be at the place where the last reader stopped.
        contentPanel->refresh();
        contentPanel->scrollTo(0, 0);
    }
}

void UIGamePolicyViewAlert::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIGamePolicyViewAlert::onClick);
}

void UIGamePolicyViewAlert::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIGamePolicyViewAlert::onClick);
}

// Climbs from the target so that a tap on something inside the close button also closes the
// dialog.
void UIGamePolicyViewAlert::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    for (auto* n = node; n && n != this; n = n->parent())
        if (closeBtn && n == closeBtn.get()) {
            hide();
            return;
        }
}

}  // namespace me::view::panel::login
