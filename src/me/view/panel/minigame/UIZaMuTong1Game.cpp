/*
 * Plays a smash as two events that may finish in either order: the end of the effect and the
 * server's reply. onTap passes a barrel touch to smash, which locks the window, starts the effect
 * and sends the call. Whichever of smashShown and smashed comes second calls showSmash, which
 * shows the prize and unlocks, with pendingPrize_ carrying the item id between them. setMessage
 * resets this state at every show and asks for the player's counts, while afterHide cuts the
 * effect, the bob and the drawer short.
 */
#include "me/view/panel/minigame/UIZaMuTong1Game.h"

#include "App.h"
#include "fw/utils/kvb/TweenUtil.h"
#include "me/ApplicationFacade.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/constant/ResTypeConst.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MiniProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ActiveInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/ActivityPeriod.h"
#include "me/view/panel/huodong/PointsRankRows.h"
#include "me/view/panel/huodong/TouchedName.h"
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"
#include "me/view/panel/huodong/UIPanelActiveIntergralRank.h"
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"
#include "me/view/panel/minigame/UIZamutongRecordAlert.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/data/Saturating.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::minigame {

using me::controller::command::huodong::CmdPanelChouJiang;
using me::model::proxy::MiniProxy;
using me::view::panel::huodong::PointsRankRows;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// A string is taken as it is and other values go through toString, so an item id sent as a number
// can still serve as a lookup key.
std::string text(const Value& v) {
    return v.isString() ? v.asString() : v.toString();
}
void setShown(const std::shared_ptr<platform::display::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}
}  // namespace

std::shared_ptr<UIZaMuTong1Game> UIZaMuTong1Game::getInstance() {
    static const auto instance = [] {
        auto p = Component::create<UIZaMuTong1Game>();
        p->setName("barrelGame");
        return p;
    }();
    return instance;
}

std::shared_ptr<UIZaMuTong1Game> UIZaMuTong1Game::show(bool modal,
                                                       platform::display::DisplayObjectContainer* parent) {
    const auto& w = getInstance();
    // The call names MyDialog because the static show of this class hides the inherited one. The
    // window goes up first and is then reset, so a reused instance starts each show afresh.
    w->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal);
    w->setMessage();
    return w;
}

void UIZaMuTong1Game::initialize() {
    tongtongUI::initialize();
    // Bound once to the two members; onPanelOpened later refills them and passes on just the row
    // count.
    if (rankList) PointsRankRows::bind(*rankList, currentRank, currentRankReward);
    drawer_.bind({showImage, showSprite, rankGrayImage, stateLabel}, [this] { onPanelOpened(); });
    // The resting height is read before any bob has moved the picture; stopBob returns to it.
    if (effectImg) effectImgY_ = effectImg->y();
}

// Null when the box is missing, has no child of that name, or the child is no Clip; callers must
// check.
std::shared_ptr<Clip> UIZaMuTong1Game::barrel(int n) const {
    return stuffBox ? std::dynamic_pointer_cast<Clip>(stuffBox->getChildByName("stuff" + std::to_string(n)))
                    : nullptr;
}

// Frame 0 is a whole barrel and frame 1 a broken one. The frame is the sole record of it, so a
// missing barrel counts as not broken.
bool UIZaMuTong1Game::broken(int n) const {
    const auto b = barrel(n);
    return b && b->frame() == 1;
}

