/*
 * Runs the turntable window from the player's counters to the shown prize. init copies limits and
 * counters from the configuration and the player and picks a page; request checks a draw against
 * them and raises the Choujiang event. The result enters through callBackFunction, which counts
 * the draw, writes the counters back to the player and starts a chain of one-shot timers in
 * onStep. The last step calls onComplete to show the prize, and endSpin gives the controls back.
 * switchPage must have filled awards before a result arrives, since the stop cell is looked up
 * there.
 */
#include "me/view/panel/huodong/UIPanelZhuanPan.h"

#include "osvan/core/components/SkelvanePlugin.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/events/huodong/EventPanelZhuanPan.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/LotteryPicture.h"
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"
#include "me/view/panel/huodong/UIPanelChouJiang.h"
#include "me/view/panel/huodong/UIPanelShowAward.h"
#include "me/view/panel/huodong/UIPanelShowMessage.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Saturating.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventPanelZhuanPan;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// Precondition: UserProxy holds a user, since the pointer is dereferenced here.
me::model::vo::Player& player() {
    return *me::model::proxy::UserProxy::getInstance().user();
}
// A prize's picture filling its holder, and its name; nothing for an id
// the catalog lacks or a pack.
void showPrize(Box* holder, Label* count, const std::string& id) {
    if (holder) holder->removeAllChild();
    if (count) count->setText("");
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
    if (!item || item->getItems().size() > 1) return;
    if (count) count->setText(item->name);
    if (holder) LotteryPicture::put(*holder, item->picUrl());
}
}  // namespace

std::shared_ptr<UIPanelZhuanPan> UIPanelZhuanPan::getInstance() {
    static const auto instance = Component::create<UIPanelZhuanPan>();
    return instance;
}

// Drops timer jobs registered for this object, so that a pending onStep cannot run on a destroyed
// window.
UIPanelZhuanPan::~UIPanelZhuanPan() {
    App::clearJobsOf(this);
}

// Tests run from the start of the spin to its end, and the first match wins. For R = 35 the period
// is 180 after steps 1 to 3, 130 after 4 to 6, 80 after 7 to 9, 30 after 10 to 25, then 80 up to
// step 29, 130 up to 32 and 180 up to 35.
double UIPanelZhuanPan::periodAfter(int c, int R) {
    if (c >= 1 && c <= 3) return kBase + 3 * kStep;
    if (c >= 4 && c <= 6) return kBase + 2 * kStep;
    if (c >= 7 && c <= 9) return kBase + kStep;
    if (c >= R - 9 && c <= R - 6) return kBase + kStep;
    if (c >= R - 5 && c <= R - 3) return kBase + 2 * kStep;
    if (c >= R - 2 && c <= R) return kBase + 3 * kStep;
    return kBase;
}

// Highlight images are found by name, img0 for cell 0. The result is null when the box or the
// image is absent, so callers test it.
std::shared_ptr<Component> UIPanelZhuanPan::cellImage(int k) const {
    if (!showAwardBox) return nullptr;
    return std::dynamic_pointer_cast<Component>(showAwardBox->getChildByName("img" + std::to_string(k)));
}

void UIPanelZhuanPan::init() {
    const auto& p = params();
    if (huodongtime)
        huodongtime->setText(me::model::vo::signin::ServerDate::of(p.Active_ZhuanPan_Start_TS).text() + "-" +
                             me::model::vo::signin::ServerDate::of(p.Active_ZhuanPan_End_TS).text());
    // The limits and the cost word of this login's configuration.
    cjAll = p.Active_ZhuanPan_CJ_AllCount;
    gjAll = p.Active_ZhuanPan_DMR_AllCount;
    cjFree = p.Active_ZhuanPan_FreeCount_CJ;
    gjFree = p.Active_ZhuanPan_FreeCount_DMR;
    const auto& u = player();
    ChujiCount = u.ChujiCount;
    GaojiCount = u.GaojiCount;
    allCount_chuji = u.allCount_chuji;
    allCount_gaoji = u.allCount_gaoji;
    // Another type leaves costWord as it was. rulesText prints this word after the draw prices.
    if (p.Active_ZhuanPan_Type == "g")
        costWord = "金币";
    else if (p.Active_ZhuanPan_Type == "c")
        costWord = "钻石";
    else if (p.Active_ZhuanPan_Type == "y")
        costWord = "元宝";
    initShowUserInfo();
    clearPrize();
    if (effectClip1) effectClip1->setVisible(false);
    // The counters choose the page first. With cjAll 30, 12 primary and no advanced draws open the
    // primary page, and 30 primary draws open the advanced one. In other states the page last
    // switched to is opened again, if there was one.
    if (ChujiCount < cjAll && GaojiCount == 0)
        switchPage(true);
    else if (ChujiCount == cjAll)
        switchPage(false);
    else if (pageChosen)
        switchPage(primaryPage);
    setControls(true);
}

