/*
 * Runs a card lottery as a state machine over eight cards. Taps enter through onTap and leave as
 * events; the answers return through onDeal, onFlip or their cancel methods, and the end of each
 * effect moves the state on through onRevealed, onShuffled or onTurned. The deal lives in
 * _lotterInfo, _lotterItemArr, _recordSelectCardIdArr and shuffled_, from which fill can redraw
 * it. Reveal, shuffle and flip share one effect_, so only one of them may run at a time; the
 * button states and _couldStartClickCard keep them apart.
 */
#include "me/view/panel/huodong/UIPanelDuanwuFestivalLotter.h"

#include "App.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/events/huodong/EventDuanwuFestivalLotter.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ActiveInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/huodong/ActivityPeriod.h"
#include "me/view/panel/huodong/LotteryPicture.h"
#include "me/view/panel/huodong/PointsRankRows.h"
#include "me/view/panel/huodong/TouchedName.h"
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"
#include "me/view/panel/huodong/UIDuanwuFestivalLotteryLVRewardAlert.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Saturating.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventDuanwuFestivalLotter;
using me::controller::command::huodong::CmdPanelChouJiang;
using me::model::proxy::DuanwuFestivalLotterProxy;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// Without a user this is an empty string. It serves to tell whose deal is being kept.
std::string openid() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    return u ? u->openid.toString() : std::string();
}
std::string text(const Value& v) {
    return v.isString() ? v.asString() : v.toString();
}
void setShown(const std::shared_ptr<platform::display::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}
// Takes "on" while the component stores "disabled", hence the negation. A part absent from the
// layout is skipped, as in setShown.
void enable(const std::shared_ptr<Component>& c, bool on) {
    if (c) c->setDisabled(!on);
}
}  // namespace

std::shared_ptr<UIPanelDuanwuFestivalLotter> UIPanelDuanwuFestivalLotter::getInstance() {
    // The name is set inside the initialiser, so it is given once, before any caller gets the
    // window.
    static const auto instance = [] {
        auto p = Component::create<UIPanelDuanwuFestivalLotter>();
        p->setName("cardFlip");
        return p;
    }();
    return instance;
}

UIPanelDuanwuFestivalLotter::~UIPanelDuanwuFestivalLotter() {
    App::clearJobsOf(this);
}

void UIPanelDuanwuFestivalLotter::initialize() {
    choujiangzongziUI::initialize();
    if (rankList) PointsRankRows::bind(*rankList, _currentRankArr, _currentRankReward);
    // The ranking is requested from this callback, not by fill, so it costs nothing until the
    // drawer is opened.
    drawer_.bind({showImage, showSprite, rankGrayImage, stateLabel}, [this] { onDrawerOpened(); });
}

// Turns an index from 0 into the fields numbered from 1: 0 gives card1 and 7 gives card8. Any
// other index gives null, which callers must check for.
std::shared_ptr<Box> UIPanelDuanwuFestivalLotter::card(int index) const {
    switch (index) {
        case 0:
            return card1;
        case 1:
            return card2;
        case 2:
            return card3;
        case 3:
            return card4;
        case 4:
            return card5;
        case 5:
            return card6;
        case 6:
            return card7;
        case 7:
            return card8;
        default:
            return nullptr;
    }
}

