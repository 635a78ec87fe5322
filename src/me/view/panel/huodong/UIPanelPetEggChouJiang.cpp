/*
 * Runs the egg draw panel: balances, draw counts, ticket costs, a prize pool with lucky names, and
 * the taps that lead to draws and purchases. fillPanel first draws from the values already held
 * and asks the server for fresh ones; the reply is stored in the proxies and luckyPlayerArr, and
 * then the pool and cost parts are drawn again. resetPondInfo and resetCostInfo are therefore
 * redraw steps that can be repeated whenever their data changes. Draws, looks, purchases and
 * closing leave through callback events, while the rules and tip popups are handled here.
 */
#include "me/view/panel/huodong/UIPanelPetEggChouJiang.h"

#include <algorithm>

#include "fw/utils/Sutil.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/constant/GetClipIndex.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/controller/command/huodong/CmdPanelChouJiangPetEgg.h"
#include "me/events/huodong/EventPanelPetEggChoujiang.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"
#include "me/view/panel/huodong/UIChoudanHuodongshuoming.h"
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventPanelPetEggChoujiang;
using me::controller::command::huodong::CmdPanelChouJiangPetEgg;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// Knows the cost types "y" and "c"; any other type gives an empty word, so the texts built from it
// simply lack the currency.
std::string currencyWord(const std::string& costType) {
    if (costType == "y") return "元宝";
    if (costType == "c") return "钻石";
    return {};
}
// Month and day are written without leading zeros.
std::string serverDay(double seconds) {
    const auto d = me::model::vo::signin::ServerDate::of(seconds);
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}
// Lets callers set a label without testing whether the layout has it.
void setText(const std::shared_ptr<Label>& l, const std::string& text) {
    if (l) l->setText(text);
}
}  // namespace

std::shared_ptr<UIPanelPetEggChouJiang> UIPanelPetEggChouJiang::getInstance() {
    static const auto instance = Component::create<UIPanelPetEggChouJiang>();
    return instance;
}

void UIPanelPetEggChouJiang::initialize() {
    choudanUI::initialize();
    // The handler hands each row's position to renderLucky, which reads the name from shownNames_
    // and not from the row value.
    if (luckyPlayerList)
        luckyPlayerList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderLucky(*cell, Handler::arg<int>(a, 1));
        });
}

// Counts the draws left until the next multiple of the period: 7 draws with period 10 leave 3, and
// exactly 10 leave 10, never 0. The double modulo keeps the remainder non-negative, so -3 becomes
// 7 and also leaves 3. A period of zero or less returns 0 and avoids dividing by zero.
std::int32_t UIPanelPetEggChouJiang::drawsToExtra(std::int32_t drawsEver, std::int32_t period) {
    if (period <= 0) return 0;
    return period - ((drawsEver % period) + period) % period;
}

// Keeps the first appearance of each name in its order, so A, B, A becomes A, B. The search runs
// through the output for each name, which suits a short list.
std::vector<std::string> UIPanelPetEggChouJiang::uniqueNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

std::string UIPanelPetEggChouJiang::pondTitle(const std::string& costType) {
    return "当前奖池" + currencyWord(costType) + "数";
}

// Builds display text only; no amount is computed for the draw itself. A goldPrice of 100 is
// printed as 100, with 90 as the part left after the fixed 10 for the pool.
std::string UIPanelPetEggChouJiang::pondRules(const std::string& costType, std::int32_t goldPrice) {
    const std::string w = currencyWord(costType), n = std::to_string(goldPrice);
    return "1.蛋蛋忧伤花费的" + w + "抽取部分放入奖池，最后随机一个人活得；\n" + "2.蛋蛋抽奖的" + n +
           "元宝中，取出" + "10" + w + "单独放入奖池，即玩家花费" + n + w + "砸蛋后，" +
           std::to_string(goldPrice - 10) + "元宝归入系统，10" + w + "单独计数到奖池内；\n" +
           "3.奖池初始元宝数为:100元宝，有玩家砸中" + n + w + "档后，随机选择是否将奖池清空（含玩家本次的10" +
           w + "），若玩家砸后未中奖，继续累加元宝奖池，一直到某玩家中奖！\n";
}

