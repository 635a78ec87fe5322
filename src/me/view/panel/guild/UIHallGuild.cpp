/*
 * Drives the guild hall: guild details, member and journal tabs, officer controls and the
 * declaration editor. fillPanel stores the records and draws them; a tab whose data is not loaded
 * raises a request callback instead, and a later call with the data fills it. Taps go through
 * onTap to act, where ask decides between silence, a message and a question, and raise sends the
 * callback once the action may proceed. The viewer's role is worked out from the stored guild and
 * member on each use, so those must be set before any control is drawn.
 */
#include "me/view/panel/guild/UIHallGuild.h"

#include <chrono>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/events/guild/EventHallGuild.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventHallGuild;
using me::controller::command::guild::GuildApply;
using me::model::proxy::RemainderIdConst;
namespace alert = me::view::panel::alert::useAlert;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Added before dividing into days, so that the date changes at midnight in UTC+8 whatever zone the
// device is in.
constexpr double kServerZoneSeconds = 8 * 3600;

// Layout children may be absent, so every visibility change in this panel goes through this null
// check.
void showIf(const std::shared_ptr<osvan::core::components::Component>& c, bool shown) {
    if (c) c->setVisible(shown);
}

}  // namespace

std::shared_ptr<UIHallGuild> UIHallGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIHallGuild>();
    return instance;
}

// Turns epoch seconds into a date without zero padding. For 57600 the sum is 86400, which is day 1
// and gives "1970/1/2"; one second less still gives "1970/1/1". Floor rather than truncation keeps
// times before the epoch on the right day, and a value that is not finite counts as day 0.
std::string UIHallGuild::serverDate(double seconds) {
    using namespace std::chrono;
    const double shifted = std::isfinite(seconds) ? std::floor((seconds + kServerZoneSeconds) / 86400) : 0;
    const std::chrono::year_month_day d{sys_days{days{Value(shifted).toInt()}}};
    return std::to_string(static_cast<int>(d.year())) + "/" +
           std::to_string(static_cast<unsigned>(d.month())) + "/" +
           std::to_string(static_cast<unsigned>(d.day()));
}

// The handlers capture this, which holds because the lists are children of the single instance.
// The journal list gets no mouse handler, as its rows do nothing when tapped.
void UIHallGuild::initialize() {
    gonghuidatingUI::initialize();
    if (memberList)
        GuildCell::bind(
            *memberList, [this](Box& cell, int i) { renderMember(cell, i); },
            [this](MouseEvent* e, int i) { onMemberRow(e, i); });
    if (logList) GuildCell::bind(*logList, [this](Box& cell, int i) { renderLog(cell, i); });
    if (tabBtn)
        tabBtn->selectHandler =
            Handler::make([this](const HandlerArgs& a) { selectTab(Handler::arg<int>(a, 0)); });
}

// Without a guild or member record the viewer counts as a plain member, the role with the fewest
// controls. The chairman test comes first, so a chairman also listed as vice still gets the
// chairman's controls.
UIHallGuild::Role UIHallGuild::role() const {
    if (!member_ || !guild_) return Role::Member;
    if (member_->isChairman(guild_->chairman_id)) return Role::Chairman;
    if (member_->isViceChairman(guild_->viceChairmen())) return Role::Vice;
    return Role::Member;
}

void UIHallGuild::registListeners() {
    // Every showing starts from the layout's state: no badge, no editing, the add picture.
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
    if (declareInput) {
        declareInput->setIsHtml(false);
        declareInput->setText("");
        declareInput->setMaxChars(40);
        // Typing stays locked until updateDeclareEditState(true) opens it, and onFocus relies on
        // this to leave the text alone outside edit mode.
        declareInput->setEditable(false);
    }
    showIf(applyCntMc, false);
    showIf(editGuildNameBtn, false);
    showIf(addViceImg, true);
    showIf(removeViceImg, false);
    addEventListener(MouseEvent::CLICK, this, &UIHallGuild::onTap);
    if (declareInput)
        declareInput->addEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UIHallGuild::onFocus);
}

void UIHallGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIHallGuild::onTap);
    if (declareInput)
        declareInput->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this,
                                          &UIHallGuild::onFocus);
}

