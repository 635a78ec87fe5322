/*
 * Shows one island of the arena map with its gate markers, the star total and the stamina bar.
 * Both init methods pick the island, set up stamina and call showMap, which loads the background;
 * the layout and markers are built in onPicture when the picture arrives. A token ties each load
 * to its request, so a late answer to an earlier one is dropped. Stamina is computed once from the
 * race record and then advanced locally by a one-second timer. Taps climb to a named control and
 * go through press, gates by way of tapGate. afterHide undoes all of this, so each showing starts
 * afresh.
 */
#include "me/view/panel/fight/arenas/UILevelScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/events/fight/EventArenasScene.h"
#include "me/model/proxy/ArenasGateProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UIArenasGateView.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "me/view/ui/arenas/arenas1UI.h"
#include "me/view/ui/arenas/arenas2UI.h"
#include "me/view/ui/arenas/arenas3UI.h"
#include "me/view/ui/arenas/arenas4UI.h"
#include "me/view/ui/arenas/arenas5UI.h"
#include "me/view/ui/arenas/arenas6UI.h"
#include "me/view/ui/arenas/arenas7UI.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/utils/Context.h"
#include "platform/data/Value.h"
#include "platform/display/BitmapData.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventArenasScene;
using me::model::proxy::FightProxy;
using me::model::vo::DragRace;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

std::shared_ptr<Component> islandLayout(std::int32_t island) {
    namespace ui = me::view::ui::arenas;
    using Make = std::function<std::shared_ptr<Component>()>;
    // The table holds functions, so only the requested layout is built. Entry 0 is island 1, and
    // startIsLandNum must not exceed the number of entries.
    static const Make makers[] = {
        [] { return Component::create<ui::arenas1UI>(); }, [] { return Component::create<ui::arenas2UI>(); },
        [] { return Component::create<ui::arenas3UI>(); }, [] { return Component::create<ui::arenas4UI>(); },
        [] { return Component::create<ui::arenas5UI>(); }, [] { return Component::create<ui::arenas6UI>(); },
        [] { return Component::create<ui::arenas7UI>(); }};
    if (island < 1 || island > DragRace::startIsLandNum) return nullptr;
    return makers[island - 1]();
}

// The pointer is borrowed and may be null, so callers test it and fetch it again on each call
// instead of keeping it.
const me::model::vo::GlobalParams* params() {
    return me::model::proxy::GameProxy::getInstance().GlobalParam().get();
}

}  // namespace

std::shared_ptr<UILevelScene> UILevelScene::getInstance() {
    static const auto instance = Component::create<UILevelScene>();
    return instance;
}

// Pure arithmetic, shared by the first display and later redraws. With regular 3, beyond 4, a cap
// of 6 and a maximum of 5, the sum 7 is cut to 6: the text is "6/5", the bar is full and nothing
// recovers. With regular 3 and beyond 0 it gives "3/5", a fraction of 0.6 and a running recovery.
UILevelScene::Stamina UILevelScene::stamina(std::int32_t regular, std::int32_t beyond,
                                            std::int32_t buyPointMax, std::int32_t countMax,
                                            std::int32_t recoverSeconds) {
    Stamina s;
    // Summed in 64 bits so that two large counts cannot overflow before the cap applies. A
    // negative beyond adds nothing.
    std::int64_t p = regular;
    if (beyond >= 0) p += beyond;
    // A cap the configuration does not give caps nothing.
    if (buyPointMax > 0 && p >= buyPointMax) p = buyPointMax;
    s.shown = static_cast<std::int32_t>(p);
    s.text = std::to_string(s.shown) + "/" + std::to_string(countMax);
    // Without a maximum or a recovery period there is nothing to divide by or to count down.
    if (countMax <= 0 || recoverSeconds <= 0) return s;
    s.fraction = std::min(1.0, std::max(0.0, static_cast<double>(p) / countMax));
    s.recovering = p < countMax;
    return s;
}

