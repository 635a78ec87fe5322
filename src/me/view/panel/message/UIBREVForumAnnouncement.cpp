/*
 * Fills a scrollable HTML text from the global parameters and turns clicks into a "go to forum" or
 * a close callback. One listener on the whole window serves both buttons, told apart by name in
 * onTap. forumPageFor stands apart from the window's state and can be called without filling the
 * panel.
 */
#include "me/view/panel/message/UIBREVForumAnnouncement.h"

#include <algorithm>
#include <cctype>

#include "me/events/message/EventBREVForumAnnouncement.h"
#include "me/model/proxy/GameProxy.h"

namespace me::view::panel::message {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIBREVForumAnnouncement> UIBREVForumAnnouncement::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBREVForumAnnouncement>();
    return instance;
}

void UIBREVForumAnnouncement::fillPanel() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (panel) panel->scrollTo(0, 0);
    // Without parameters the text is set to empty, so nothing from an earlier fill stays on show.
    if (myText) {
        myText->setIsHtml(true);
        myText->setText(params ? params->BREV_GameAnnouncement_HtmlContent : std::string());
    }
    if (panel) panel->refresh();
}

// Takes an id with exactly one dash: "42-ABC" looks up the channel "abc", while "42" and "4-2-ABC"
// give an empty string.
std::string UIBREVForumAnnouncement::forumPageFor(const std::string& openid) {
    const auto dash = openid.find('-');
    if (dash == std::string::npos || openid.find('-', dash + 1) != std::string::npos) return {};
    std::string channel = openid.substr(dash + 1);
    // The unsigned char parameter is needed because tolower is undefined for negative values other
    // than EOF.
    std::transform(channel.begin(), channel.end(), channel.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return params ? params->forumUrl(channel) : std::string();
}

void UIBREVForumAnnouncement::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBREVForumAnnouncement::onTap);
}

void UIBREVForumAnnouncement::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBREVForumAnnouncement::onTap);
}

void UIBREVForumAnnouncement::onTap(MouseEvent& e) {
    using E = me::events::message::EventBREVForumAnnouncement;
    // Climbs from the innermost object hit, since a click can land on a child of a button.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "okBtn") {
            runCallbackWith(E::goto_btn, Value::array());
            return;
        }
        if (d->name() == "closeButt") {
            runCallbackWith(E::close_btn, Value::array());
            return;
        }
    }
}

}  // namespace me::view::panel::message