void UIPanelDuanwuFestivalLotter::fill() {
    setShown(zongziTab, false);
    setShown(zuanshiTab, false);
    _lotterIndex = 2;
    const auto& p = params();
    if (activeTxT) activeTxT->setText(ActivityPeriod::text(p.Active_Duanwu_Start_TS, p.Active_Duanwu_EndTS));
    initShowUserInfo();
    if (tipTXT) tipTXT->setText(kTips);
    if (refreshCostTXT) refreshCostTXT->setText("1");
    for (auto* tab : {zongziTab.get(), zuanshiTab.get()})
        if (tab)
            if (auto mark = tab->getChildByName("selectImg")) mark->setVisible(false);
    setShown(costCash, false);
    setShown(costZongzi, false);
    // Effects end before the cards are redrawn, so no clip of an earlier showing lies over them.
    stopEffects();
    // A deal is restored only for the login that made it. If another player has logged in since,
    // resetCards drops it.
    if (!_lotterInfo.isNil() && dealOwner_ == openid())
        restoreDeal();
    else
        resetCards();
    isUseTicket = true;
    if (!_userinfo) _userinfo = std::make_shared<me::model::vo::huodong::DuanwuFestivalLotterUserInfo>();
    // The reply may arrive after the window is gone, so the callback holds a weak pointer and
    // gives up if it cannot be locked.
    std::weak_ptr<UIPanelDuanwuFestivalLotter> weak =
        std::static_pointer_cast<UIPanelDuanwuFestivalLotter>(shared_from_this());
    DuanwuFestivalLotterProxy::getInstance().mainDuanwuLotter([weak](const Value& result) {
        auto self = weak.lock();
        if (!self || !result.isObject()) return;
        // A fresh object is filled and then swapped in, so a field missing from the reply falls
        // back to its default instead of keeping the old value.
        auto info = std::make_shared<me::model::vo::huodong::DuanwuFestivalLotterUserInfo>();
        fw::utils::JSONUtil::RowReader<me::model::vo::huodong::DuanwuFestivalLotterUserInfo>().fill(result,
                                                                                                    *info);
        self->_userinfo = info;
        self->setLevelBar();
    });
    drawer_.close();
    // isOpen is a copy of the drawer's state and has to be read again after each drawer call made
    // here.
    isOpen = drawer_.isOpen();
    // Only the value 1 shows the two ranking buttons; any other value hides both.
    const bool ranks = p.DuanWu_OnOffButton == 1;
    setShown(lastRankBtn, ranks);
    setShown(currentRankBtn, ranks);
}

// Forgets the deal and leaves every card back up, with only a refresh possible. It also clears
// shuffled_, which nothing else does, so each deal can be shuffled once.
void UIPanelDuanwuFestivalLotter::resetCards() {
    _lotterItemArr.clear();
    _recordSelectCardIdArr.clear();
    _lotterInfo = Value();
    selectCardIndex = -1;
    shuffled_ = false;
    for (int i = 0; i < kCards; ++i) {
        auto c = card(i);
        if (!c) continue;
        c->setVisible(true);
        setShown(c->getChildByName("backImg"), true);
        setShown(c->getChildByName("forImg"), false);
        setShown(c->getChildByName("costBox"), false);
        if (auto info = std::dynamic_pointer_cast<Box>(c->getChildByName("infoBox"))) {
            info->setVisible(false);
            if (auto n = std::dynamic_pointer_cast<Label>(info->getChildByName("itemName"))) n->setText("");
            if (auto h = std::dynamic_pointer_cast<Box>(info->getChildByName("holder"))) h->removeAllChild();
        }
    }
    setShown(effectClip1, false);
    setShown(effectClip2, false);
    enable(xipaiEffectBtn, false);
    enable(refreshBtn, true);
    _couldStartClickCard = false;
    state_ = State::NoDeal;
}

// The kept deal as it was left: dealt cards face up until shuffled, then the ready cards.
void UIPanelDuanwuFestivalLotter::restoreDeal() {
    // Bounded by the cards and by the items dealt, since a deal may hold fewer than eight ids.
    for (int i = 0; i < kCards && static_cast<std::size_t>(i) < _lotterItemArr.size(); ++i)
        putItem(i, _lotterItemArr[static_cast<std::size_t>(i)]);
    selectCardIndex = -1;
    enable(refreshBtn, true);
    // shuffled_ is set only in onShuffled, so a deal whose shuffle did not get that far comes back
    // face up and can be shuffled again. A deal left in the middle of its reveal comes back with
    // all its cards face up.
    if (shuffled_) {
        enable(xipaiEffectBtn, false);
        _couldStartClickCard = true;
        state_ = State::Ready;
        showCost();
    } else {
        for (int i = 0; i < kCards; ++i)
            showFace(i);
        enable(xipaiEffectBtn, true);
        _couldStartClickCard = false;
        state_ = State::Dealt;
    }
}

void UIPanelDuanwuFestivalLotter::initShowUserInfo() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    if (cashTXT) cashTXT->setText(u ? Value(u->cash()).toString() : "0");
    // Counted once for two labels: with 3 held they read "3" and "3/1", the second against the
    // price of one refresh.
    const std::int32_t refresh = CmdPanelChouJiang::ticketsHeld("45401");
    if (zongziTXT) zongziTXT->setText(std::to_string(CmdPanelChouJiang::ticketsHeld("45102")));
    if (lbl_choujiangTicket1)
        lbl_choujiangTicket1->setText(std::to_string(CmdPanelChouJiang::ticketsHeld("45407")));
    if (lbl_shuaxinTicket2) lbl_shuaxinTicket2->setText(std::to_string(refresh));
    if (refreshCostTXT) refreshCostTXT->setText("1");
    if (refreshBtn_numTXT) refreshBtn_numTXT->setText(std::to_string(refresh) + "/1");
}

