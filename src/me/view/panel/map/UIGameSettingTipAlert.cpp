/*
 * Chooses the contact texts of the about window from the suffix of the user's openid. The choice
 * is made while the window initializes, after the layout has built its labels, and a text that is
 * not chosen leaves its label untouched.
 */
#include "me/view/panel/map/UIGameSettingTipAlert.h"

#include <algorithm>
#include <cctype>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::map {

using platform::events::MouseEvent;

std::shared_ptr<UIGameSettingTipAlert> UIGameSettingTipAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGameSettingTipAlert>();
    return instance;
}

// The id must hold exactly one dash, and case is ignored after it: "12-Any" gives the suffix
// "any", which replaces the group text alone, while "fenwick" replaces both. An id with no dash,
// with two dashes or with an unlisted suffix replaces nothing.
UIGameSettingTipAlert::Texts UIGameSettingTipAlert::textsOf(const std::string& openid) {
    const auto dash = openid.find('-');
    if (dash == std::string::npos || openid.find('-', dash + 1) != std::string::npos) return {};
    std::string suffix = openid.substr(dash + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (suffix == "fenwick") return {"芬维没有", "芬维没有"};
    for (const char* s : {"any", "official", "brev", "melvo", "ambrik", "vkt", "zephyx", "tallu"})
        if (suffix == s) return {std::nullopt, "没有"};
    return {};
}

void UIGameSettingTipAlert::initialize() {
    shezhiguanyuUI::initialize();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the id is an empty string, which has no dash, so both labels keep their
    // layout text.
    const Texts t = textsOf(user ? user->openid.toString() : std::string());
    if (t.numbers && lbl_Kixs) lbl_Kixs->setText(*t.numbers);
    if (t.group && lbl_KixGroup) lbl_KixGroup->setText(*t.group);
}

void UIGameSettingTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGameSettingTipAlert::onTap);
}

void UIGameSettingTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGameSettingTipAlert::onTap);
}

void UIGameSettingTipAlert::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "aboutOkBtn")) hide();
}

}  // namespace me::view::panel::map
