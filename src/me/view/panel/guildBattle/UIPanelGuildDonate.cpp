/*
 * Fills the donation slots, shows the guild's progress and locks the donate buttons during a
 * cooldown. initPanel reads the configured list and asks for the guild's data; refreshGuildInfo
 * takes that data, draws the level bar and decides whether a countdown runs. The countdown lives
 * in remaining_ and a one-second timer: tick lowers it, and stopCooling ends both together. A tap
 * on a donate button sends the slot's number with its entry, read from the same list_ that filled
 * the slots.
 */
#include "me/view/panel/guildBattle/UIPanelGuildDonate.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/guildBattle/EventGuildDonate.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildDonate;
using fw::utils::Sutil;
using me::model::vo::GuildLevel;
using me::model::vo::guild::GuildDonateVo;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kThumbSize = 80;
constexpr const char* kNoCooling = "剩余：00:00:00";

// The row's limit is converted to a number; v == v fails only for NaN, which becomes 0 so that it
// cannot spread through the bar's arithmetic.
double maxxpOf(const GuildLevel& row) {
    const double v = Value(row.maxxp).toNumber();
    return v == v ? v : 0;
}

// A missing box, a missing child or a child that is no Label is passed over, so a changed layout
// loses a text rather than crashing.
void setLabel(const std::shared_ptr<Box>& box, const char* name, const std::string& text) {
    if (!box) return;
    if (auto l = std::dynamic_pointer_cast<Label>(box->getChildByName(name))) l->setText(text);
}

// Rounds down, so 12.9 shows as 12 and an amount is not overstated.
std::string whole(double v) {
    return std::to_string(platform::data::Value(std::floor(v)).toInt());
}
}  // namespace

std::shared_ptr<UIPanelGuildDonate> UIPanelGuildDonate::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildDonate>();
    return instance;
}

// Progress counts from the current level's limit, not from zero: with limits 1000 and 3000, an
// experience of 1500 gives 500 out of 2000 and a fill of 0.25. A span of zero or less gives an
// empty bar instead of a division by zero. The question marks are joined from two strings because
// two of them followed by a slash form a trigraph, which older C++ modes read as a backslash.
UIPanelGuildDonate::Bar UIPanelGuildDonate::barOf(double experience, const GuildLevel* current,
                                                  const GuildLevel* next) {
    const double base = current ? maxxpOf(*current) : 0;
    // The top level has no next row to measure against.
    if (!next) return {std::string("??") + "?/" + Sutil::getChineseNum(base), std::nullopt};
    const double span = maxxpOf(*next) - base;
    const double got = experience - base;
    return {Sutil::getChineseNum(got) + "/" + Sutil::getChineseNum(span),
            span > 0 ? std::clamp(got / span, 0.0, 1.0) : 0.0};
}

Value UIPanelGuildDonate::entryValue(const GuildDonateVo& entry) {
    return Value::object({{"donateItemId", entry.donateItemId},
                          {"GainContribution", entry.GainContribution},
                          {"GuildGainExp", entry.GuildGainExp},
                          {"GuildGainMembershipFee", entry.GuildGainMembershipFee}});
}

// Reads the same four keys that entryValue writes, so the two must change together. A value that
// is no object gives a default entry, and a nil id leaves the default id.
GuildDonateVo UIPanelGuildDonate::entryOf(const Value& v) {
    GuildDonateVo d;
    if (!v.isObject()) return d;
    if (!v["donateItemId"].isNil()) d.donateItemId = v["donateItemId"].toString();
    d.GainContribution = v["GainContribution"].toNumber();
    d.GuildGainExp = v["GuildGainExp"].toNumber();
    d.GuildGainMembershipFee = v["GuildGainMembershipFee"].toNumber();
    return d;
}

void UIPanelGuildDonate::initPanel() {
    // Read at each opening: the configuration of the current login holds.
    list_ = GuildDonateVo::listOf(me::model::proxy::GameProxy::getInstance().params().Guild_Donate_ItemArr);
    const std::shared_ptr<Box> boxes[] = {donateItemBox1, donateItemBox2, donateItemBox3};
    for (std::size_t n = 0; n < std::min<std::size_t>(3, list_.size()); ++n) {
        const auto& box = boxes[n];
        if (!box) continue;
        // Texts and picture are cleared before the lookup, so an id without an item leaves an
        // empty slot instead of the previous opening's content.
        setLabel(box, "itemName", "");
        setLabel(box, "contenLabel", "");
        auto thumb = std::dynamic_pointer_cast<Box>(box->getChildByName("itemThumb"));
        if (thumb) thumb->removeAllChild();
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(list_[n].donateItemId);
        if (!item) continue;
        setLabel(box, "itemName", item->name);
        me::view::panel::map::putCentredPicture(thumb, item->picUrl(), kThumbSize);
        setLabel(box, "contenLabel",
                 "+" + whole(list_[n].GainContribution) + "点贡献值\n+" + whole(list_[n].GuildGainExp) +
                     "点公会经验\n+" + whole(list_[n].GuildGainMembershipFee) + "点会费");
    }
    runCallbackWith(E::requestGuildInfo, Value::array());
}