void UIPanelZhuanPan::initShowUserInfo() {
    resetCostInfo();
    const auto& u = player();
    if (userGoldLabel) userGoldLabel->setText(fw::utils::Sutil::getChineseNum(u.gold()));
    if (userCashLabel) userCashLabel->setText(fw::utils::Sutil::getChineseNum(u.cash()));
    auto freeMark = [](const std::shared_ptr<osvan::core::components::ButtonBox>& b, bool on) {
        if (b)
            if (auto f = b->getChildByName("free")) f->setVisible(on);
    };
    // The mark follows the free allowance, not the stage counter: with cjFree 3 it shows at 2
    // draws and is gone at 3.
    freeMark(chujiCJ, allCount_chuji < cjFree);
    freeMark(gaojiCJ, allCount_gaoji < gjFree);
}

// Reads the held tickets again and rewrites the labels; with 7 primary tickets they read 7/1 and
// 7/10.
void UIPanelZhuanPan::resetCostInfo() {
    using me::controller::command::huodong::CmdPanelChouJiang;
    tickets1 = CmdPanelChouJiang::ticketsHeld("45402");
    tickets2 = CmdPanelChouJiang::ticketsHeld("45403");
    if (lbl_chujiOne) lbl_chujiOne->setText(std::to_string(tickets1) + "/1");
    if (primaryNumTXTTen) primaryNumTXTTen->setText(std::to_string(tickets1) + "/10");
    if (lbl_gaojiOne) lbl_gaojiOne->setText(std::to_string(tickets2) + "/1");
    if (lbl_45402Num) lbl_45402Num->setText(std::to_string(tickets1));
    if (lbl_45403Num) lbl_45403Num->setText(std::to_string(tickets2));
    // True once the free draws are used up. request reads these flags to choose between a draw
    // with 0 tickets and one that costs a ticket, so they must be refreshed whenever the counters
    // change.
    isUseTool1 = allCount_chuji >= cjFree;
    isUseTool2 = allCount_gaoji >= gjFree;
}

void UIPanelZhuanPan::clearPrize() {
    if (!showAward) return;
    if (auto h = std::dynamic_pointer_cast<Box>(showAward->getChildByName("holder"))) h->removeAllChild();
    if (auto c = std::dynamic_pointer_cast<Label>(showAward->getChildByName("count"))) c->setText("");
}

// final_ keeps pointing at the last stop's image after this, so a repeated call just hides the
// same image again.
void UIPanelZhuanPan::hideFinal() {
    if (final_) final_->setVisible(false);
}

// Takes down the old prize and highlight first, because they belong to the wheel being replaced.
// awards has to be set before fillCells, which draws from it, and pageChosen lets a later init
// return to this page.
void UIPanelZhuanPan::switchPage(bool primary) {
    clearPrize();
    hideFinal();
    primaryPage = primary;
    pageChosen = true;
    if (img_CJ) img_CJ->setSkin(primary ? "png.common.img_DLCJliang" : "png.common.img_DLCJan");
    if (img_DMR) img_DMR->setSkin(primary ? "png.common.img_DLGJan" : "png.common.img_DLGJliang");
    awards = UIPanelChouJiang::poolOf(primary ? me::constant::BuildRewardIdConst::buildreward_ZhuanPanChuji
                                              : me::constant::BuildRewardIdConst::buildreward_ZhuanPanGaoji);
    if (choujiangleixing) choujiangleixing->setText(primary ? "初级抽奖：" : "高级抽奖：");
    if (choujiangcishu) choujiangcishu->setText(std::to_string(primary ? ChujiCount : GaojiCount));
    if (jieshao1) jieshao1->setVisible(primary);
    if (chujiCJ) chujiCJ->setVisible(primary);
    if (shilianchou) shilianchou->setVisible(primary);
    if (jieshao2) jieshao2->setVisible(!primary);
    if (gaojiCJ) gaojiCJ->setVisible(!primary);
    fillCells();
}