// Brings the reused window back to its starting state: effect stopped, barrels whole, lock and
// pending prize dropped, drawer closed. The level bar is drawn only when the reply arrives, so
// until then it keeps what it showed before.
void UIZaMuTong1Game::setMessage() {
    effect_.stop();
    setShown(effectClip, false);
    renew();
    locked_ = false;
    pendingPrize_.reset();
    const auto& p = params();
    if (activeTxT)
        activeTxT->setText(
            huodong::ActivityPeriod::text(p.Active_ZaMuTong_Start_TS, p.Active_ZaMuTong_EndTS));
    if (ruleTXT)
        ruleTXT->setText("1、每敲碎一个罐子需要消耗" + std::to_string(p.Active_ZaMuTong_Cost) + "钻石");
    initShowUserInfo();
    startBob();
    drawer_.close();
    isOpen = drawer_.isOpen();
    const bool ranks = p.Tongtong_OnOffButton == 1;
    setShown(lastRankBtn, ranks);
    setShown(currentRankBtn, ranks);
    huodong::UIActionRuleTipAlert::show(kRule);
    std::weak_ptr<UIZaMuTong1Game> weak = std::static_pointer_cast<UIZaMuTong1Game>(shared_from_this());
    MiniProxy::getInstance().mainGoldEgg([weak](const Value& result) {
        auto self = weak.lock();
        // A reply that is no object leaves the earlier userInfo and level bar in place.
        if (!self || !result.isObject()) return;
        auto info = std::make_shared<me::model::vo::minigame::MiniGameUserInfo>();
        fw::utils::JSONUtil::RowReader<me::model::vo::minigame::MiniGameUserInfo>().fill(result, *info);
        self->userInfo = info;
        self->drawLevel();
    });
}

void UIZaMuTong1Game::initShowUserInfo() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    if (countTf) countTf->setText(u ? Value(u->cash()).toString() : "0");
    if (toolNumTXT) toolNumTXT->setText(std::to_string(CmdPanelChouJiang::ticketsHeld("45406")));
}

// Sets the smash count to 0 together with the frames, so the count always starts from a full set
// of whole barrels. Touch is given back too, since smash takes it from the barrel it hits.
void UIZaMuTong1Game::renew() {
    clickedNum = 0;
    for (int n = 1; n <= StuffNum; ++n)
        if (auto b = barrel(n)) {
            b->setFrame(0);
            b->setMouseEnabled(true);
        }
}

// Also releases the lock, which is how a successful smash ends in showSmash. Without userInfo the
// bar is drawn for a count of 0.
void UIZaMuTong1Game::drawLevel() {
    locked_ = false;
    const auto b = MiniProxy::getInstance().levelBar(userInfo ? userInfo->hammerCount : 0);
    if (lvTf) lvTf->setLabels(std::to_string(b.lv));
    if (bar) {
        bar->setValue(b.value);
        bar->setLabel(b.label);
    }
}

// The checks run before anything changes, so a refused touch leaves no lock, effect or request
// behind.
void UIZaMuTong1Game::smash(int n) {
    auto b = barrel(n);
    if (locked_ || !b || broken(n)) return;
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    const auto& p = params();
    // With no user the time is 0, which lies outside any period that starts later than 0.
    if (!inWindow(u ? u->getNowServerTime() : 0, p.Active_ZaMuTong_Start_TS, p.Active_ZaMuTong_EndTS)) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kOver);
        return;
    }
    // With no hammer in store the touch turns into a purchase of one and smashes nothing; the
    // player has to touch again.
    if (CmdPanelChouJiang::ticketsHeld("45406") <= 0) {
        me::model::proxy::UserProxy::getInstance().buyActiveItem(45406, 1);
        return;
    }
    // Held from here until the prize is shown or the call fails; onTap ignores every name
    // meanwhile, the close button included.
    locked_ = true;
    pendingPrize_.reset();
    b->setMouseEnabled(false);
    // The barrel's position is relative to stuffBox, so the box's own position is added before the
    // offset. A box at (100, 200) with a barrel at (30, 40) puts the clip at (190, 175).
    if (effectClip) {
        effectClip->setX((stuffBox ? stuffBox->x() : 0) + b->x() + 60);
        effectClip->setY((stuffBox ? stuffBox->y() : 0) + b->y() - 65);
    }
    effect_.play(
        effectClip, [this, n] { smashShown(n); }, kSmashTimeoutMs);
    std::weak_ptr<UIZaMuTong1Game> weak = std::static_pointer_cast<UIZaMuTong1Game>(shared_from_this());
    // Sent at the touch: the effect plays while the server answers, so no animation holds it up.
    MiniProxy::getInstance().smashGoldEgg(
        [weak](const Value& result) {
            if (auto self = weak.lock()) self->smashed(result);
        },
        [weak, n](const Value&) {
            if (auto self = weak.lock()) self->smashFailed(n);
        });
}