// Level, bar value and bar label all derive from the points total, so this has to follow each
// change of it. Missing user info counts as 0 points.
void UIPanelDuanwuFestivalLotter::setLevelBar() {
    const auto b = DuanwuFestivalLotterProxy::getInstance().levelBar(
        _userinfo ? _userinfo->duanwuFestivalLotterPoint : 0);
    if (lvTf) lvTf->setLabels(std::to_string(b.lv));
    if (bar) {
        bar->setValue(b.value);
        bar->setLabel(b.label);
    }
}

void UIPanelDuanwuFestivalLotter::onDeal(const Value& reply) {
    if (!_userinfo) _userinfo = std::make_shared<me::model::vo::huodong::DuanwuFestivalLotterUserInfo>();
    // A reply without addpoint leaves the total as it is.
    if (reply.isObject() && !reply["addpoint"].isNil())
        _userinfo->duanwuFestivalLotterPoint =
            Saturating::add(_userinfo->duanwuFestivalLotterPoint, reply["addpoint"].toInt());
    stopEffects();
    // resetCards wipes _lotterInfo and the item list and turns the refresh button on. The new
    // reply must therefore be stored after it, and the button turned off again.
    resetCards();
    _lotterInfo = reply;
    dealOwner_ = openid();
    enable(refreshBtn, false);
    enable(xipaiEffectBtn, false);
    // Without a cards array the list stays empty, and revealNext then passes straight to Dealt.
    if (reply.isObject() && reply["cards"].isArray())
        for (const auto& id : reply["cards"].asArray())
            _lotterItemArr.push_back(text(id));
    _couldStartClickCard = false;
    // State and count are set before revealNext, which can finish at once for an empty deal;
    // setting them later would overwrite its Dealt.
    state_ = State::Revealing;
    count = 0;
    revealNext();
    initShowUserInfo();
    setLevelBar();
}

// Gives back the refresh button that onTap turned off when it sent the request. During a reveal, a
// shuffle or a shown flip the button is left alone, because the end of that effect turns it on.
void UIPanelDuanwuFestivalLotter::onDealCancelled() {
    if (state_ != State::Revealing && state_ != State::Shuffling && state_ != State::Flipping)
        enable(refreshBtn, true);
}

// Fills in name and picture but does not turn the card. Both are cleared first, so an unknown id
// leaves an empty face and not the previous prize.
void UIPanelDuanwuFestivalLotter::putItem(int index, const std::string& id) {
    auto c = card(index);
    if (!c) return;
    auto info = std::dynamic_pointer_cast<Box>(c->getChildByName("infoBox"));
    if (!info) return;
    auto name = std::dynamic_pointer_cast<Label>(info->getChildByName("itemName"));
    auto holder = std::dynamic_pointer_cast<Box>(info->getChildByName("holder"));
    if (name) name->setText("");
    if (holder) holder->removeAllChild();
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
    if (!item) return;
    if (name) name->setText(item->name);
    if (holder) LotteryPicture::put(*holder, item->picUrl());
}

void UIPanelDuanwuFestivalLotter::showFace(int index) {
    auto c = card(index);
    if (!c) return;
    // Needed because playTurn hid the card while the effect stood in its place.
    c->setVisible(true);
    setShown(c->getChildByName("backImg"), false);
    setShown(c->getChildByName("costBox"), false);
    setShown(c->getChildByName("forImg"), true);
    setShown(c->getChildByName("infoBox"), true);
}

// Hides the card and lays effectClip2 over it: a card at 100, 200 puts the clip at 94, 195. The
// method passed as done runs when the effect ends or times out. Even without a card the effect is
// played, so the chain of steps goes on.
void UIPanelDuanwuFestivalLotter::playTurn(int index, void (UIPanelDuanwuFestivalLotter::*done)()) {
    auto c = card(index);
    if (c) c->setVisible(false);
    if (effectClip2 && c) {
        effectClip2->setX(c->x() - 6);
        effectClip2->setY(c->y() - 5);
    }
    effect_.play(
        effectClip2, [this, done] { (this->*done)(); }, kTurnTimeoutMs);
}