void UIPanelZhuanPan::fillCells() {
    if (!showAwardBox) return;
    // Bounded by both the ten cells and the pool size, so a shorter pool is not read past its end.
    for (int k = 0; k < maxAward && k < static_cast<int>(awards.size()); ++k) {
        auto cell =
            std::dynamic_pointer_cast<Box>(showAwardBox->getChildByName("itemNum" + std::to_string(k)));
        if (!cell) continue;
        auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
        if (holder) holder->removeAllChild();
        const auto item =
            me::model::proxy::BuildProxy::getInstance().getGameitemById(awards[static_cast<std::size_t>(k)]);
        // The first id that the catalog lacks, or whose item holds several things, ends the
        // filling.
        if (!item || item->getItems().size() > 1) break;
        showPrize(holder.get(), std::dynamic_pointer_cast<Label>(cell->getChildByName("count")).get(),
                  awards[static_cast<std::size_t>(k)]);
    }
}

// Each branch tests the stage first, then the free draws, then the tickets. It ends in a warning,
// a draw event or a purchase of the missing tickets; the counters do not move here but in
// callBackFunction.
void UIPanelZhuanPan::request(const std::string& button) {
    hideFinal();
    clearPrize();
    // Primary draws are closed when the stage is full or an advanced stage is under way. With
    // cjAll 30 and gjAll 5 that means 30 primary draws, or 1 to 4 advanced ones.
    const bool primaryBlocked = ChujiCount == cjAll || (GaojiCount > 0 && GaojiCount < gjAll);
    auto draw = [this](const char* kind, const char* size, int tickets, const char* ticket) {
        runCallbackWith(E::Choujiang,
                        Value::array({Value(kind), Value(size), Value(tickets), Value(ticket)}));
    };
    auto& users = me::model::proxy::UserProxy::getInstance();
    if (button == "chujiCJ") {
        if (primaryBlocked) return void(UIWarnMsgPopup::show(kNoPrimary));
        if (!isUseTool1) return draw("chuji", "1", 0, "45402");
        if (tickets1 >= 1) return draw("chuji", "1", 1, "45402");
        users.buyActiveItem(45402, 1);
    } else if (button == "gaojiCJ") {
        // Advanced draws open only after the primary stage is complete and close when their own
        // count reaches gjAll.
        if (GaojiCount == gjAll || ChujiCount < cjAll) return void(UIWarnMsgPopup::show(kNoAdvanced));
        if (!isUseTool2) return draw("gaoji", "1", 0, "45403");
        if (tickets2 >= 1) return draw("gaoji", "1", 1, "45403");
        users.buyActiveItem(45403, 1);
    } else if (button == "shilianchou") {
        if (primaryBlocked) return void(UIWarnMsgPopup::show(kNoTen));
        // The ten draws must fit into the current stage: with cjAll 30 and 21 made, 9 are left and
        // the ten-draw is refused.
        if (cjAll - ChujiCount < kTen) return void(UIWarnMsgPopup::show(kTenShort));
        if (allCount_chuji < cjAll && ChujiCount < cjFree) return void(UIWarnMsgPopup::show(kTenFree));
        if (tickets1 >= kTen) {
            // draw holds a raw this and runs only when the question is answered, so the weak
            // pointer is checked before it is used.
            std::weak_ptr<UIPanelZhuanPan> weak = getInstance();
            me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
                kTenAsk, [weak, draw](const std::string& b) {
                    if (b == "okBtn" && weak.lock()) draw("chuji", "10", kTen, "45402");
                });
            return;
        }
        // Only the shortfall is bought: 7 tickets held ask for 3 more.
        users.buyActiveItem(45402, kTen - tickets1);
    }
}