// The stored fields are replaced even when vo has no guild; only the drawing is skipped then.
// Everything below reads these fields, so they must be assigned first.
void UIHallGuild::fillPanel(const me::model::vo::guild::HallGuildVo& vo) {
    guild_ = vo.guild;
    member_ = vo.member;
    level_ = vo.level;
    members_ = vo.members;
    journal_ = vo.journal;
    if (!guild_) return;
    if (setQuickJoinBtn) setQuickJoinBtn->setSelected(guild_->IsEnbaleQuickIn());
    showIf(rmdGuildMc, guild_->recommended);
    const auto set = [](const std::shared_ptr<osvan::core::components::Label>& l, const std::string& text) {
        if (!l) return;
        l->setIsHtml(false);
        l->setText(text);
    };
    // Amounts are held as doubles and shown as whole numbers rounded down: 12.9 shows as 12.
    const auto number = [](double v) { return std::to_string(Value(std::floor(v)).toInt()); };
    set(guildIDTf, std::to_string(guild_->guildId));
    set(guildNameTf, guild_->name);
    set(guildLvTf, std::to_string(guild_->level));
    set(chairmanNameTf, guild_->chairman_name);
    writeMemberCount();
    set(guildFeeTf, number(guild_->gold));
    set(guildExpTf, number(guild_->experience));
    set(declareInput, guild_->declare);
    updateDeclareEditState(false);
    // updateDeclareEditState(false) has just shown the edit button to everyone, so the role check
    // has to follow it to hide the button again from all but the chairman.
    const bool chairman = role() == Role::Chairman;
    showIf(aimEditBtn, chairman);
    showIf(editGuildNameBtn, chairman);
    showIf(aimEditOverBtn, false);
    if (!chairman && declareInput) declareInput->setEditable(false);
    // After a hide pending_ is -1, so for an officer this asks for the count; a count that is
    // already known is simply drawn again.
    fillApplyState(pending_);
    // Selecting the tab shows the member content; an already selected tab shows it here.
    if (tabBtn && tabBtn->selectedIndex() != 0)
        tabBtn->setSelectedIndex(0);
    else
        fillMemberContent(members_);
}

// With 12 members and a maxnum of "30" this gives "12/30"; before either is loaded it gives "0/-".
void UIHallGuild::writeMemberCount() {
    if (!guildMemberCntTf) return;
    const std::size_t n = members_ ? members_->size() : 0;
    guildMemberCntTf->setText(std::to_string(n) + "/" + (level_ ? level_->maxnum : std::string("-")));
}

void UIHallGuild::updateDeclareEditState(bool editing) {
    showIf(aimEditBtn, !editing);
    showIf(aimEditOverBtn, editing);
    if (declareInput) declareInput->setEditable(editing);
}

// Other indexes are ignored, which matters for the -1 that afterHide selects.
void UIHallGuild::selectTab(int index) {
    if (index == 0)
        fillMemberContent(members_);
    else if (index == 1)
        fillLogContent(journal_);
}

// An optional without a value means the list was not loaded, so it is requested and the display
// stays as it is. An empty list counts as loaded and draws no rows.
void UIHallGuild::fillMemberContent(const std::optional<Members>& members) {
    if (!members) {
        runCallbackWith(E::memberContent_click, Value::array());
        return;
    }
    // Stored before the refill because renderMember reads members_ by index. selectTab passes
    // members_ itself, in which case this assigns the list to itself.
    members_ = members;
    roleControls();
    showIf(memberContentMc, true);
    showIf(logContentMc, false);
    if (memberList) GuildCell::refill(*memberList, members_->size());
    writeMemberCount();
}

// Works like fillMemberContent, but leaves the role controls alone because they are set with the
// member content.
void UIHallGuild::fillLogContent(const std::optional<Journal>& journal) {
    if (!journal) {
        runCallbackWith(E::logContent_click, Value::array());
        return;
    }
    journal_ = journal;
    showIf(logContentMc, true);
    showIf(memberContentMc, false);
    if (logList) GuildCell::refill(*logList, journal_->size());
}

// A count of -1 means unknown: it is stored and a refresh is requested, with the badge left as it
// was until the answer. 0 hides the badge and 5 shows it with "5". For a viewer who is no officer
// the count is not even stored.
void UIHallGuild::fillApplyState(std::int32_t count) {
    if (!officer()) {
        showIf(applyCntMc, false);
        return;
    }
    pending_ = count;
    if (count == -1) {
        runCallbackWith(E::applyState_refresh, Value::array());
        return;
    }
    showIf(applyCntMc, count != 0);
    if (count != 0 && applyCntTf) applyCntTf->setText(std::to_string(count));
}