// One step of a loop that runs through effects: revealNext starts a turn, and onRevealed shows the
// face, raises count and calls revealNext again. With eight cards count goes from 0 to 7 during
// the turns, and at 8 the deal becomes Dealt.
void UIPanelDuanwuFestivalLotter::revealNext() {
    // The second test ignores ids beyond the eighth, for which there is no card.
    if (count >= _lotterItemArr.size() || count >= static_cast<std::size_t>(kCards)) {
        enable(refreshBtn, true);
        enable(xipaiEffectBtn, true);
        state_ = State::Dealt;
        App::log().info("UIPanelDuanwuFestivalLotter", "deal revealed:", static_cast<std::int64_t>(count),
                        "cards");
        return;
    }
    // The face is filled while still hidden, so it is ready when the turn ends.
    putItem(static_cast<int>(count), _lotterItemArr[count]);
    playTurn(static_cast<int>(count), &UIPanelDuanwuFestivalLotter::onRevealed);
}

void UIPanelDuanwuFestivalLotter::onRevealed() {
    // count is still the index of the card just turned, so the face must be shown before it is
    // raised.
    showFace(static_cast<int>(count));
    ++count;
    revealNext();
}

void UIPanelDuanwuFestivalLotter::shuffle() {
    // Leaving Dealt below makes a second tap during the shuffle do nothing.
    if (state_ != State::Dealt) return;
    enable(xipaiEffectBtn, false);
    enable(refreshBtn, false);
    for (int i = 0; i < kCards; ++i)
        if (auto c = card(i)) {
            // The cards stay hidden while the shuffle clip plays, already set back up; showCost
            // makes them visible again at its end.
            c->setVisible(false);
            setShown(c->getChildByName("backImg"), true);
            setShown(c->getChildByName("forImg"), false);
            setShown(c->getChildByName("infoBox"), false);
            setShown(c->getChildByName("costBox"), false);
        }
    // Set before the effect starts, so the Ready from onShuffled is the last word even if the
    // effect ends at once.
    state_ = State::Shuffling;
    effect_.play(
        effectClip1, [this] { onShuffled(); }, kShuffleTimeoutMs);
}

void UIPanelDuanwuFestivalLotter::onShuffled() {
    enable(refreshBtn, true);
    shuffled_ = true;
    showCost();
    _couldStartClickCard = true;
    state_ = State::Ready;
}

// Redraws the cards from _recordSelectCardIdArr: flipped ones show their face, the others their
// back with a price. The price belongs to the next flip, not to the card: after two flips the cost
// of the third is looked up and written on every card still unflipped.
void UIPanelDuanwuFestivalLotter::showCost() {
    const std::int32_t next = me::model::proxy::GameProxy::getInstance().getActive_DuanwuTurnCardCost(
        static_cast<std::int32_t>(_recordSelectCardIdArr.size()) + 1, 2);
    for (int i = 0; i < kCards; ++i) {
        auto c = card(i);
        if (!c) continue;
        c->setVisible(true);
        if (auto box = std::dynamic_pointer_cast<Box>(c->getChildByName("costBox"))) {
            setShown(box->getChildByName("costTicket"), true);
            setShown(box->getChildByName("costCash"), false);
            setShown(box->getChildByName("costZongZi"), false);
            if (auto n = std::dynamic_pointer_cast<Label>(box->getChildByName("numTXT")))
                n->setText(std::to_string(next));
        }
        const bool flipped = std::find(_recordSelectCardIdArr.begin(), _recordSelectCardIdArr.end(), i) !=
                             _recordSelectCardIdArr.end();
        setShown(c->getChildByName("forImg"), flipped);
        setShown(c->getChildByName("infoBox"), flipped);
        setShown(c->getChildByName("backImg"), !flipped);
        setShown(c->getChildByName("costBox"), !flipped);
    }
}