// Seconds until the next point. With a period of 300 and 700 seconds elapsed, 700 % 300 is 100, so
// 200 remain. At an exact multiple, such as 600, the answer is the full 300 and not 0.
std::int32_t UILevelScene::countDownStart(double now, std::int64_t arenasTs, std::int32_t recoverSeconds) {
    if (recoverSeconds <= 0) return 0;
    const auto e = platform::data::Value(std::floor(now)).toInt() - arenasTs;
    return static_cast<std::int32_t>(recoverSeconds - e % recoverSeconds);
}

// A gate outside the given island overrides it, and gate 0 leaves the island alone. If an island
// had ten gates, island 2 would cover 11 to 20: gate 15 keeps island 2, while gate 25 switches to
// the island of that gate.
std::int32_t UILevelScene::shownIsland(std::int32_t island, std::int32_t gate) {
    std::int32_t n = island;
    const std::int32_t per = DragRace::perIsLandGateTotalNum;
    if (gate > 0 && (gate < per * (island - 1) + 1 || gate > per * island)) n = DragRace::islandOfGate(gate);
    // Every gate won (a frontier past the last island) shows the last island.
    return std::max(1, std::min(DragRace::startIsLandNum, n));
}

void UILevelScene::initPanel(std::int32_t island) {
    fill(island);
    _curmapIndex = shownIsland(island, 0);
    initLifeInfoShow();
    showMap();
}

// Opens the map on the island that holds the given gate; without a positive gate it falls back to
// the plain island choice.
void UILevelScene::initPanelCallBack(std::int32_t island, std::int32_t gate) {
    if (gate <= 0) {
        initPanel(island);
        return;
    }
    fill(island);
    _curmapIndex = shownIsland(island, gate);
    initLifeInfoShow();
    showMap();
}

void UILevelScene::fill(std::int32_t island) {
    const DragRace& race = FightProxy::getInstance().dragRace;
    // A copy of the frontier that tapGate tests against. If the record moves on, the panel must be
    // initialised again before the next gate accepts a tap.
    _currentGate = race.raceLevel;
    // Keeps the island that was asked for, which can differ from _curmapIndex, the island actually
    // shown.
    _selectIslandId = island;
    if (starCountTf) starCountTf->setLabels(std::to_string(race.TotalStarNUM()));
}

void UILevelScene::initLifeInfoShow() {
    const auto* g = params();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t countMax = g ? g->Arenas_Count_Max : 0;
    const std::int32_t period = g ? g->Arenas_Recover1Count_Seconds : 0;
    // The regular points are computed only with a positive maximum and period and a known user;
    // otherwise they count as 0.
    const std::int32_t regular = countMax > 0 && period > 0 && user
                                     ? FightProxy::getInstance().dragRace.DayLeftPhysicalPoint(
                                           user->getNowServerTime(), period, countMax)
                                     : 0;
    const Stamina s =
        stamina(regular, user ? user->beyondPoint : 0, g ? g->BuyPoint_Max : 0, countMax, period);
    // From here on this one number includes the extra points and the cap.
    _curPhysicalPoint = s.shown;
    drawStamina();
    if (s.recovering)
        startCountDown();
    else
        stopCountDown();
}

void UILevelScene::drawStamina() {
    const auto* g = params();
    // The extra points and the cap go in as 0 because _curPhysicalPoint already contains them;
    // passing them again would count the extra points twice.
    const Stamina s = stamina(_curPhysicalPoint, 0, 0, g ? g->Arenas_Count_Max : 0,
                              g ? g->Arenas_Recover1Count_Seconds : 0);
    if (bar) bar->setValue(s.fraction);
    if (barLable) barLable->setText(s.text);
}

