/*
 * Runs the guild's prize draw: eight cells of prizes, a daily number of draws paid for with
 * contribution, and a light that runs round the cells to the prize won. initPanel takes the limits
 * and counts from configuration and member data and asks for the pool; onTap checks a draw, draw
 * sends it, and onDrawn books the reply before any animation. From there step moves the light on a
 * one-shot timer until finish shows the prize. generation_ changes at each opening and closing,
 * which tells a reply whether the opening that asked for it is still there.
 */
#include "me/view/panel/guildBattle/UIPanelGuildLotter.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/guildBattle/EventGuildLotter.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/LevelStarBar.h"
#include "platform/data/Saturating.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildLotter;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildLotterVo;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kPictureSize = 70;
constexpr double kStonePictureSize = 50;

// Null for a missing box, a missing child or a child of another type. Because a null box is
// accepted, lookups can be nested: without a petBox its stars and elements simply come out null.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

std::string whole(double v) {
    return std::to_string(platform::data::Value(std::floor(v)).toInt());
}
}  // namespace

std::shared_ptr<UIPanelGuildLotter> UIPanelGuildLotter::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildLotter>();
    return instance;
}

// Each speed-up adds a draw up to the daily ceiling: 3 free and 2 speed-ups under a ceiling of 10
// give 5, while 9 speed-ups give 10 and not 12.
std::int32_t UIPanelGuildLotter::todayMax(std::int32_t freeCount, std::int32_t speedUps,
                                          std::int32_t maxCount) {
    return std::min(freeCount + speedUps, maxCount);
}

// Counts the records stored under one day; a day without an entry gives 0, and should a day occur
// twice, the later entry counts.
std::int32_t UIPanelGuildLotter::drawsOn(const std::vector<GuildLotterVo>& days, std::int64_t day) {
    std::int32_t n = 0;
    for (const auto& d : days)
        if (Value(d.dayKey).toInt() == day) n = static_cast<std::int32_t>(d.lotterRecord.size());
    return n;
}

// An empty text allows the draw. A spent limit is reported before a lack of contribution: with 5
// of 5 draws used under a ceiling of 10 the player is advised to donate, with 10 of 10 the limit
// is final. The contribution message remains for players who still have draws left.
std::string UIPanelGuildLotter::refusal(double remaining, double cost, std::int32_t drawsToday,
                                        std::int32_t todayMax, std::int32_t maxCount) {
    if (remaining >= cost && drawsToday < todayMax) return "";
    if (drawsToday >= todayMax) return todayMax < maxCount ? kAdviseDonate : kLimitReached;
    return kNoContribution;
}

// The wait before the next step, as a share of kStepUnitMs: the light speeds up, runs fast and
// slows down again. The shares are 0.8 and 0.6 after one and two steps, then 0.1 in the middle,
// and 0.4, 0.6 and 0.6 with 5, 4 and 3 steps left. With 2 left the formula gives 1.4, which the
// clamp cuts to 1. The first branch wins on a run so short that start and end overlap.
double UIPanelGuildLotter::waitAfter(std::int32_t total, std::int32_t left) {
    const std::int32_t made = total - left;
    double speed;
    if (made <= 2)
        speed = 1 - 0.2 * made;
    else if (left >= 4 && left < 6)
        speed = 0.2 * (6 - left) + 0.2;
    else if (left < 4)
        speed = 0.2 * (6 - left) + 0.6 * (3 - left);
    else
        speed = 0.1;
    // Whole milliseconds of the rounded speed, so the waits add up exactly.
    return std::round(std::clamp(speed, 0.1, 1.0) * kStepUnitMs * 1000) / 1000;
}

// Day 0 stands in when no user is loaded.
std::int64_t UIPanelGuildLotter::serverDay() const {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->nowServerDayNumber() : 0;
}