void UIPanelPetEggChouJiang::fillPanel() {
    const auto& p = params();
    if (extraBox) extraBox->setVisible(p.LotterEGG_ExtraEggRewards_Open != 0);
    // Must be set before initShowUserInfo, which passes it to drawsToExtra for both draw counters.
    period = p.GameBetaTest() ? 3 : 10;
    initShowUserInfo();
    const int frame = me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(p.LotterEGG_CostType);
    for (const auto& clip : {cashMc, oneCostType, twoCostType})
        if (clip) clip->setFrame(frame);

    // The reply handler holds a weak reference, so it does not keep the panel alive and does
    // nothing if the panel is gone or the reply is not an object.
    std::weak_ptr<UIPanelPetEggChouJiang> weak = getInstance();
    me::model::proxy::ActivityProxy::getInstance().getDandanInfo([weak](const Value& reply) {
        auto self = weak.lock();
        if (!self || !reply.isObject()) return;
        auto& users = me::model::proxy::UserProxy::getInstance();
        // Each field is taken only if the reply carries it, so a partial reply leaves the other
        // stored values unchanged.
        if (reply.has("collectivePrizes")) {
            const Value& v = reply["collectivePrizes"];
            me::model::proxy::ActivityProxy::getInstance().collectivePrizes =
                v.isString() ? v.asString() : v.toString();
        }
        if (reply["luckUser"].isArray()) self->setLuckyPlayers(reply["luckUser"]);
        // The user is fetched again when the reply arrives, as it may have changed since the
        // request; without one the free counts are dropped.
        if (users.user()) {
            if (reply.has("lotteryDan1FreeCount"))
                users.user()->lotteryDan1FreeCount =
                    static_cast<std::int32_t>(reply["lotteryDan1FreeCount"].toInt());
            if (reply.has("lotteryDan2FreeCount"))
                users.user()->lotteryDan2FreeCount =
                    static_cast<std::int32_t>(reply["lotteryDan2FreeCount"].toInt());
        }
        // Redrawn after the stores above, so the pool and the cost labels are rebuilt with the new
        // values in place.
        self->resetPondInfo();
        self->resetCostInfo();
    });

    setText(titleLabel, pondTitle(p.LotterEGG_CostType));
    setText(timeLabel, serverDay(p.LotterEGG_startTs) + "-" + serverDay(p.LotterEGG_endTs));
    setText(ruleContentLabel, pondRules(p.LotterEGG_CostType, p.PetEggLottery_two));
    // Shows the pool from what is already stored, so the panel is not blank while the request is
    // pending.
    resetPondInfo();
    // Puts the rules away in case they were left open the last time this shared panel was used.
    setPondRulesOpen(false);
    applyPondSwitch();
    resetCostInfo();
    UIActionRuleTipAlert::show(kIntro);
}

void UIPanelPetEggChouJiang::initShowUserInfo() {
    const auto& p = params();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (user) {
        const std::string& t = p.LotterEGG_CostType;
        // Picks the balance that matches the cost type: "y" and "kixc" read yuanbao, "c" cash and
        // "g" gold. An unlisted type shows 0.
        const double balance = t == "y" || t == "kixc" ? user->yuanbao
                               : t == "c"              ? user->cash()
                               : t == "g"              ? user->gold()
                                                       : 0;
        setText(cashTf, fw::utils::Sutil::getChineseNum(balance));
        setText(leftCountTxt, std::to_string(drawsToExtra(user->lotteryCountEver, period)));
        setText(rightCountTxt, std::to_string(drawsToExtra(user->lotteryCount2Ever, period)));
        // Remaining draws are the daily limit less those made: a limit of 10 with 4 used shows 6.
        setText(lbl_leftTimes_one, std::to_string(p.LotteryEgg_one_limit - user->lotteryDailyCountEver));
        setText(lbl_leftTimes_two, std::to_string(p.LotteryEgg_two_limit - user->lotteryDailyCount2Ever));
    }
    // Outside the user test, so ticket and cost labels are redrawn even when no user is loaded.
    resetCostInfo();
}

// Both eggs go through one loop, with a small table tying each type number to its widgets; a new
// widget has to be added to the struct and to both rows. Type 1 and type 2 are the same numbers
// that onTap sends with a draw.
void UIPanelPetEggChouJiang::resetCostInfo() {
    using me::controller::command::huodong::CmdPanelChouJiang;
    struct Egg {
        std::int32_t type;
        std::shared_ptr<Label> held, heldCount, cost;
        std::shared_ptr<osvan::core::components::Image> ticket;
        std::shared_ptr<osvan::core::components::Clip> currency;
    };
    for (const Egg& e : {Egg{1, primaryNumTXT, lbl_danTicket1, oneCostTXT, costTicket1, oneCostType},
                         Egg{2, highNumTXT, lbl_danTicket2, twoCostTXT, costTicket2, twoCostType}}) {
        const std::string n =
            std::to_string(CmdPanelChouJiang::ticketsHeld(CmdPanelChouJiangPetEgg::ticketOf(e.type)));
        setText(e.held, "X " + n);
        setText(e.heldCount, n);
        // A draw costs one ticket unless free draws remain. Because the price is given in tickets,
        // the ticket icon is shown and the currency clip hidden.
        setText(e.cost, CmdPanelChouJiangPetEgg::freeDraws(e.type) > 0 ? "免费" : "  1");
        if (e.ticket) e.ticket->setVisible(true);
        if (e.currency) e.currency->setVisible(false);
    }
}