// Aligns the countdown with the recovery start in the race record, then lets tick run once a
// second.
void UILevelScene::startCountDown() {
    const auto* g = params();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t period = g ? g->Arenas_Recover1Count_Seconds : 0;
    _countDownTs = countDownStart(user ? user->getNowServerTime() : 0,
                                  FightProxy::getInstance().dragRace.arenasTs, period);
    if (timeTf) timeTf->setText(fw::utils::Sutil::turnTimeToStr(_countDownTs));
    App::timer().doLoop(1000, this, &UILevelScene::tick);
}

// Also runs when nothing was counting, to blank the time text when stamina is full.
void UILevelScene::stopCountDown() {
    _countDownTs = 0;
    if (timeTf) timeTf->setText("");
    App::timer().clearTimer(this, &UILevelScene::tick);
}

// Advances stamina on the client between two full computations. The settings are read again each
// second, and the loop ends if they no longer give a maximum and a period.
void UILevelScene::tick() {
    const auto* g = params();
    const std::int32_t countMax = g ? g->Arenas_Count_Max : 0;
    const std::int32_t period = g ? g->Arenas_Recover1Count_Seconds : 0;
    if (countMax <= 0 || period <= 0) {
        stopCountDown();
        return;
    }
    // A count of 2 drops to 1 and redraws the time; the next tick reaches 0 and grants a point.
    // With a maximum of 5, going from 3 to 4 starts a new period, while going from 4 to 5 ends the
    // countdown.
    if (--_countDownTs <= 0) {
        ++_curPhysicalPoint;
        if (_curPhysicalPoint >= countMax)
            stopCountDown();
        else
            _countDownTs = period;
        drawStamina();
    } else if (timeTf) {
        timeTf->setText(fw::utils::Sutil::turnTimeToStr(_countDownTs));
    }
}

void UILevelScene::showMap() {
    if (upBtn) upBtn->setVisible(false);
    if (downBtn) downBtn->setVisible(false);
    backPicUrl_ = URI::picUrl() + "fight/arenas" + std::to_string(_curmapIndex) + ".jpg";
    // Remembered so that afterHide can release every picture loaded during this showing, not just
    // the last one.
    dicRecordBackImg.insert(backPicUrl_);
    me::view::panel::start::UIWaitLoadPopup::setVisible(false);
    me::view::panel::start::UIWaitLoadPopup::show();
    // Replacing the token destroys the previous one, so the handlers of an earlier request find
    // theirs expired and do nothing. Only the latest request can reach onPicture.
    loadToken_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = loadToken_;
    const auto arrived = [this, token](const auto& args) {
        if (token.expired()) return;
        onPicture(Handler::arg<osvan::core::managers::ResContent>(args, 0).bitmap());
    };
    const auto failed = [this, token](const auto&) {
        if (token.expired()) return;
        // A failed load takes the same path as a missing bitmap, so the waiting popup is closed
        // there in both cases.
        onPicture(nullptr);
    };
    App::commonLoader().loadBMD(backPicUrl_, Handler::make(arrived), nullptr, Handler::make(failed));
}