// The effect's end. If the reply is not in yet, the barrel just stays broken and smashed goes on
// from there.
void UIZaMuTong1Game::smashShown(int n) {
    if (auto b = barrel(n)) b->setFrame(1);
    if (pendingPrize_) showSmash();
}

// The server has taken the hammer and drawn the prize: both are the player's now, whatever the
// window shows meanwhile.
void UIZaMuTong1Game::smashed(const Value& result) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    // The local store is brought in line with the server here, one hammer less, without asking for
    // the store again.
    if (users.map)
        if (auto stone = users.map->getStoreStoneMapItemById("45406"))
            users.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, 1);
    // The first request may have failed or still be under way, so the counts start from an empty
    // record.
    if (!userInfo) userInfo = std::make_shared<me::model::vo::minigame::MiniGameUserInfo>();
    const Value points = result.isObject() ? result["addpoint"] : Value();
    userInfo->goldEggPoint = Saturating::add(userInfo->goldEggPoint, points.isNil() ? 0 : points.toInt());
    userInfo->hammerCount = Saturating::add(userInfo->hammerCount, 1);
    const std::string itemid = result.isObject() ? text(result["itemid"]) : std::string();
    // An id with no known item stores nothing, yet the smash still runs to its end and unlocks.
    if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemid))
        users.putGameItemInStore(item);
    // Set before the check, since showSmash reads it. While the effect plays it waits for
    // smashShown; even an empty id marks the reply as arrived.
    pendingPrize_ = itemid;
    if (!effect_.playing()) showSmash();
}

// The second half of a successful smash, run once both the effect and the reply are done. The
// prize is taken out of pendingPrize_ first, so it cannot be shown twice.
void UIZaMuTong1Game::showSmash() {
    const std::string itemid = pendingPrize_.value_or("");
    pendingPrize_.reset();
    initShowUserInfo();
    // Hidden meanwhile: the prize is already stored, so only the lock is left to release. The
    // smash is not counted, as the next show renews the barrels anyway.
    if (!isShown()) {
        locked_ = false;
        return;
    }
    // The third smash raises the count from 2 to 3, which makes all seven barrels whole and the
    // count 0 again.
    if (++clickedNum >= RenewNum) renew();
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemid);
    // The item is captured by value, so the collect effect does not depend on a later smash.
    huodong::UIPetEggLotteryResultAlert::show({itemid}, [item] {
        if (item) me::module::map::effect::RewardCollect::showItem(*item);
    });
    drawLevel();
}

// The failure may come after the effect has ended and broken the barrel, so the frame is set back
// as well as the touch. Nothing was taken from the store or counted before the reply, so there is
// nothing else to undo.
void UIZaMuTong1Game::smashFailed(int n) {
    effect_.stop();
    pendingPrize_.reset();
    if (auto b = barrel(n)) {
        b->setFrame(0);
        b->setMouseEnabled(true);
    }
    locked_ = false;
}

// The panel has slid out: the running ranking is asked for afresh.
void UIZaMuTong1Game::onPanelOpened() {
    const auto& info = me::model::proxy::GameProxy::getInstance().ActiveInfos();
    // Copied into the reply's callback, so the prize names are those known when the ranking was
    // asked for.
    const std::string prizes = info ? info->RankPrize_Tongtong : std::string();
    std::weak_ptr<UIZaMuTong1Game> weak = std::static_pointer_cast<UIZaMuTong1Game>(shared_from_this());
    MiniProxy::getInstance().mainGoldEgg([weak, prizes](const Value& result) {
        auto self = weak.lock();
        if (!self) return;
        // Without a ranking array the rows of the last good reply stay and are shown again.
        if (result.isObject() && result["goldEggRank"].isArray())
            self->currentRank = me::model::vo::minigame::MiniGameRankUser::listOf(result["goldEggRank"]);
        self->currentRankReward = PointsRankRows::prizeNames(prizes);
        if (self->rankList) PointsRankRows::show(*self->rankList, self->currentRank.size());
    });
}