// Expects an array, which the reply handler checks before calling. It only stores the names; they
// appear at the next resetPondInfo.
void UIPanelPetEggChouJiang::setLuckyPlayers(const Value& names) {
    luckyPlayerArr.clear();
    for (const auto& n : names.asArray())
        luckyPlayerArr.push_back(n.isString() ? n.asString() : n.toString());
}

void UIPanelPetEggChouJiang::resetPondInfo() {
    setText(jackpotLabel, me::model::proxy::ActivityProxy::getInstance().collectivePrizes);
    // Built before the list gets its rows, since renderLucky uses a row's position in this vector.
    // The positions can differ from those in luckyPlayerArr once duplicates are dropped.
    shownNames_ = uniqueNames(luckyPlayerArr);
    if (!luckyPlayerList) return;
    luckyPlayerList->stopTween();
    luckyPlayerList->setArray({});
    platform::data::ValueArray rows;
    for (const auto& n : shownNames_)
        rows.emplace_back(n);
    luckyPlayerList->setArray(rows);
}

void UIPanelPetEggChouJiang::renderLucky(Box& cell, int index) {
    // A position beyond the current names leaves the cell untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= shownNames_.size()) return;
    const std::string& name = shownNames_[static_cast<std::size_t>(index)];
    auto label = std::dynamic_pointer_cast<Label>(cell.getChildByName("luckyName"));
    // Names are what players typed: plain text, never markup.
    if (label && !name.empty()) {
        label->setIsHtml(false);
        label->setText(name);
    }
}

// The rules and the pool view swap places, and the button text names what the next tap does:
// confirm while the rules are open, rules introduction while they are closed. pondRulesOpen is
// kept because onTap flips it.
void UIPanelPetEggChouJiang::setPondRulesOpen(bool open) {
    pondRulesOpen = open;
    if (ruleSprite) ruleSprite->setVisible(open);
    if (ruleGrayImage) ruleGrayImage->setVisible(open);
    if (pondSprite) pondSprite->setVisible(!open);
    setText(typeLabel, open ? "确定" : "奖池规则介绍");
}

void UIPanelPetEggChouJiang::applyPondSwitch() {
    const bool on = params().PetEggLottery_OnOffButton == 1;
    if (pondBox) pondBox->setVisible(on);
    if (pondRulebtn) pondRulebtn->setVisible(on);
    if (!danBox) return;
    const double freeHalf = (width() - danBox->width()) / 2;
    // With the pool hidden the egg box is centred; with it shown the box moves right by 0.7 of the
    // side margin. In a panel 1000 wide with a box of 600 the margin is 200, so x is 200 or 340,
    // and 60 stays free on the right.
    danBox->setX(on ? freeHalf + 0.7 * freeHalf : freeHalf);
}

void UIPanelPetEggChouJiang::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetEggChouJiang::onTap);
}

// Pairs with registListeners and must name the same event and method to detach the click handler.
void UIPanelPetEggChouJiang::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetEggChouJiang::onTap);
}

void UIPanelPetEggChouJiang::onTap(MouseEvent& e) {
    using me::constant::BuildRewardIdConst;
    const auto& p = params();
    // Walks from the object hit up to the panel, so a tap on a picture inside a button counts as
    // that button. The nearest known name wins and ends the walk.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        // Sends the egg type and its price as read from the parameters at tap time, so a changed
        // setting applies without refilling the panel.
        if (n == "oneBtn")
            return runCallbackWith(E::choujiang, Value::array({Value(1), Value(p.PetEggLottery_one)}));
        if (n == "twoBtn")
            return runCallbackWith(E::choujiang, Value::array({Value(2), Value(p.PetEggLottery_two)}));
        if (n == "leftImg")
            return runCallbackWith(E::look,
                                   Value::array({Value(BuildRewardIdConst::buildreward_Egglottery_188)}));
        if (n == "rightImg")
            return runCallbackWith(E::look,
                                   Value::array({Value(BuildRewardIdConst::buildreward_Egglottery_888)}));
        // The ticket id sent has to belong to the egg whose buy button was tapped: 45404 for the
        // first, 45405 for the second.
        if (n == "btn_danTicket1_buy") return runCallbackWith(E::buyTicket, Value::array({Value(45404)}));
        if (n == "btn_danTicket2_buy") return runCallbackWith(E::buyTicket, Value::array({Value(45405)}));
        if (n == "shopBtn") return runCallbackWith(E::buyCash, Value::array({Value(p.LotterEGG_CostType)}));
        if (n == "btnClose") return runCallbackWith(E::close, Value::array());
        // Handled inside the panel with no event: each tap flips between the rules and the pool.
        if (n == "pondRulebtn") return setPondRulesOpen(!pondRulesOpen);
        if (n == "btnProbabilityTips") {
            UIChoujiangProbabilityTipsAlert::show(p.Active_DanDan_Probability);
            return;
        }
        if (n == "btn_description") {
            UIChoudanHuodongshuoming::show();
            return;
        }
    }
}

}  // namespace me::view::panel::huodong
