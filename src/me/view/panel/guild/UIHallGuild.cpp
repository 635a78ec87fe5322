#include "me/view/panel/guild/UIHallGuild.h"

#include <chrono>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "me/events/guild/EventHallGuild.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventHallGuild;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kServerZoneSeconds = 8 * 3600;

void showIf(const std::shared_ptr<osvan::core::components::Component>& c, bool shown) {
    if (c) c->setVisible(shown);
}

}  // namespace

std::shared_ptr<UIHallGuild> UIHallGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIHallGuild>();
    return instance;
}

std::string UIHallGuild::serverDate(double seconds) {
    using namespace std::chrono;
    const double shifted = std::isfinite(seconds) ? std::floor((seconds + kServerZoneSeconds) / 86400) : 0;
    const std::chrono::year_month_day d{sys_days{days{static_cast<long long>(shifted)}}};
    return std::to_string(static_cast<int>(d.year())) + "/" +
           std::to_string(static_cast<unsigned>(d.month())) + "/" +
           std::to_string(static_cast<unsigned>(d.day()));
}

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
        declareInput->setEditable(false);
    }
    showIf(applyCntMc, false);
    showIf(editGuildNameBtn, false);
    showIf(addViceImg, true);
    showIf(removeViceImg, false);
    addEventListener(MouseEvent::CLICK, this, &UIHallGuild::onTap);
}

void UIHallGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIHallGuild::onTap);
}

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
    const auto number = [](double v) { return std::to_string(static_cast<long long>(std::floor(v))); };
    set(guildIDTf, std::to_string(guild_->guildId));
    set(guildNameTf, guild_->name);
    set(guildLvTf, std::to_string(guild_->level));
    set(chairmanNameTf, guild_->chairman_name);
    writeMemberCount();
    set(guildFeeTf, number(guild_->gold));
    set(guildExpTf, number(guild_->experience));
    set(declareInput, guild_->declare);
    updateDeclareEditState(false);
    const bool chairman = role() == Role::Chairman;
    showIf(aimEditBtn, chairman);
    showIf(editGuildNameBtn, chairman);
    showIf(aimEditOverBtn, false);
    if (!chairman && declareInput) declareInput->setEditable(false);
    fillApplyState(pending_);
    // Selecting the tab shows the member content; an already selected tab shows it here.
    if (tabBtn && tabBtn->selectedIndex() != 0)
        tabBtn->setSelectedIndex(0);
    else
        fillMemberContent(members_);
}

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

void UIHallGuild::selectTab(int index) {
    if (index == 0)
        fillMemberContent(members_);
    else if (index == 1)
        fillLogContent(journal_);
}

void UIHallGuild::fillMemberContent(const std::optional<Members>& members) {
    if (!members) {
        runCallbackWith(E::memberContent_click, Value::array());
        return;
    }
    members_ = members;
    roleControls();
    showIf(memberContentMc, true);
    showIf(logContentMc, false);
    if (memberList) GuildCell::refill(*memberList, members_->size());
    writeMemberCount();
}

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
    if (officer() && pending_ > 0) showIf(applyCntMc, true);
}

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
    GuildCell::setText(cell, "todayContributeTf",
                       std::to_string(static_cast<long long>(m->contribute_today)));
    GuildCell::setText(cell, "sumContributeTf", std::to_string(static_cast<long long>(m->contribute_total)));
    if (role() == Role::Chairman) GuildCell::setText(cell, "lastLoginDateTf", serverDate(m->ts));
    GuildCell::setShown(cell, "chairmanIcon", m->isChairman(guild_->chairman_id));
    GuildCell::setShown(cell, "viceIcon", m->isViceChairman(guild_->viceChairmen()));
}

void UIHallGuild::renderLog(Box& cell, int index) {
    GuildCell::setText(cell, "dateTf", "");
    GuildCell::setText(cell, "contentTf", "");
    if (!journal_ || index < 0 || static_cast<std::size_t>(index) >= journal_->size()) return;
    const auto& entry = (*journal_)[static_cast<std::size_t>(index)];
    if (!entry) return;
    GuildCell::setText(cell, "dateTf", serverDate(entry->ts));
    GuildCell::setText(cell, "contentTf", entry->content());
}

void UIHallGuild::onMemberRow(MouseEvent* e, int index) {
    if (e && e->type() == MouseEvent::CLICK) selectMember(index);
}

void UIHallGuild::selectMember(int index) {
    if (!members_ || index < 0 || static_cast<std::size_t>(index) >= members_->size() || !guild_) {
        selected_.reset();
        return;
    }
    const auto& m = (*members_)[static_cast<std::size_t>(index)];
    if (role() == Role::Chairman && m) {
        if (viceSettingBtn) viceSettingBtn->setDisabled(false);
        if (m->isChairman(guild_->chairman_id)) {
            if (viceSettingBtn) viceSettingBtn->setDisabled(true);
        } else {
            const bool vice = m->isViceChairman(guild_->viceChairmen());
            showIf(removeViceImg, vice);
            showIf(addViceImg, !vice);
        }
    }
    selected_ = m;
}

void UIHallGuild::beforeHide() {
    selected_.reset();
    members_.reset();
    journal_.reset();
    pending_ = -1;
}

void UIHallGuild::afterHide() {
    if (tabBtn) tabBtn->setSelectedIndex(-1);
}

void UIHallGuild::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) {
        runCallbackWith(E::close_click, Value::array());
        return;
    }
    if (PopupTap::on(*this, e, "approveBtn")) {
        runCallbackWith(E::manaApply_click, Value::array());
        return;
    }
    for (const char* name :
         {"reassignBtn", "fireBtn", "dismissBtn", "quitBtn", "viceSettingBtn", "aimEditBtn", "aimEditOverBtn",
          "editGuildNameBtn", "rmdGuildBtn", "setQuickJoinBtn"}) {
        if (!PopupTap::on(*this, e, name)) continue;
        App::log().info(this, std::string("the hall's actions are not built yet: ") + name);
        return;
    }
}

}  // namespace me::view::panel::guild