void UIZaMuTong1Game::startBob() {
    // Ends an earlier bob first, so two tweens never pull at the picture and the new one starts
    // from the resting height.
    stopBob();
    bob_ = fw::utils::kvb::TweenUtil::tweenPosition(effectImg, kBobSec, 0, kBobDrop);
}

void UIZaMuTong1Game::stopBob() {
    if (bob_) bob_->kill();
    bob_.reset();
    // A killed tween leaves the picture wherever it was; without this each restart could begin
    // lower than the last.
    if (effectImg) effectImg->setY(effectImgY_);
}

bool UIZaMuTong1Game::bobbing() const {
    return bob_ && bob_->isActive();
}

void UIZaMuTong1Game::lastRank() {
    auto& proxy = MiniProxy::getInstance();
    // The capture refers to the object getInstance returned, not to a local of this function, so
    // it holds when the reply comes later.
    proxy.getLastRankData([&proxy](const Value& result) {
        const Value rank = result.isObject() ? result["goldEggRank"] : Value();
        if (!rank.isArray()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoLastRank);
            return;
        }
        // The rows go to the proxy before the panel opens, as show is given only the name of the
        // ranking.
        proxy.getLastRankArr(rank);
        huodong::UIPanelActiveIntergralRank::show("tongtong");
    });
}

void UIZaMuTong1Game::afterHide() {
    tongtongUI::afterHide();
    clickedNum = 0;
    stopBob();
    drawer_.interrupt();
    isOpen = drawer_.isOpen();
    // Nothing follows a smash effect cut short: its prize is stored already, or will be at its reply,
    // which then only unlocks the hidden window.
    effect_.stop();
    // A prize still pending means the reply has come and no later call would unlock, so it is done
    // here. With none pending, a lock stays on until smashed or smashFailed runs.
    if (pendingPrize_) {
        pendingPrize_.reset();
        locked_ = false;
    }
}

void UIZaMuTong1Game::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZaMuTong1Game::onTap);
}

void UIZaMuTong1Game::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIZaMuTong1Game::onTap);
}

void UIZaMuTong1Game::onTap(MouseEvent& e) {
    if (locked_) return;
    huodong::forEachTouchedName(e, this, [this](const std::string& name) {
        auto& f = me::ApplicationFacade::getInstance();
        // Accepts "stuff1" to "stuff7"; the last character less '0' is the number, so "stuff3"
        // smashes barrel 3.
        if (name.size() == 6 && name.rfind("stuff", 0) == 0 && name[5] >= '1' && name[5] <= '7') {
            smash(name[5] - '0');
        } else if (name == "btnClose") {
            hide();
        } else if (name == "lookBtn") {
            f.sendNotification("PanelActionItemViewCommand",
                               Value::array({Value(me::constant::BuildRewardIdConst::buildreward_ZaMuTong)}),
                               "PanelActionItemViewCommand_show");
        } else if (name == "getRewardsBtn") {
            UIZamutongRecordAlert::show(userInfo, true, parent());
        } else if (name == "buyItemBtn") {
            me::model::proxy::UserProxy::getInstance().buyActicveItemVerymuch(45406);
        } else if (name == "buyBtn") {
            f.sendNotification("PayCommand", Value::array({Value(me::constant::ResTypeConst::Cash)}),
                               "PayCommand_Account_not_enoughProperty");
        } else if (name == "currentRankBtn") {
            drawer_.toggle();
            isOpen = drawer_.isOpen();
        } else if (name == "lastRank") {
            lastRank();
        } else if (name == "btnProbabilityTips") {
            huodong::UIChoujiangProbabilityTipsAlert::show(params().Active_TongTong_Probability);
        } else {
            // Tells the walk over the touched names that this one was not handled.
            return false;
        }
        return true;
    });
}

}  // namespace me::view::panel::minigame