// Counts the draw, finds the stop cell and starts the spin. A ten-draw adds 10 to both primary
// counters; a kind other than "chuji" adds 1 to the advanced ones.
void UIPanelZhuanPan::callBackFunction(const Value& result, const std::string& kind,
                                       const std::string& size) {
    if (kind == "chuji") {
        const int n = size == "10" ? kTen : 1;
        ChujiCount = Saturating::add(ChujiCount, n);
        allCount_chuji = Saturating::add(allCount_chuji, n);
    } else {
        GaojiCount = Saturating::add(GaojiCount, 1);
        allCount_gaoji = Saturating::add(allCount_gaoji, 1);
    }
    if (choujiangleixing) choujiangleixing->setText(kind == "chuji" ? "初级抽奖：" : "高级抽奖：");
    // Written before the counters may be zeroed below, so the last advanced draw of a cycle still
    // shows its full count.
    if (choujiangcishu) choujiangcishu->setText(std::to_string(kind == "chuji" ? ChujiCount : GaojiCount));
    lastPrizes_.clear();
    // A result that is not an object, or has no itemArr array, leaves lastPrizes_ empty; the spin
    // still runs and ends in the list popup.
    const Value& ids = result.isObject() ? result["itemArr"] : Value::undefined();
    if (ids.isArray())
        for (const auto& id : ids.asArray())
            lastPrizes_.push_back(id.isString() ? id.asString() : id.toString());
    single_.clear();
    if (lastPrizes_.size() == 1) {
        single_ = lastPrizes_.front();
        // Stays at -1 when the prize is not on the wheel. If an id fills cells 2 and 6, the first
        // match, 2, is taken. With several prizes stopIndex keeps its earlier value, and
        // onComplete hides that highlight.
        stopIndex = -1;
        for (int k = 0; k < static_cast<int>(awards.size()) && k < maxAward; ++k)
            if (awards[static_cast<std::size_t>(k)] == single_) {
                stopIndex = k;
                break;
            }
    }
    resetCostInfo();
    // The last advanced draw closes the cycle, and both stage counters restart at 0. The allCount
    // values stay, as they measure the free draws. A gjAll of 0 does not trigger the reset.
    if (GaojiCount >= gjAll && gjAll > 0) {
        ChujiCount = 0;
        GaojiCount = 0;
    }
    auto& u = player();
    // init reads the counters from the player, so without this write a reopened window would show
    // the old ones.
    u.ChujiCount = ChujiCount;
    u.GaojiCount = GaojiCount;
    u.allCount_chuji = allCount_chuji;
    u.allCount_gaoji = allCount_gaoji;
    initShowUserInfo();
    setControls(false);
    // Removes a step still pending, so that two chains of steps cannot run at once.
    App::timer().clearTimer(this, &UIPanelZhuanPan::onStep);
    spinStep_ = 0;
    // Step c lights cell (c - 1) % 10. Stop index 4 gives 35 steps, and 34 % 10 is 4 again.
    spinSteps_ = stepsFor(stopIndex);
    spinning_ = true;
    App::timer().doOnce(period_, this, &UIPanelZhuanPan::onStep);
}

// One step of the spin. Each step books the next one itself, because the wait changes along the
// way.
void UIPanelZhuanPan::onStep() {
    const int c = ++spinStep_;
    const int R = spinSteps_;
    clearPrize();
    const int k = (c - 1) % maxAward;
    // Both neighbours go dark, wrapping round the wheel: at cell 0 these are cells 9 and 1.
    for (int n : {(k + maxAward - 1) % maxAward, (k + 1) % maxAward})
        if (auto img = cellImage(n)) img->setVisible(false);
    if (auto img = cellImage(k)) {
        img->setVisible(true);
        // Remembered so that hideFinal can remove the stop's highlight later.
        if (c == R) final_ = img;
    }
    highlighted_ = k;
    // The period left after the last step is the wait before the next spin's first one.
    period_ = periodAfter(c, R);
    if (c < R) {
        App::timer().doOnce(period_, this, &UIPanelZhuanPan::onStep);
        return;
    }
    spinning_ = false;
    lastSpinSteps_ = c;
    onComplete();
}

void UIPanelZhuanPan::onComplete() {
    // A single prize goes into the window's own prize box. Several prizes, or none, open the list
    // popup, and the highlight goes because it marks no single prize.
    if (lastPrizes_.size() == 1 && showAward) {
        showPrize(std::dynamic_pointer_cast<Box>(showAward->getChildByName("holder")).get(),
                  std::dynamic_pointer_cast<Label>(showAward->getChildByName("count")).get(), single_);
    } else {
        hideFinal();
        UIPanelShowAward::show(lastPrizes_);
    }
    initShowUserInfo();
    // The controls come back when the stop's effect has played (or timed out).
    effect_.play(effectClip1, [this] { endSpin(); });
}