// Starts from a plain member's controls and then adds to them, so nothing stays visible from an
// earlier role. The chairman loses the quit button and gets dismiss instead; a vice chairman gets
// only fire and approve on top of quit.
void UIHallGuild::roleControls() {
    showIf(quitBtn, true);
    for (const auto& c : {reassignBtn, fireBtn, approveBtn, dismissBtn, viceSettingBtn})
        showIf(c, false);
    showIf(applyCntMc, false);
    switch (role()) {
        case Role::Chairman:
            showIf(quitBtn, false);
            for (const auto& c : {reassignBtn, fireBtn, approveBtn, dismissBtn, viceSettingBtn})
                showIf(c, true);
            break;
        case Role::Vice:
            showIf(fireBtn, true);
            showIf(approveBtn, true);
            break;
        case Role::Member:
            break;
    }
    // The badge was hidden above and comes back only for a known count above zero. Its text is not
    // written here; it is the one fillApplyState left.
    if (officer() && pending_ > 0) showIf(applyCntMc, true);
}

// Every field is reset first, so a cell used before for another member shows nothing of it when
// the index is out of range or the record is null.
void UIHallGuild::renderMember(Box& cell, int index) {
    for (const char* n : {"nameTf", "levelTf", "todayContributeTf", "sumContributeTf"})
        GuildCell::setText(cell, n, "");
    GuildCell::setText(cell, "lastLoginDateTf", "----");
    GuildCell::setShown(cell, "chairmanIcon", false);
    GuildCell::setShown(cell, "viceIcon", false);
    if (!members_ || index < 0 || static_cast<std::size_t>(index) >= members_->size() || !guild_) return;
    const auto& m = (*members_)[static_cast<std::size_t>(index)];
    if (!m) return;
    const std::string name = m->nameText();
    GuildCell::setText(cell, "nameTf", name.empty() ? "无名氏" : name);
    GuildCell::setText(cell, "levelTf", std::to_string(m->level) + "级");
    GuildCell::setText(cell, "todayContributeTf", std::to_string(Value(m->contribute_today).toInt()));
    GuildCell::setText(cell, "sumContributeTf", std::to_string(Value(m->contribute_total).toInt()));
    // Only the chairman sees when members were last on; for others the dashes set above remain.
    if (role() == Role::Chairman) GuildCell::setText(cell, "lastLoginDateTf", serverDate(m->ts));
    GuildCell::setShown(cell, "chairmanIcon", m->isChairman(guild_->chairman_id));
    GuildCell::setShown(cell, "viceIcon", m->isViceChairman(guild_->viceChairmen()));
}

// Both labels are blanked before the checks, so an index past the journal's end leaves an empty
// row.
void UIHallGuild::renderLog(Box& cell, int index) {
    GuildCell::setText(cell, "dateTf", "");
    GuildCell::setText(cell, "contentTf", "");
    if (!journal_ || index < 0 || static_cast<std::size_t>(index) >= journal_->size()) return;
    const auto& entry = (*journal_)[static_cast<std::size_t>(index)];
    if (!entry) return;
    GuildCell::setText(cell, "dateTf", serverDate(entry->ts));
    GuildCell::setText(cell, "contentTf", entry->content());
}

// The list's handler can receive other mouse events too, and only a click may change the
// selection.
void UIHallGuild::onMemberRow(MouseEvent* e, int index) {
    if (e && e->type() == MouseEvent::CLICK) selectMember(index);
}

// An index outside the list clears the selection, so a later action reports that nobody is chosen.
// Any viewer can select a row, but only for the chairman does it also adjust the vice button.
void UIHallGuild::selectMember(int index) {
    if (!members_ || index < 0 || static_cast<std::size_t>(index) >= members_->size() || !guild_) {
        selected_.reset();
        return;
    }
    const auto& m = (*members_)[static_cast<std::size_t>(index)];
    if (role() == Role::Chairman && m) {
        // Enabled again first, because selecting the chairman's own row earlier may have disabled
        // it.
        if (viceSettingBtn) viceSettingBtn->setDisabled(false);
        if (m->isChairman(guild_->chairman_id)) {
            if (viceSettingBtn) viceSettingBtn->setDisabled(true);
        } else {
            const bool vice = m->isViceChairman(guild_->viceChairmen());
            // The picture tells what the button would do to this member: remove for a vice
            // chairman, add for anyone else. ask makes the same distinction when the button is
            // tapped.
            showIf(removeViceImg, vice);
            showIf(addViceImg, !vice);
        }
    }
    selected_ = m;
}

