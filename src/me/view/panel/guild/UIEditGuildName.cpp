/*
 * Takes a new guild name from the input, checks it and passes it on by callback. Showing the panel
 * loads the banned words and empties the input, so fillPanel has to come after that or its text is
 * lost. An ok tap runs confirm, which asks refusal for a message and either shows it or raises
 * ok_click with the name. The guild record itself is not touched here.
 */
#include "me/view/panel/guild/UIEditGuildName.h"

#include "URI.h"
#include "fw/utils/kvb/CommonReg.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/events/guild/EventEditGuildName.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventEditGuildName;
using me::controller::command::guild::GuildApply;
using me::model::proxy::RemainderIdConst;
using platform::data::Value;
using platform::events::MouseEvent;

// The function-local static is created on the first call and shared by all callers, so the input
// and word list carry over between showings until registListeners resets them.
std::shared_ptr<UIEditGuildName> UIEditGuildName::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIEditGuildName>();
    return instance;
}

void UIEditGuildName::initialize() {
    gonghuigaimingUI::initialize();
    if (guildNameInput) {
        guildNameInput->setMaxChars(me::model::proxy::ConstGuild::MaxCharsNameInput);
        guildNameInput->setRestrict(std::string(fw::utils::kvb::CommonReg::NON_SPACE_REG));
    }
}

void UIEditGuildName::fillPanel(const std::string& name) {
    if (guildNameInput) guildNameInput->setText(name);
}

void UIEditGuildName::clearName() {
    if (guildNameInput) guildNameInput->setText("");
}

// Text equal to kPlaceholder counts as no name at all, so it gets the empty-name message. The
// emptiness test comes first, so the word check sees only real input.
std::string UIEditGuildName::refusal(const std::string& name) const {
    if (name.empty() || name == kPlaceholder) return GuildApply::text(RemainderIdConst::NameIsEmptyGuild);
    if (!words_.checkUserNameIsLegal(name)) {
        platform::data::ValueArray blank;
        blank.emplace_back("");
        return GuildApply::text(RemainderIdConst::NameStrInvalidGuild, blank);
    }
    return "";
}

void UIEditGuildName::confirm() {
    // The text is read once, so the name that was checked is the name that is sent. A missing
    // input reads as empty and is refused.
    const std::string name = guildNameInput ? guildNameInput->text() : std::string();
    const std::string refused = refusal(name);
    if (!refused.empty()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(refused);
        return;
    }
    runCallbackWith(E::ok_click, Value::array({name}));
}

void UIEditGuildName::registListeners() {
    // Each show starts empty until the fill puts the placeholder in.
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
    clearName();
    addEventListener(MouseEvent::CLICK, this, &UIEditGuildName::onTap);
    if (guildNameInput)
        guildNameInput->addEventListener(platform::events::FocusEvent::FOCUS_IN, this,
                                         &UIEditGuildName::onFocus);
}

// Mirrors registListeners pair by pair; a listener added there has to be removed here too, or it
// would outlast the showing.
void UIEditGuildName::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIEditGuildName::onTap);
    if (guildNameInput)
        guildNameInput->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this,
                                            &UIEditGuildName::onFocus);
}

void UIEditGuildName::onFocus(platform::events::Event&) {
    // Every focus empties the name, the placeholder or what was typed.
    clearName();
}

void UIEditGuildName::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "cancelBtn"))
        runCallbackWith(E::close_click, Value::array());
    else if (PopupTap::on(*this, e, "okBtn"))
        confirm();
}

}  // namespace me::view::panel::guild