// Reached both after the stop effect and from afterHide, so it must work whether or not a step is
// still pending.
void UIPanelZhuanPan::endSpin() {
    App::timer().clearTimer(this, &UIPanelZhuanPan::onStep);
    spinning_ = false;
    spinStep_ = 0;
    setControls(true);
}

bool UIPanelZhuanPan::spinning() const {
    return spinning_;
}
int UIPanelZhuanPan::spinStep() const {
    return spinStep_;
}
int UIPanelZhuanPan::highlighted() const {
    return highlighted_;
}
// closeBtn stands for the whole group, since setControls switches all of it together; without that
// button the controls count as on.
bool UIPanelZhuanPan::controlsOn() const {
    return !closeBtn || !closeBtn->disabled();
}

// Controls the layout lacks are skipped.
void UIPanelZhuanPan::setControls(bool on) {
    for (const auto& c : std::initializer_list<std::shared_ptr<Component>>{
             chujiCJ, gaojiCJ, closeBtn, chujijiemian, gaojijiemian, jieshao1, jieshao2, shilianchou,
             cashBuyBtn, goldBuyBtn})
        if (c) {
            c->setDisabled(!on);
            c->setMouseEnabled(on);
        }
}

// Mixes prices read from the configuration now with limits and the cost word kept by init, so init
// has to run first.
std::string UIPanelZhuanPan::rulesText() const {
    const auto& p = params();
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return "1. 活动期间，玩家可以花费" + n(p.Active_ZhuanPan_Cost_CJ) + costWord + "进行初级抽奖;\n" +
           "2. 玩家每人每天可以进行" + n(cjFree) + "次免费初级抽奖;\n" + "3. 初级抽奖进行" + n(cjAll) +
           "次后，玩家可以进行" + n(gjAll) + "次高级抽奖,高级抽奖每天最多可免费抽奖" + n(gjFree) + "次;\n" +
           "4. 高级抽奖需要花费" + n(p.Active_ZhuanPan_Cost_DMR) + costWord +
           "，且高级抽奖的奖励比初级抽奖丰厚许多哦;\n" +
           "5. 高级抽奖次数完毕后，玩家再次转回到初级抽奖，并再次累计次数；\n" +
           "6.注意：累计次数第二天会清零哦！！！！请不要浪费自己的次数哦！！";
}

void UIPanelZhuanPan::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelZhuanPan::onTap);
}

void UIPanelZhuanPan::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelZhuanPan::onTap);
}

// The spinning test must precede endSpin, which clears that flag. A spin that has already stopped
// keeps its highlight.
void UIPanelZhuanPan::afterHide() {
    // A spin cut short by the hiding ends here: its prize is already credited.
    if (spinning()) hideFinal();
    effect_.stop();
    endSpin();
}

void UIPanelZhuanPan::onTap(MouseEvent& e) {
    // Climbs from the clicked object to the window, so a click on a button's child reaches the
    // button's name. A click that meets no known name does nothing.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        // A disabled component swallows the click before its name or its parents are looked at,
        // which blocks the controls during a spin.
        if (auto* c = dynamic_cast<Component*>(d); c && c->disabled()) return;
        if (n == "jieshao1" || n == "jieshao2") return void(UIPanelShowMessage::show(rulesText()));
        if (n == "goldBuyBtn") return runCallbackWith(E::GoldBuyBtn, Value::array());
        if (n == "cashBuyBtn") return runCallbackWith(E::CashBuyBtn, Value::array());
        if (n == "closeBtn") return runCallbackWith(E::closeBtn, Value::array());
        if (n == "btn_45402rimaryLottery") return runCallbackWith(E::buyItem, Value::array({Value(45402)}));
        if (n == "btn_45403advancedLottery") return runCallbackWith(E::buyItem, Value::array({Value(45403)}));
        if (n == "chujijiemian") return switchPage(true);
        if (n == "gaojijiemian") return switchPage(false);
        if (n == "chujiCJ" || n == "gaojiCJ" || n == "shilianchou") return request(n);
        if (n == "btnProbabilityTips") {
            hideFinal();
            clearPrize();
            UIChoujiangProbabilityTipsAlert::show(params().Active_Zhuanpan_Probability);
            return;
        }
    }
}

}  // namespace me::view::panel::huodong