void UILevelScene::onPicture(const std::shared_ptr<platform::display::BitmapData>& bmd) {
    // The request is settled; a second answer with the same token is now ignored.
    loadToken_.reset();
    me::view::panel::start::UIWaitLoadPopup::hide();
    // A height of 0 is refused too, because imgScal divides by it.
    if (!bmd || bmd->height() <= 0) {
        // Nothing to place the markers on: the map goes and the chooser under it stays.
        App::log().warn(this, "arena map picture not loaded:", backPicUrl_);
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoPicture);
        if (onNoPicture) onNoPicture();
        return;
    }
    // Markers go before the panel is emptied, so that their effects are stopped and not merely
    // detached.
    clearMarkers();
    if (levelPanel) levelPanel->content()->removeAllChild();
    const auto& ctx = osvan::core::utils::Context::getInstance();
    const double aw = ctx.uiAdaptWidth() > 0 ? ctx.uiAdaptWidth() : 800;
    const double ah = ctx.uiAdaptHeight() > 0 ? ctx.uiAdaptHeight() : 480;
    const double dw = ctx.uiDesignWidth() > 0 ? ctx.uiDesignWidth() : 800;
    const double dh = ctx.uiDesignHeight() > 0 ? ctx.uiDesignHeight() : 480;
    // The smaller ratio keeps both bars within the screen. For a 960 x 480 area and an 800 x 480
    // design, the ratios are 1.2 and 1, so the scale is 1 and an 800 wide bar starts at x 80.
    const double s = std::min(aw / dw, ah / dh);
    for (auto* b : {upbox.get(), downbox.get()}) {
        if (!b) continue;
        b->setScaleX(s);
        b->setScaleY(s);
        b->setX((aw - b->width() * s) / 2);
    }
    if (upbox) upbox->setY(0);
    // Leaves two percent of the height free below the bar: at 480 its lower edge is at 470.4.
    if (downbox) downbox->setY(ah * 0.98 - downbox->height() * s);
    if (!levelPanel) return;
    levelPanel->setHeight(ah);
    levelPanel->setWidth(aw);
    levelPanel->setImgScalGetErr(true);
    // The picture is fitted to the height alone. One of 2000 x 960 on a height of 480 gets the
    // scale 0.5 and a width of 1000. placeMarkers uses the same factor, which keeps the markers on
    // their spots.
    imgScal = ah / bmd->height();
    backImg = Component::create<osvan::core::components::Image>();
    backImg->setBitmapData(bmd);
    backImg->setHeight(ah);
    backImg->setWidth(bmd->width() * imgScal);
    backImg->setMouseEnabled(false);
    levelPanel->addChild(backImg);
    // Happens once per showing, since afterHide clears the flag. The callback runs before the
    // island layout and markers exist; code that needs them waits for kMapHasBeComplet.
    if (!_firstLoadComp) {
        setVisible(true);
        _firstLoadComp = true;
        runCallbackWith(E::loadGateFirstComplete, Value::array());
    }
    islandView_ = islandLayout(_curmapIndex);
    if (!islandView_) {
        App::log().error(this,
                         "Miss Asset:", "me.view.ui.arenas.arenas" + std::to_string(_curmapIndex) + "UI");
        return;
    }
    levelPanel->addChild(islandView_);
    levelPanel->refresh();
    levelPanel->scrollTo(0, 0);
    placeMarkers();
}

// Needs a fresh layout and a current imgScal. Run twice on the same layout it would scale the
// holders twice: an x of 400 at 0.5 becomes 200, then 100.
void UILevelScene::placeMarkers() {
    if (!islandView_) return;
    const DragRace& race = FightProxy::getInstance().dragRace;
    auto* island = dynamic_cast<platform::display::DisplayObjectContainer*>(islandView_.get());
    // With ten gates per island, map 2 would start at 10 * 1 + 1 = 11 and end at 20. Gates are
    // numbered through the whole campaign, and the holder names follow that.
    const std::int32_t first = DragRace::perIsLandGateTotalNum * (_curmapIndex - 1) + 1;
    for (std::int32_t k = first; k < first + DragRace::perIsLandGateTotalNum; ++k) {
        auto holder = std::dynamic_pointer_cast<Box>(island->getChildByName("gate_" + std::to_string(k)));
        // A layout without a holder for this gate simply shows no marker for it.
        if (!holder) continue;
        // Empties the holder of whatever the layout put there; a marker among the children also
        // has its effects stopped.
        while (holder->numChildren() > 0) {
            auto child = holder->removeChildAt(0);
            if (auto v = std::dynamic_pointer_cast<UIArenasGateView>(child)) v->hide();
        }
        holder->setX(holder->x() * imgScal);
        holder->setY(holder->y() * imgScal);
        holder->setScaleX(imgScal);
        holder->setScaleY(imgScal);
        // The holder becomes the tap target itself, and its "gate_" name is what onTap looks for.
        holder->setMouseChildren(false);
        // A gate missing from the table still shows its number.
        me::model::proxy::ArenasGateProxy::getInstance().getArenasGateById(std::to_string(k));
        auto view = UIArenasGateView::getInstance(k, race);
        view->show(*holder);
        markers_.push_back(view);
    }
    // Sent after the loop, so a listener can already fetch any placed marker through marker().
    dispatchEvent(platform::events::Event(kMapHasBeComplet));
}