// Three clicks are ignored: one while a flip or another step is under way, one outside the eight
// cards, and one on a card already flipped.
void UIPanelDuanwuFestivalLotter::clickCard(int index) {
    if (!_couldStartClickCard || index < 0 || index >= kCards) return;
    if (std::find(_recordSelectCardIdArr.begin(), _recordSelectCardIdArr.end(), index) !=
        _recordSelectCardIdArr.end())
        return;
    // The lock and the state come before the callback. onFlipCancelled acts only in Flipping, so a
    // refusal given inside the callback would otherwise be ignored and the lock would stay on.
    _couldStartClickCard = false;
    state_ = State::Flipping;
    // The first value is the number of flips already made, so it counts from 0. A third flip, on
    // card5, sends 2, the lottery index as text, the deal's token and card index 4.
    runCallbackWith(E::lotter,
                    Value::array({Value(static_cast<std::int32_t>(_recordSelectCardIdArr.size())),
                                  Value(std::to_string(_lotterIndex)), _lotterInfo["token"], Value(index)}));
}

void UIPanelDuanwuFestivalLotter::onFlip(const std::string& itemid, int index, std::int32_t addpoint) {
    // An index without a card is handled as a refused flip, so the cards can be clicked again.
    if (index < 0 || index >= kCards) return onFlipCancelled();
    if (!_userinfo) _userinfo = std::make_shared<me::model::vo::huodong::DuanwuFestivalLotterUserInfo>();
    _userinfo->duanwuFestivalLotterPoint = Saturating::add(_userinfo->duanwuFestivalLotterPoint, addpoint);
    setLevelBar();
    // Recorded before the effect starts, so that showCost, called at the end of the turn, already
    // counts this flip in the next price.
    _recordSelectCardIdArr.push_back(index);
    initShowUserInfo();
    putItem(index, itemid);
    // Marks a turn in progress: onTurned reads from it which card to show, and onFlipCancelled
    // takes a value of 0 or more as a sign to keep out.
    selectCardIndex = index;
    // No deal over a flip being shown: both would turn cards with the one effect.
    enable(refreshBtn, false);
    playTurn(index, &UIPanelDuanwuFestivalLotter::onTurned);
}

void UIPanelDuanwuFestivalLotter::onTurned() {
    // The index must be used before it is cleared on the next line.
    showFace(selectCardIndex);
    selectCardIndex = -1;
    enable(refreshBtn, true);
    _couldStartClickCard = true;
    state_ = State::Ready;
    showCost();
}

void UIPanelDuanwuFestivalLotter::onFlipCancelled() {
    // A refusal that comes when no flip is pending, or once the turn is being shown, must not
    // unlock the cards in the middle of the effect.
    if (state_ != State::Flipping || selectCardIndex >= 0) return;
    _couldStartClickCard = true;
    state_ = State::Ready;
}

// The button itself holds the answer; a missing button counts as off, which also stops onTap from
// sending a refresh.
bool UIPanelDuanwuFestivalLotter::refreshOn() const {
    return refreshBtn && !refreshBtn->disabled();
}

bool UIPanelDuanwuFestivalLotter::shuffleOn() const {
    return xipaiEffectBtn && !xipaiEffectBtn->disabled();
}

// Gives the name held by the card whether or not its face is showing; cardFaceUp tells that.
std::string UIPanelDuanwuFestivalLotter::cardItem(int index) const {
    auto c = card(index);
    auto info = c ? std::dynamic_pointer_cast<Box>(c->getChildByName("infoBox")) : nullptr;
    auto n = info ? std::dynamic_pointer_cast<Label>(info->getChildByName("itemName")) : nullptr;
    return n ? n->text() : std::string();
}

bool UIPanelDuanwuFestivalLotter::cardFaceUp(int index) const {
    auto c = card(index);
    auto face = c ? c->getChildByName("forImg") : nullptr;
    // The card itself must be visible too, so a card hidden during its turn does not count as face
    // up.
    return c && c->visible() && face && face->visible();
}

std::string UIPanelDuanwuFestivalLotter::cardCost(int index) const {
    auto c = card(index);
    auto box = c ? std::dynamic_pointer_cast<Box>(c->getChildByName("costBox")) : nullptr;
    // A hidden cost box gives no price, as on a flipped card, though its label may still hold an
    // old number.
    if (!box || !box->visible()) return "";
    auto n = std::dynamic_pointer_cast<Label>(box->getChildByName("numTXT"));
    return n ? n->text() : std::string();
}