void UIPanelGuildDonate::refreshGuildInfo(
    const me::model::vo::guild::GuildModel& guild,
    const std::shared_ptr<me::model::vo::guild::UserGuildModel>& member) {
    member_ = member;
    if (guildNameTXT) guildNameTXT->setText(guild.name);
    if (guildLvTXT) guildLvTXT->setLabels(std::to_string(guild.level));
    auto& guilds = me::model::proxy::GuildProxy::getInstance();
    // The rows of this level and the next mark the two ends of the bar; at the top level the
    // second lookup finds none.
    const auto current = guilds.getGuildLvById(std::to_string(guild.level));
    const auto next = guilds.getGuildLvById(std::to_string(guild.level + 1));
    if (progressBar) {
        progressBar->setLabel("");
        const Bar bar = barOf(guild.experience, current.get(), next.get());
        progressBar->setLabel(bar.label);
        if (bar.fill) progressBar->setValue(*bar.fill);
    }
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto stones =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateGuildDonateStone) : nullptr;
    if (numTXT) numTXT->setText(stones ? std::to_string(stones->count) : "0");
    // Ends any earlier countdown first, so a refresh during a cooldown starts from the new data
    // alone.
    stopCooling();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double now = user ? std::floor(user->getNowServerTime()) : 0;
    const double until = member ? member->donatecoolingdownts : 0;
    if (now < until) {
        // The clock was rounded down and the difference is rounded up, so the lock does not end
        // early: at 990.7 with an end of 1000.2, 990 is subtracted and 10.2 becomes 11 seconds.
        remaining_ = platform::data::Value(std::ceil(until - now)).toInt();
        if (useItemBtn) useItemBtn->setVisible(true);
        App::timer().doLoop(1000, this, &UIPanelGuildDonate::tick);
    }
    // Has to follow the block above, since cooling() looks at remaining_.
    setDonateEnabled(!cooling());
}

// Runs once a second. From 3 it shows 2, then 1, and the third call ends the cooldown and frees
// the buttons.
void UIPanelGuildDonate::tick() {
    if (--remaining_ <= 0) {
        stopCooling();
        setDonateEnabled(true);
        return;
    }
    if (timeTXT) timeTXT->setText("剩余：" + Sutil::turnTimeToStr(static_cast<double>(remaining_)));
}

// Leaves the state of no cooldown: no timer, zero remaining, the idle text and no speed-up button.
// The donate buttons are left to the caller, because refreshGuildInfo may start a new countdown
// right after.
void UIPanelGuildDonate::stopCooling() {
    App::timer().clearTimer(this, &UIPanelGuildDonate::tick);
    remaining_ = 0;
    if (timeTXT) timeTXT->setText(kNoCooling);
    if (useItemBtn) useItemBtn->setVisible(false);
}

void UIPanelGuildDonate::setDonateEnabled(bool enabled) {
    for (const auto& b : {donateBtn_1, donateBtn_2, donateBtn_3})
        if (b) b->setDisabled(!enabled);
}

void UIPanelGuildDonate::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildDonate::onTap);
}

void UIPanelGuildDonate::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildDonate::onTap);
    // A hidden panel counts nothing down; the next opening decides the state afresh.
    App::timer().clearTimer(this, &UIPanelGuildDonate::tick);
}

void UIPanelGuildDonate::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "storeBtn")) return runCallbackWith(E::store_btn, Value::array());
    if (PopupTap::on(*this, e, "useItemBtn")) return runCallbackWith(E::useItem_btn, Value::array());
    const std::shared_ptr<osvan::core::components::ButtonBox> buttons[] = {donateBtn_1, donateBtn_2,
                                                                           donateBtn_3};
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string name = "donateBtn_" + std::to_string(n + 1);
        if (!PopupTap::on(*this, e, name.c_str())) continue;
        // Taps are handled on the panel as a whole, so the button's disabled state is checked
        // here. A slot beyond the configured list has no entry to send.
        if (!buttons[n] || buttons[n]->disabled() || n >= list_.size()) return;
        // The slot number is sent counting from 1, while list_ counts from 0.
        return runCallbackWith(E::donate_Btn,
                               Value::array({static_cast<double>(n + 1), entryValue(list_[n])}));
    }
}

}  // namespace me::view::panel::guildBattle