void UIPanelGuildLotter::initPanel() {
    // Turns any reply still under way into one of an earlier opening, so it cannot start a spin in
    // this one.
    ++generation_;
    drawing_ = spinning_ = false;
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const auto& member = GuildProxy::getInstance().userGuildInfo();
    if (refreshCostNum) refreshCostNum->setText(std::to_string(params.Guild_Lotter_RefreshOnceCostCash));
    cost_ = params.Guild_LotterOnce_CostDonate;
    todayMax_ =
        todayMax(params.Guild_Lotter_FreeCount_EveryDay, member ? member->today_speedup_donate_times : 0,
                 params.Guild_Lotter_MaxCount_EveryDay);
    if (tipTXT)
        tipTXT->setText(
            "注:每" + whole(cost_) + "点贡献值可参与抽奖1次。每天默认可进行" +
            std::to_string(params.Guild_Lotter_FreeCount_EveryDay) +
            "次抽奖。\n为公会捐献，每使用捐献加速石加速1次，则额外增加1次抽奖机会。当天累计抽奖次数上限为" +
            std::to_string(params.Guild_Lotter_MaxCount_EveryDay) + "次。");
    // What was earned less what was spent, held at zero should the spent amount be the larger.
    remaining_ = member ? std::max(0.0, member->contribute_total - member->contribute_consumed) : 0;
    day_ = serverDay();
    // Counted for day_, which draw also passes along, so the count and the new record belong to
    // the same day.
    drawsToday_ = member ? drawsOn(member->lotterArr(), day_) : 0;
    showCounts();
    setButtons(true);
    // Comes after setButtons, which enables this button along with the others.
    if (okBtn) okBtn->setDisabled(drawsToday_ >= todayMax_);
    hideHighlights();
    // The flag is false for this load at opening and true when the player taps the refresh button.
    runCallbackWith(E::refreshLotteritems, Value::array({false}));
}

void UIPanelGuildLotter::showCounts() {
    if (donateTXT) donateTXT->setText(whole(remaining_));
    if (countTf) countTf->setText(std::to_string(drawsToday_) + "/" + std::to_string(todayMax_));
}

void UIPanelGuildLotter::onLotterItemsReutrnCallBack(const Value& pool) {
    hideHighlights();
    pool_.clear();
    // A nil entry stays as an empty id instead of being skipped, so the ids after it keep their
    // cell numbers.
    if (pool.isArray())
        for (std::size_t i = 0; i < pool.size(); ++i)
            pool_.push_back(pool[i].isNil() ? "" : pool[i].toString());
    // Goes through all cells, not just the ids received, so a shorter pool blanks the cells left
    // over.
    for (std::int32_t i = 1; i <= kCells; ++i)
        renderCell(i,
                   static_cast<std::size_t>(i) <= pool_.size() ? pool_[static_cast<std::size_t>(i - 1)] : "");
}