// Drops the selection, lists and count so that the next showing cannot use them and has to be
// given or request new ones. guild_, member_ and level_ stay until fillPanel replaces them.
void UIHallGuild::beforeHide() {
    selected_.reset();
    members_.reset();
    journal_.reset();
    pending_ = -1;
}

// With no tab selected, the next fillPanel sees an index other than 0 and selects the member tab
// anew, which fills it.
void UIHallGuild::afterHide() {
    if (tabBtn) tabBtn->setSelectedIndex(-1);
}

// Nil ids are ruled out before comparing, since otherwise two missing ids would match and a
// stranger's row would pass for the viewer's own.
bool UIHallGuild::isViewer(const me::model::vo::guild::UserGuildModel& m) const {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user && !m.oid.isNil() && !user->openid.isNil() && m.oidText() == user->openid.toString();
}

// Only decides and changes nothing; act carries the result out. An empty Ask means there is
// nothing to show, which act reads differently for Declare than for the other actions.
UIHallGuild::Ask UIHallGuild::ask(Action action) const {
    using K = Ask::Kind;
    const auto named = [this](const char* id) {
        platform::data::ValueArray name;
        // The question is drawn as markup, so a player named "<b>" must go in as "&lt;b&gt;" to
        // appear as typed. Callers have checked selected_ by then; the empty fallback only avoids
        // a null access.
        name.emplace_back(fw::utils::Sutil::escapeHtml(selected_ ? selected_->nameText() : std::string()));
        return GuildApply::text(id, name);
    };
    const auto hours = [](const char* id) {
        platform::data::ValueArray h;
        h.emplace_back(me::model::proxy::ConstGuild::LeaveBufferTimeGuild);
        return GuildApply::text(id, h);
    };
    const bool chairSelected = selected_ && guild_ && selected_->isChairman(guild_->chairman_id);
    switch (action) {
        case Action::Reassign:
        case Action::Fire: {
            const bool reassign = action == Action::Reassign;
            if (!selected_)
                return {K::Toast, GuildApply::text(reassign ? RemainderIdConst::SelectChairmanGuild
                                                            : RemainderIdConst::SelectFireMemberGuild)};
            // The chairman can be neither fired nor appointed again, and viewers cannot pick
            // themselves; such taps end without a message.
            if (chairSelected || isViewer(*selected_)) return {};
            return {K::Query, named(reassign ? RemainderIdConst::ConfirmChairmanGuild
                                             : RemainderIdConst::ConfirmFireMemberGuild)};
        }
        // The role is tested before the selection, so anyone but the chairman gets the same
        // warning whether or not a member is chosen.
        case Action::Vice: {
            if (role() != Role::Chairman) return {K::Warning, kViceChairmanOnly};
            if (!selected_) return {K::Warning, kViceNobody};
            if (!guild_) return {};
            const auto vices = guild_->viceChairmen();
            // Removal is tested before the limit of two. With two vice chairmen, choosing one of
            // them still offers removal, while choosing a third member gives the warning that the
            // posts are full.
            if (selected_->isViceChairman(vices))
                return {K::Query, named(RemainderIdConst::RemoveGuildMemberVicePower)};
            if (chairSelected) return {};
            if (vices.size() >= 2) return {K::Warning, kViceFull};
            return {K::Query, named(RemainderIdConst::SetGuildMemberVicePower)};
        }
        case Action::Dismiss:
            // Until the member list is loaded its size is unknown, so the tap does nothing. With
            // two or more members the toast refuses; with one left the question is asked.
            if (!members_) return {};
            if (members_->size() > 1) return {K::Toast, GuildApply::text(RemainderIdConst::DismissFireGuild)};
            return {K::Query, hours(RemainderIdConst::ConfirmDismissGuild)};
        case Action::Quit:
            return {K::Query, hours(RemainderIdConst::ConfirmQuitGuild)};
        // The declaration needs no question: an empty Ask here means the text passed both checks,
        // and act then sends it at once.
        case Action::Declare: {
            const std::string text = declareInput ? declareInput->text() : std::string();
            if (text.empty()) return {K::Toast, GuildApply::text(RemainderIdConst::DeclareIsEmptyGuild)};
            if (!words_.checkUserNameIsLegal(text)) {
                platform::data::ValueArray blank;
                blank.emplace_back("");
                return {K::Toast, GuildApply::text(RemainderIdConst::DeclareStrInvalidGuild, blank)};
            }
            return {};
        }
    }
    return {};
}