// The drawer has slid in: the running ranking is asked for afresh.
void UIPanelDuanwuFestivalLotter::onDrawerOpened() {
    const auto& info = me::model::proxy::GameProxy::getInstance().ActiveInfos();
    std::weak_ptr<UIPanelDuanwuFestivalLotter> weak =
        std::static_pointer_cast<UIPanelDuanwuFestivalLotter>(shared_from_this());
    // Copied into a string so that the callback does not depend on info still being there when the
    // reply comes. Without activity info the prize text is empty.
    const std::string prizes = info ? info->RankPrize_DuanWu : std::string();
    DuanwuFestivalLotterProxy::getInstance().mainDuanwuLotter([weak, prizes](const Value& result) {
        auto self = weak.lock();
        if (!self) return;
        // The request is the one fill makes, but only the ranking is taken from it. A reply
        // without a ranking keeps the earlier rows, while the prize names are set either way.
        if (result.isObject() && result["duanwuaUserRankInfo"].isArray())
            self->_currentRankArr =
                me::model::vo::minigame::MiniGameRankUser::listOf(result["duanwuaUserRankInfo"]);
        self->_currentRankReward = PointsRankRows::prizeNames(prizes);
        if (self->rankList) PointsRankRows::show(*self->rankList, self->_currentRankArr.size());
    });
}

// Hides both clips as well as stopping the effect, since either one may have been playing.
void UIPanelDuanwuFestivalLotter::stopEffects() {
    effect_.stop();
    for (const auto& e : {effectClip1, effectClip2})
        if (e) {
            e->setIsAttemptContinuePlay(false);
            e->setVisible(false);
        }
}

void UIPanelDuanwuFestivalLotter::afterHide() {
    choujiangzongziUI::afterHide();
    // A flip being shown is the player's already: its card stays flipped in the kept deal.
    stopEffects();
    drawer_.interrupt();
    isOpen = drawer_.isOpen();
    selectCardIndex = -1;
    // A reveal cut short counts as finished. state_ itself stays as it was until the next fill
    // sets it through restoreDeal or resetCards.
    if (state_ == State::Revealing) count = _lotterItemArr.size();
}

void UIPanelDuanwuFestivalLotter::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelDuanwuFestivalLotter::onTap);
}

void UIPanelDuanwuFestivalLotter::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelDuanwuFestivalLotter::onTap);
}

// The lambda returns true for each name it knows, even if the tap had no effect, such as one on a
// refresh button that is off, and false for other names.
void UIPanelDuanwuFestivalLotter::onTap(MouseEvent& e) {
    forEachTouchedName(e, this, [this](const std::string& name) {
        // The length is tested first, which makes reading name[4] valid. "card1" becomes index 0
        // and "card8" index 7, while "card9" and "card10" do not match.
        if (name.size() == 5 && name.rfind("card", 0) == 0 && name[4] >= '1' && name[4] <= '8') {
            clickCard(name[4] - '1');
        } else if (name == "refreshBtn") {
            if (!refreshOn()) return true;
            // Turned off before the event goes out, so a second tap cannot ask for another deal,
            // and a refusal given inside the callback can still turn it on again.
            enable(refreshBtn, false);
            runCallbackWith(E::refresh, Value::array({Value(std::to_string(_lotterIndex))}));
        } else if (name == "xipaiEffectBtn") {
            if (shuffleOn()) shuffle();
        } else if (name == "btn_buyChoujiangItem") {
            runCallbackWith(E::buyItem, Value::array({Value("45407")}));
        } else if (name == "btn_buyRefrefsh") {
            runCallbackWith(E::buyItem, Value::array({Value("45401")}));
        } else if (name == "shopBtn") {
            runCallbackWith(E::shopBtn, Value::array());
        } else if (name == "getRewardsBtn") {
            UIDuanwuFestivalLotteryLVRewardAlert::show(_userinfo, true, parent());
        } else if (name == "currentRankBtn") {
            drawer_.toggle();
            isOpen = drawer_.isOpen();
        } else if (name == "lastRank") {
            runCallbackWith(E::lastRank, Value::array({Value("zongzi")}));
        } else if (name == "btnProbabilityTips") {
            UIChoujiangProbabilityTipsAlert::show(params().Active_Hongbag_Probability);
        } else if (name == "btnClose") {
            runCallbackWith(E::close, Value::array());
        } else {
            return false;
        }
        return true;
    });
}

}  // namespace me::view::panel::huodong