// Draws one cell, numbered from 1, and expects a number within the array below. The cell is
// blanked first, since the same boxes serve every pool; an empty or unknown id therefore leaves it
// blank.
void UIPanelGuildLotter::renderCell(std::int32_t cell, const std::string& id) {
    const std::shared_ptr<Box> cells[] = {lotterItemMc1, lotterItemMc2, lotterItemMc3, lotterItemMc4,
                                          lotterItemMc5, lotterItemMc6, lotterItemMc7, lotterItemMc8};
    const auto& box = cells[cell - 1];
    if (!box) return;
    auto num = child<Label>(box, "numTXT");
    auto name = child<Label>(box, "itemName");
    auto holder = child<Box>(box, "holder");
    auto petBox = child<Box>(box, "petBox");
    auto stars = child<osvan::core::components::LevelStarBar>(petBox, "petStarLevel");
    std::shared_ptr<osvan::core::components::Clip> elements[] = {
        child<osvan::core::components::Clip>(petBox, "element1"),
        child<osvan::core::components::Clip>(petBox, "element2")};
    if (num) num->setText("");
    if (name) name->setText("");
    highlight(cell, false);
    if (holder) holder->removeAllChild();
    if (petBox) petBox->setVisible(false);
    if (stars) stars->setVisible(false);
    for (const auto& e : elements)
        if (e) e->setVisible(false);
    const auto item = id.empty() ? nullptr : me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
    if (!item) return;
    if (name) name->setText(item->name);
    std::string url;
    double size = kPictureSize;
    const auto contents = item->getItems();
    // A single item is shown by what it contains: the count, and for pets and the listed goods a
    // picture and name of their own in place of the item's.
    if (item->isSingle() && !contents.empty() && contents[0]) {
        const auto& c = contents[0];
        if (num) num->setText("X" + std::to_string(c->count));
        using me::constant::ItemIdConst;
        const std::string root = URI::picUrl();
        if (const auto pet = std::dynamic_pointer_cast<me::model::vo::PetVo>(c)) {
            if (petBox) petBox->setVisible(true);
            if (name) name->setText(pet->name);
            url = pet->eggPicUrl();
            // A pet without stars shows as its egg; from one star on it shows its portrait and the
            // star bar.
            if (pet->currStar > 0) {
                if (stars) {
                    stars->setVisible(true);
                    stars->setValue(pet->currStar);
                }
                url = pet->fullLengthPortraitPicUrl();
            }
            const auto& els = pet->elementArr();
            // The cell has room for two elements, so further ones are not shown.
            for (std::size_t i = 0; i < els.size() && i < 2; ++i) {
                if (!elements[i]) continue;
                elements[i]->setVisible(true);
                elements[i]->setFrame(me::constant::GetClipIndex::getPetAttributeAtClipIndex(els[i]));
            }
        } else if (c->id == ItemIdConst::Gold) {
            url = root + "gameitem/80003_bag_3.png";
            if (name) name->setText("金币");
        } else if (c->id == ItemIdConst::Food) {
            url = root + "gameitem/80013_bag_3.png";
            if (name) name->setText("食物");
        } else if (c->id == ItemIdConst::Cash) {
            url = root + "gameitem/80023_bag_3.png";
            if (name) name->setText("钻石");
        } else if (c->id == ItemIdConst::AccelerateBreedStone) {
            url = root + "stone/45101_cultivate_1.png";
            size = kStonePictureSize;
            if (name) name->setText("培育石");
        }
    } else if (!item->isSingle()) {
        if (num) num->setText("X1");
        // A bundle without a picture of its own shows none rather than asking for "pic/.png".
        if (!item->itemImg.empty()) url = item->picUrl();
    }
    me::view::panel::map::putCentredPicture(holder, url, size);
}

// Numbers outside 1 to kCells and missing cells are ignored, so callers need no check of their
// own.
void UIPanelGuildLotter::highlight(std::int32_t cell, bool on) {
    const std::shared_ptr<Box> cells[] = {lotterItemMc1, lotterItemMc2, lotterItemMc3, lotterItemMc4,
                                          lotterItemMc5, lotterItemMc6, lotterItemMc7, lotterItemMc8};
    if (cell < 1 || cell > kCells || !cells[cell - 1]) return;
    if (auto s = cells[cell - 1]->getChildByName("selectImage")) s->setVisible(on);
}

void UIPanelGuildLotter::hideHighlights() {
    for (std::int32_t i = 1; i <= kCells; ++i)
        highlight(i, false);
}

void UIPanelGuildLotter::setButtons(bool enabled) {
    for (const auto& b : {okBtn, refreshButton})
        if (b) b->setDisabled(!enabled);
    if (closeBtn) closeBtn->setDisabled(!enabled);
}

void UIPanelGuildLotter::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) {
        if (closeBtn && !closeBtn->disabled()) runCallbackWith(E::close_btn, Value::array());
        return;
    }
    if (PopupTap::on(*this, e, "refreshButton")) {
        if (refreshButton && !refreshButton->disabled())
            runCallbackWith(E::refreshLotteritems, Value::array({true}));
        return;
    }
    // Besides the disabled button, drawing_ blocks a second draw until the first has been answered
    // and shown.
    if (!PopupTap::on(*this, e, "okBtn") || !okBtn || okBtn->disabled() || drawing_) return;
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const std::string refused =
        refusal(remaining_, cost_, drawsToday_, todayMax_, params.Guild_Lotter_MaxCount_EveryDay);
    if (!refused.empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(refused);
        return;
    }
    draw();
}

