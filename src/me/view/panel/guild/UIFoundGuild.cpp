/*
 * Collects a name and a declaration for a new guild, checks both and passes them on by callback.
 * registListeners empties the inputs, so fillPanel must run after it to put the defaults, the
 * price and the button state in place. A found tap leads through found to refusal, whose message
 * is shown, or else found_click goes out with the name first and the declaration second. Payment
 * and creation are left to whoever handles that callback.
 */
#include "me/view/panel/guild/UIFoundGuild.h"

#include "URI.h"
#include "fw/utils/kvb/CommonReg.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/events/guild/EventFoundGuild.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventFoundGuild;
using me::controller::command::guild::GuildApply;
using me::model::proxy::ConstGuild;
using me::model::proxy::RemainderIdConst;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// The gold frame of the shared currency icon clip.
constexpr int kGoldFrame = 2;
}  // namespace

std::shared_ptr<UIFoundGuild> UIFoundGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFoundGuild>();
    return instance;
}

// Limits are set once because the inputs belong to this single instance; only their text changes
// from one showing to the next.
void UIFoundGuild::initialize() {
    chuangjiangonghuiUI::initialize();
    const std::string noBlank(fw::utils::kvb::CommonReg::NON_SPACE_REG);
    if (guildNameInput) {
        guildNameInput->setMaxChars(ConstGuild::MaxCharsNameInput);
        guildNameInput->setRestrict(noBlank);
    }
    if (declareInput) {
        declareInput->setMaxChars(ConstGuild::MaxCharsDeclareInput);
        declareInput->setRestrict(noBlank);
    }
}

// canPay is decided by the caller; price is only displayed and is not compared with anything here.
void UIFoundGuild::fillPanel(bool canPay, const std::string& defaultName, const std::string& defaultDeclare,
                             std::int32_t price) {
    if (guildNameInput) guildNameInput->setText(defaultName);
    if (declareInput) declareInput->setText(defaultDeclare);
    // Set once per opening: the gold may change later, the button stays as it was.
    if (foundBtn) foundBtn->setDisabled(!canPay);
    if (costClip) costClip->setFrame(kGoldFrame);
    if (priceTf) priceTf->setText(std::to_string(price));
}

void UIFoundGuild::clearName() {
    if (guildNameInput) guildNameInput->setText("");
}

// Stops at the first problem, so with both texts empty only the name's message comes back. The
// method shows nothing itself, which lets it be called without side effects on the panel.
std::string UIFoundGuild::refusal(const std::string& name, const std::string& declare) const {
    platform::data::ValueArray blank;
    blank.emplace_back("");
    if (name.empty()) return GuildApply::text(RemainderIdConst::NameIsEmptyGuild);
    if (!words_.checkUserNameIsLegal(name))
        return GuildApply::text(RemainderIdConst::NameStrInvalidGuild, blank);
    if (declare.empty()) return GuildApply::text(RemainderIdConst::DeclareIsEmptyGuild);
    if (!words_.checkUserNameIsLegal(declare))
        return GuildApply::text(RemainderIdConst::DeclareStrInvalidGuild, blank);
    return "";
}

void UIFoundGuild::found() {
    // found is public, so the button state is tested here as well: a direct call is also ignored
    // while the price is not covered.
    if (!foundBtn || foundBtn->disabled()) return;
    const std::string name = guildNameInput ? guildNameInput->text() : std::string();
    const std::string declare = declareInput ? declareInput->text() : std::string();
    const std::string refused = refusal(name, declare);
    if (!refused.empty()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(refused);
        return;
    }
    // The handler tells the two texts apart by position alone, so their order must not change.
    runCallbackWith(E::found_click, Value::array({name, declare}));
}

void UIFoundGuild::registListeners() {
    // Each show starts from empty inputs until the fill puts the defaults back.
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
    if (guildNameInput) guildNameInput->setText("");
    if (declareInput) declareInput->setText("");
    addEventListener(MouseEvent::CLICK, this, &UIFoundGuild::onTap);
    // Both inputs share onFocus, which tells them apart by the event's current target. An input
    // absent from the layout is skipped.
    for (const auto& input : {guildNameInput, declareInput})
        if (input)
            input->addEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UIFoundGuild::onFocus);
}

// Undoes each registration made in registListeners with the same event and method.
void UIFoundGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFoundGuild::onTap);
    for (const auto& input : {guildNameInput, declareInput})
        if (input)
            input->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UIFoundGuild::onFocus);
}

void UIFoundGuild::onFocus(platform::events::Event& e) {
    // Every focus starts the text afresh, typed text too.
    const auto* target = e.currentTarget();
    // currentTarget is the object the listener was added to, so comparing it with each input
    // clears the focused one and leaves the other's text alone.
    if (guildNameInput && target == guildNameInput.get()) guildNameInput->setText("");
    if (declareInput && target == declareInput.get()) declareInput->setText("");
}

void UIFoundGuild::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(E::close_click, Value::array());
    else if (PopupTap::on(*this, e, "foundBtn"))
        found();
}

}  // namespace me::view::panel::guild