// hide leaves the marker in its holder, so it is removed here as well. The parent is tested
// because a marker may already be detached.
void UILevelScene::clearMarkers() {
    for (const auto& m : markers_) {
        m->hide();
        if (m->parent()) m->parent()->removeChild(m.get());
    }
    markers_.clear();
}

// Gives null for a gate on another island, and for every gate until a picture has arrived.
std::shared_ptr<UIArenasGateView> UILevelScene::marker(std::int32_t gate) const {
    for (const auto& m : markers_)
        if (m->gate() == gate) return m;
    return nullptr;
}

// Gates past the frontier are ignored, cleared gates are reported at once, and the frontier gate
// must first pass the star test. With unlockstar "12", a total of 11 brings the warning and 12
// passes. A frontier gate missing from the table does nothing.
void UILevelScene::tapGate(std::int32_t g) {
    if (g > _currentGate) return;
    // Set before the star test, so it also holds a gate that was then refused.
    _selectGateId = g;
    if (g == _currentGate) {
        const auto row =
            me::model::proxy::ArenasGateProxy::getInstance().getArenasGateById(std::to_string(g));
        if (!row) return;
        const double need = std::atof(row->unlockstar.c_str());
        if (FightProxy::getInstance().dragRace.TotalStarNUM() < need) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNotEnoughStars);
            return;
        }
    }
    runCallbackWith(E::gate_btn, Value::array({g}));
}

void UILevelScene::press(const std::string& control) {
    if (control == "configBtn") {
        runCallbackWith(E::config_btn, Value::array());
    } else if (control == "returnBtn") {
        runCallbackWith(E::return_btn, Value::array());
        if (UINovice::num == UINovice::warStar5) UINovice::continuePlay();
    } else if (control == "buyBtn") {
        // Only reports the wish to buy; stamina on screen changes when the panel is initialised
        // again.
        runCallbackWith(E::buy_Btn, Value::array());
    } else if (control.rfind("gate_", 0) == 0 && control.size() > 5) {
        // The number follows the five characters of the prefix, so "gate_12" gives 12. The length
        // test drops a bare "gate_".
        tapGate(std::atoi(control.c_str() + 5));
    }
}

// If the first picture arrived before this call, the flag is already set and the scene stays
// visible.
void UILevelScene::afterShow() {
    // Invisible until the first picture is in place; the frame is docked by the map display.
    setVisible(_firstLoadComp);
}

void UILevelScene::afterHide() {
    // Dropping the token first means a picture still loading cannot rebuild the map in a hidden
    // scene.
    loadToken_.reset();
    // The timer loop would otherwise keep calling tick while the scene is hidden.
    stopCountDown();
    for (const auto& url : dicRecordBackImg)
        App::commonLoader().clearResLoaded(url);
    dicRecordBackImg.clear();
    backImg.reset();
    clearMarkers();
    if (levelPanel) levelPanel->content()->removeAllChild();
    islandView_.reset();
    // The next showing again starts invisible and reports its first picture.
    _firstLoadComp = false;
}

void UILevelScene::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UILevelScene::onTap);
}

void UILevelScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UILevelScene::onTap);
}

void UILevelScene::onTap(MouseEvent& e) {
    // Climbs from the hit object to the nearest ancestor with a known name, so tapping a part of a
    // button counts as the button. The search ends at the scene itself.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "configBtn" || n == "returnBtn" || n == "buyBtn" || n.rfind("gate_", 0) == 0) {
            press(n);
            return;
        }
    }
}

}  // namespace me::view::panel::fight::arenas