// Buttons lock and drawing_ is set before the request goes out. A failed request undoes both and
// books nothing, but only for the opening that sent it.
void UIPanelGuildLotter::draw() {
    const auto& member = GuildProxy::getInstance().userGuildInfo();
    if (!member) return;
    hideHighlights();
    setButtons(false);
    drawing_ = true;
    // Both are copied now because the members may change before the reply: the generation decides
    // whether to spin, and the day is the one the draw is recorded under.
    const std::uint32_t gen = generation_;
    const std::int64_t day = day_;
    GuildProxy::getInstance().Lottery(
        member->guildId, [this, gen, day](const Value& reply) { onDrawn(reply, gen == generation_, day); },
        [this, gen](const Value&) {
            if (gen != generation_) return;
            drawing_ = false;
            setButtons(true);
        });
}

// Books the cost, the record and the prize in any case, and goes on to the display only when spin
// is true.
void UIPanelGuildLotter::onDrawn(const Value& reply, bool spin, std::int64_t day) {
    const auto& member = GuildProxy::getInstance().userGuildInfo();
    const std::int32_t index = reply.isObject() ? static_cast<std::int32_t>(reply["index"].toInt()) : 0;
    wonItem_ = reply.isObject() && !reply["itemId"].isNil() ? reply["itemId"].toString() : "";
    if (member) {
        member->contribute_consumed = Saturating::add(member->contribute_consumed, cost_);
        member->AddLotterRecord(std::to_string(day), {index, wonItem_});
    }
    // A draw begun on an earlier day than the one now shown must not use up today's count.
    if (day == day_) ++drawsToday_;
    // The prize is the player's now, even when the panel closed meanwhile; the spin only shows it.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(wonItem_);
    if (item) me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
    if (!spin) return;
    remaining_ = std::max(0.0, remaining_ - cost_);
    showCounts();
    // A cell number outside the ring cannot be reached by the light; finish then shows the prize
    // at once, since drawing_ is still set.
    if (index < 1 || index > kCells) return finish();
    spinning_ = true;
    current_ = 1;
    highlight(current_, true);
    // total_ stays fixed while left_ counts down; waitAfter needs both to tell the start of the
    // run from its end.
    total_ = left_ = totalSteps(index);
    App::timer().doOnce(kFirstStepMs, this, &UIPanelGuildLotter::step);
}

void UIPanelGuildLotter::step() {
    highlight(current_, false);
    // Moves on by one and wraps from the last cell to the first: with 8 cells, 7 gives 8 and 8
    // gives 1.
    current_ = current_ % kCells + 1;
    highlight(current_, true);
    // The light has already moved when the count is checked, so it rests on the cell reached by
    // the last step.
    if (--left_ <= 0) return finish();
    App::timer().doOnce(waitAfter(total_, left_), this, &UIPanelGuildLotter::step);
}

void UIPanelGuildLotter::finish() {
    App::timer().clearTimer(this, &UIPanelGuildLotter::step);
    // Remembered before the flags are cleared, so a call with no draw under way only enables the
    // buttons and shows no prize.
    const bool shown = spinning_ || drawing_;
    spinning_ = drawing_ = false;
    setButtons(true);
    if (!shown) return;
    if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(wonItem_))
        me::module::map::effect::RewardCollect::showItem(*item);
}

void UIPanelGuildLotter::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildLotter::onTap);
}

void UIPanelGuildLotter::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildLotter::onTap);
    // The prize is already stored: hiding stops the spin and drops a late reply.
    App::timer().clearTimer(this, &UIPanelGuildLotter::step);
    // A reply still under way now belongs to an earlier generation: onDrawn books it without a
    // spin, and the failure callback returns at once.
    ++generation_;
    spinning_ = drawing_ = false;
    setButtons(true);
}

}  // namespace me::view::panel::guildBattle