// Apart from Declare, the callbacks carry no arguments, so the chosen member is not part of what
// is sent.
void UIHallGuild::raise(Action action) {
    switch (action) {
        case Action::Reassign:
            return runCallbackWith(E::reassign_click, Value::array());
        case Action::Vice:
            return runCallbackWith(E::viceChairman_click, Value::array());
        case Action::Fire:
            return runCallbackWith(E::fire_click, Value::array());
        case Action::Dismiss:
            return runCallbackWith(E::dismiss_click, Value::array());
        case Action::Quit:
            return runCallbackWith(E::quit_click, Value::array());
        case Action::Declare:
            return runCallbackWith(E::edit_click,
                                   Value::array({declareInput ? declareInput->text() : std::string()}));
    }
}

void UIHallGuild::act(Action action) {
    const Ask a = ask(action);
    switch (a.kind) {
        // For Declare, Nothing means accepted and the text goes out; for every other action it
        // means the tap has no effect.
        case Ask::Kind::Nothing:
            if (action == Action::Declare) raise(action);
            return;
        case Ask::Kind::Toast:
            alert::UIInfoMsgAlert::show(a.text);
            return;
        case Ask::Kind::Warning:
            alert::UIWarnMsgPopup::show(a.text);
            return;
        case Ask::Kind::Query: {
            // The questions are markup: the leaving ones carry a red line, the names go in escaped.
            alert::UIQuerryMsgPopup::showMarkup(a.text, [action](const std::string& button) {
                // The answer arrives later, when the panel may have been hidden and its selection
                // dropped, so it is fetched again and must still be shown. Any button other than
                // ok leaves things as they are.
                auto self = getInstance();
                if (self->isShown() && button == alert::UIQuerryMsgPopup::okBtn) self->raise(action);
            });
            return;
        }
    }
}

void UIHallGuild::tapQuickJoin() {
    // The switch keeps showing the guild's state until the server has switched it.
    const bool on = guild_ && guild_->IsEnbaleQuickIn();
    if (setQuickJoinBtn) setQuickJoinBtn->setSelected(on);
    // Sends the wanted state, the opposite of the current one: a guild with quick join on sends
    // false. Without a guild the wish is true.
    runCallbackWith(E::quickJoinGuild_click, Value::array({!on}));
}

// A null guild keeps the stored one, so the switch goes back to the last known state.
void UIHallGuild::onSetGuildQuickJoinCallBack(
    const std::shared_ptr<me::model::vo::guild::GuildModel>& guild) {
    if (guild) guild_ = guild;
    if (setQuickJoinBtn && guild_) setQuickJoinBtn->setSelected(guild_->IsEnbaleQuickIn());
}

// The text is put back only while editing goes on, so that (true, "abc") restores "abc" for
// another try. With editing false the input keeps its text and is locked again.
void UIHallGuild::onEditBack(bool editing, const std::string& text) {
    if (editing && !text.empty() && declareInput) declareInput->setText(text);
    updateDeclareEditState(editing);
}

void UIHallGuild::onFocus(platform::events::Event&) {
    // In edit mode every focus empties the declaration: the new one is typed from scratch.
    if (declareInput && declareInput->editable()) declareInput->setText("");
}

// The first matching button wins and ends the handling, so one tap raises at most one action.
void UIHallGuild::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) {
        runCallbackWith(E::close_click, Value::array());
        return;
    }
    if (PopupTap::on(*this, e, "approveBtn")) {
        runCallbackWith(E::manaApply_click, Value::array());
        return;
    }
    // These buttons need a check or a question first and therefore go through act; the ones
    // handled outside the table take effect directly.
    static const std::pair<const char*, Action> actions[] = {
        {"reassignBtn", Action::Reassign}, {"viceSettingBtn", Action::Vice},
        {"fireBtn", Action::Fire},         {"dismissBtn", Action::Dismiss},
        {"quitBtn", Action::Quit},         {"aimEditOverBtn", Action::Declare}};
    for (const auto& [name, action] : actions) {
        if (!PopupTap::on(*this, e, name)) continue;
        act(action);
        return;
    }
    if (PopupTap::on(*this, e, "aimEditBtn")) {
        updateDeclareEditState(true);
    } else if (PopupTap::on(*this, e, "setQuickJoinBtn")) {
        tapQuickJoin();
    } else if (PopupTap::on(*this, e, "rmdGuildBtn")) {
        runCallbackWith(E::rmdGuild_click, Value::array());
    } else if (PopupTap::on(*this, e, "editGuildNameBtn")) {
        runCallbackWith(E::editGuildName_click, Value::array());
    }
}

}  // namespace me::view::panel::guild
