#include "me/model/vo/map/GameMapItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/kvb/TweenUtil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameItemBuildAnimationView.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/effect/IconBob.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/MapState/BuildSelectBoxUI.h"
#include "me/view/ui/MapState/BuildStateIconUI.h"
#include "me/view/ui/MapState/LoadBoxUI.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "me/view/ui/MapState/sneakIconUI.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;
using me::view::scene::map::OperatingStateConst;
using osvan::core::components::Component;
using platform::display::Point;
using platform::display::Sprite;
using platform::events::MouseEvent;
namespace alert = me::view::panel::alert::useAlert;

namespace {
// Collect icon kind to the frame of its strip.
constexpr std::pair<int, int> kIconFrames[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 5}};

auto& tweens() {
    return App::tween().tweens();
}
void detachNode(platform::display::DisplayObject* node) {
    if (node && node->parent()) node->parent()->removeChild(node);
}
// Whether emptying a container that goes with the view can be left to its destructor: it is off
// the stage and no removal event would reach a listener (a child's, or one on the way up as the
// event bubbles). Its destructor lets the children go as emptying it would, without the events.
bool emptiedUnheard(const platform::display::DisplayObjectContainer& c) {
    if (c.stage()) return false;
    for (const platform::display::DisplayObject* p = &c; p; p = p->parent())
        if (p->listensForRemoved()) return false;
    return std::none_of(c.children().begin(), c.children().end(),
                        [](const auto& child) { return child->listensForRemoved(); });
}
}  // namespace

GameMapItem::GameMapItem(std::shared_ptr<ItemBuild> build, MapBase* map)
    : mapBase(map), itemBuild_(std::move(build)) {}

GameMapItem::~GameMapItem() {
    // Only the call that is safe at exit: tweens hold the view weakly and its callbacks check the
    // view's token, which goes with it. Not looked for again when stopLoops dropped the view's jobs
    // and no job of any owner was noted since (a cleared map's thousand views).
    if (!jobsCleared_ || App::jobsNoted() != jobsClearedAt_) App::clearJobsOf(this);
}

void GameMapItem::setUp() {
    init(itemBuild_);
    if (IsInitDataFrist()) runBuild();
}

me::view::scene::SceneBase* GameMapItem::scene() const {
    return mapBase ? mapBase->scene : nullptr;
}

double GameMapItem::serverNow() const {
    const auto& user = UserProxy::getInstance().user();
    return user ? user->getNowServerTime() : 0;
}

std::weak_ptr<int> GameMapItem::lifeToken() {
    if (disposed_) return {};
    if (!life_) life_ = std::make_shared<int>(0);
    return life_;
}

bool GameMapItem::needsActivation() const {
    return itemBuild_ && itemBuild_->activation == "1" && itemBuild_->ison == 0;
}

void GameMapItem::init(std::shared_ptr<ItemBuild> build) {
    disposed_ = false;
    life_.reset();
    itemBuild_ = std::move(build);
    if (!itemBuild_) itemBuild_ = std::make_shared<ItemBuild>();
    const auto& b = *itemBuild_;
    itemName = b.name;
    if (realWH.x < 0 || realWH.y < 0) realWH = {b.bx, b.by};
    pointArea = std::max(1, ConfigText::toInt(b.width));
    depthKeyCheck();
    const double tw = mapBase ? mapBase->tileWidth() : 64, th = mapBase ? mapBase->tileHeight() : 32;
    tileWh = {pointArea * tw, pointArea * th};
    remainBuildTime = ConfigText::toInt(b.build_time);
    exp = ConfigText::toInt(b.exp);
    space = b.buildSpace();
    me::view::scene::map::MapGridCells::getAreaGrid(realWH, pointArea, pointArr);

    // The former layer went with dispose; the picture stands on the view until one is needed.
    buildLayer.layer_.reset();
    laidOut_ = true;

    // The former holders went with dispose; the new ones stand nowhere until the picture is in.
    kitMc.reset();
    resIconMc.reset();
    kitHidden_ = false;
    holderSerial_ = 0;
    const auto userState = UserProxy::getUserState();
    resHolderActive_ = userState == UserProxy::IN_HOME;
    sneakHolderActive_ = userState == UserProxy::Sneak_STRANGER;
}

void GameMapItem::putLate(IconHolder& holder, Sprite* layer, bool upper) {
    holder.order = holderSerial_ * 2 + (upper ? 1 : 0);
    if (disposed_ || holderSerial_ == 0 || !layer) return;
    const Point a = anchorPoint();
    holder.setX(a.x);
    holder.setY(a.y);
    IconHolder::putInOrder(*layer, std::static_pointer_cast<IconHolder>(holder.shared_from_this()));
}

GameMapItem::IconHolder& GameMapItem::kitHolder() {
    if (!kitMc) {
        kitMc = std::make_shared<IconHolder>();
        kitMc->setMouseEnabled(false);
        kitMc->setMouseChildren(false);
        if (kitHidden_) kitMc->setVisible(false);
        putLate(*kitMc, mapBase ? mapBase->iconLayout.get() : nullptr, false);
    }
    return *kitMc;
}

GameMapItem::IconHolder& GameMapItem::collectHolder() {
    if (!resIconMc) {
        resIconMc = iconHolder(resHolderActive_, &GameMapItem::onResIconClick);
        putLate(*resIconMc, mapBase ? mapBase->resIconLayout.get() : nullptr, false);
    }
    return *resIconMc;
}

const std::shared_ptr<Sprite>& GameMapItem::PictureLayer::sprite() const {
    if (!layer_ && view_) view_->makePictureLayer();
    return layer_;
}

void GameMapItem::makePictureLayer() {
    auto& layer = buildLayer.layer_;
    layer = std::make_shared<Sprite>();
    // The layer answers a touch for everything in it.
    layer->setMouseChildren(false);
    // One asked for before the first init or after dispose stands nowhere.
    if (!laidOut_ || disposed_) return;
    const bool pictureHere = buildingMC_ && buildingMC_->parent() == this;
    addChildAt(layer, pictureIndex());
    if (pictureHere) layer->addChild(buildingMC_);
}

const platform::display::DisplayObject* GameMapItem::pictureNode() const {
    if (const auto& layer = buildLayer.layer_; layer && layer->parent() == this) return layer.get();
    if (buildingMC_ && buildingMC_->parent() == this) return buildingMC_.get();
    return nullptr;
}

int GameMapItem::pictureIndex() const {
    if (const auto* node = pictureNode()) return getChildIndex(node);
    if (!laidOut_ || disposed_) return numChildren();
    // What stands under the picture is at the bottom of the list, and only that.
    int under = 0;
    for (const platform::display::DisplayObject* node :
         {static_cast<const platform::display::DisplayObject*>(selectedGrid.get()),
          static_cast<const platform::display::DisplayObject*>(liansuoBoxMc_.get()),
          static_cast<const platform::display::DisplayObject*>(buildGrids_.get())})
        if (node && node->parent() == this) ++under;
    return under;
}

int GameMapItem::abovePicture() const {
    const auto* node = pictureNode();
    return node ? getChildIndex(node) + 1 : pictureIndex();
}

// Under everything else of the view, at its origin; it only ever holds the map's selection box.
Sprite& GameMapItem::selectionHolder() {
    if (!selectedGrid) {
        selectedGrid = std::make_shared<Sprite>();
        selectedGrid->setMouseEnabled(false);
        selectedGrid->setMouseChildren(false);
        if (!disposed_) addChildAt(selectedGrid, 0);
    }
    return *selectedGrid;
}

// Right above the view's own collect holder, where it stood when every view made it at once.
void GameMapItem::makeSneakHolder() {
    sneakIconMc = iconHolder(sneakHolderActive_, &GameMapItem::onSneakIconClick);
    putLate(*sneakIconMc, mapBase ? mapBase->resIconLayout.get() : nullptr, true);
}

// Between the selection grid and the picture: the chain box under the footprint grid.
me::view::ui::MapState::BuildSelectBoxUI& GameMapItem::selectBox() {
    if (!liansuoBoxMc_) {
        liansuoBoxMc_ = Component::create<me::view::ui::MapState::BuildSelectBoxUI>();
        if (liansuoBoxMc_->clip) liansuoBoxMc_->clip->setFrame(pointArea - 1);
        liansuoBoxMc_->setVisible(false);
        if (!disposed_) {
            const int at = !buildGrids_                    ? pictureIndex()
                           : buildGrids_->parent() == this ? getChildIndex(buildGrids_.get())
                                                           : numChildren();
            addChildAt(liansuoBoxMc_, at);
        }
    }
    return *liansuoBoxMc_;
}

me::view::ui::views::BuildGridUI& GameMapItem::grids() {
    if (!buildGrids_) {
        buildGrids_ = Component::create<me::view::ui::views::BuildGridUI>();
        if (buildGrids_->clip) buildGrids_->clip->setFrame(pointArea - 1);
        buildGrids_->setMouseEnabled(false);
        buildGrids_->setMouseChildren(false);
        buildGrids_->setX(68);
        buildGrids_->setY(33);
        buildGrids_->setVisible(false);
        if (!disposed_) addChildAt(buildGrids_, pictureIndex());
    }
    return *buildGrids_;
}

std::shared_ptr<GameMapItem::IconHolder> GameMapItem::iconHolder(bool active,
                                                                 void (GameMapItem::*click)(MouseEvent&)) {
    auto holder = std::make_shared<IconHolder>();
    holder->setMouseChildren(false);
    holder->setVisible(active);
    holder->setMouseEnabled(active);
    holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameMapItem::onIconDown);
    holder->addEventListener(MouseEvent::CLICK, this, click);
    return holder;
}

// ---- derived values

std::int32_t GameMapItem::corePoint() const {
    return static_cast<std::int32_t>(std::trunc(y() - pointArea / 2.0 * 32));
}

void GameMapItem::placementChanged() {
    Sprite::placementChanged();
    depthKeyCheck();
}

void GameMapItem::depthKeyCheck() {
    if (depthListed && mapBase && corePoint() != depthKey) mapBase->depthKeyMoved();
}

std::int32_t GameMapItem::accNeedCash() const {
    return static_cast<std::int32_t>(std::ceil(getRemainingTime() / 3600.0));
}

std::string GameMapItem::BuildName() const {
    return itemBuild_ ? itemBuild_->name : std::string();
}

std::string GameMapItem::itemBuildPicUrl() const {
    return itemBuild_ ? itemBuild_->picUrl() : std::string();
}

int GameMapItem::chargeIconFrame() const {
    return chargeMc && chargeMc->iconClip ? chargeMc->iconClip->frame() : -1;
}

std::string GameMapItem::countdownText() const {
    return loderMC && loderMC->timeTXT ? loderMC->timeTXT->text() : std::string();
}

Point GameMapItem::anchorPoint() const {
    if (!mapBase || !mapBase->gridWorld()) return {x(), y()};
    return mapBase->gridWorld()->getStagePointByGrid(realWH.x, realWH.y);
}

Point GameMapItem::flyStart() const {
    // From the selection holder: at the view's origin, off the tree once the view is disposed.
    const Point p = selectedGrid ? selectedGrid->localToGlobal({0, 0})
                    : disposed_  ? Point{0, 0}
                                 : localToGlobal({0, 0});
    return {p.x - pointArea * 16.0, p.y - pointArea * 32.0};
}

// ---- picture

namespace {

// A building picture's address and the loader's cached answer for it, kept by picture name so
// that a fill's views of one picture build and hash its address once. The address holds while
// the building folder's version stays; the answer while the loader's cache has not changed.
struct KnownPicture {
    std::string address;
    const osvan::core::managers::ResContent* hit = nullptr;
    std::uint64_t cacheChanges = 0;
};

const KnownPicture& knownPicture(const ItemBuild& build) {
    static std::unordered_map<std::string, KnownPicture> table;
    static std::uint64_t folderVersion = 0;
    if (const std::uint64_t v = URI::buildVqxUrlVersion(); v != folderVersion) {
        table.clear();
        folderVersion = v;
    }
    const auto [it, made] = table.try_emplace(build.img_name);
    KnownPicture& known = it->second;
    if (made) build.appendPicUrl(known.address);
    const std::uint64_t changes = osvan::core::managers::ResLoader::cacheChanges();
    if (made || known.cacheChanges != changes) {
        known.hit = App::buildLoader().findResLoaded(known.address);
        known.cacheChanges = changes;
    }
    return known;
}

}  // namespace

void GameMapItem::loderSwf(bool levelUp) {
    // A picture already loaded is the answer the loader's queue would give at once: taken
    // directly, without a request and its handler for each of a fill's thousand views.
    KnownPicture unnamed;  // no record: the empty address, asked as it is
    if (!itemBuild_) unnamed.hit = App::buildLoader().findResLoaded(unnamed.address);
    const KnownPicture& known = itemBuild_ ? knownPicture(*itemBuild_) : unnamed;
    if (const auto* hit = known.hit; hit && !hit->empty()) {
        // Held: what the picture's arrival runs may change the cache.
        const auto bitmap = hit->bitmap();
        pictureArrived(bitmap, levelUp);
        return;
    }
    // The request keeps its own: what the picture's arrival runs may change the table.
    const std::string url = known.address;
    const std::weak_ptr<int> alive = lifeToken();
    auto* self = this;
    App::buildLoader().loadBMD(
        url, osvan::core::handlers::Handler::make([alive, self, levelUp](const auto& args) {
            if (alive.expired()) return;
            const auto content =
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0);
            self->pictureArrived(content.bitmap(), levelUp);
        }));
}

void GameMapItem::pictureArrived(const std::shared_ptr<platform::display::BitmapData>& data, bool levelUp) {
    if (disposed_) return;
    if (buildingMC_) detachNode(buildingMC_.get());
    buildingMC_ = std::make_shared<platform::display::Bitmap>(data);
    buildingMC_->setVisible(true);
    const double w = data ? data->width() : 0, h = data ? data->height() : 0;
    buildingMC_->setX(-w / 2);
    buildingMC_->setY(-h);
    if (buildLayer.made())
        buildLayer.layer_->addChildAt(buildingMC_, 0);
    else
        addChildAt(buildingMC_, pictureIndex());
    if (auto effect = me::model::proxy::BuildProxy::getInstance().getBuildingEffectById(itemBuild_->id);
        effect && !buildEffect_) {
        buildEffect_ = Component::create<osvan::core::components::SkelvanePlugin>();
        buildEffect_->setArmatureName(effect->armatureName);
        buildEffect_->setActionName(effect->actionName);
        buildEffect_->setSkin(URI::buildVqxUrl() + effect->textureName);
        onStarTextureComplete();
    }
    initLiansuoEffect();
    putHolders();
    if (levelUp) runBuild();
    afterLoadBuilding();
}

void GameMapItem::putHolders() {
    // The newest on the layers: whatever holders the view has go on top, and one it makes later
    // goes under the holders of views put after it.
    holderSerial_ = IconHolder::nextSerial();
    for (auto* holder : {kitMc.get(), resIconMc.get()})
        if (holder) holder->order = holderSerial_ * 2;
    if (sneakIconMc) sneakIconMc->order = holderSerial_ * 2 + 1;
    if (kitMc && mapBase && mapBase->iconLayout) mapBase->iconLayout->addChild(kitMc);
    if (mapBase && mapBase->resIconLayout) {
        if (resIconMc) mapBase->resIconLayout->addChild(resIconMc);
        if (sneakIconMc) mapBase->resIconLayout->addChild(sneakIconMc);
    }
    placeHolders();
}

void GameMapItem::placeHolders() {
    // Most views have none: their anchor is not worked out for nothing.
    if (!kitMc && !resIconMc && !sneakIconMc) return;
    const Point a = anchorPoint();
    for (auto* holder : {kitMc.get(), resIconMc.get(), sneakIconMc.get()}) {
        if (!holder) continue;
        holder->setX(a.x);
        holder->setY(a.y);
    }
}

void GameMapItem::onStarTextureComplete() {
    // The effect draws nothing until its data is in, so it can stand in place at once.
    if (!buildEffect_ || !buildingMC_) return;
    buildEffect_->setX(buildingMC_->x());
    buildEffect_->setY(buildingMC_->y());
    buildEffect_->setAutoPlay(true);
    buildLayer->addChild(buildEffect_);
}

void GameMapItem::afterLoadBuilding() {
    if (state == 3 && buildAnimation_ && buildAnimation_->isShown() && buildingMC_)
        buildingMC_->setVisible(false);
}

// ---- construction

void GameMapItem::runBuild() {
    if (itemBuild_ && std::isfinite(itemBuild_->ts)) {
        const double left = ConfigText::toInt(itemBuild_->build_time) - (serverNow() - itemBuild_->ts);
        remainBuildTime = static_cast<std::int32_t>(std::clamp(std::trunc(left), -1e9, 1e9));
        buildingLoder();
    }
    if (needsActivation()) {
        chargeIcon(IconOff);
        state = 11;
    }
    initSneakMcIconShow();
}

void GameMapItem::showLoadBox() {
    if (!loderMC) {
        loderMC = Component::create<me::view::ui::MapState::LoadBoxUI>();
        loderMC->setX(-loderMC->width() / 2);
        loderMC->setY(-pointArea * 32.0);
        if (loderMC->timeTXT) loderMC->timeTXT->setText("");
        kitHolder().addChild(loderMC);
    }
    loderMC->setVisible(true);
    initLoadBox();
}

void GameMapItem::buildingLoder() {
    showLoadBox();
    state = 3;
    if (remainBuildTime <= 0) {
        remainBuildTime = 0;
        chargeIcon(IconExp);
        state = 2;
        return;
    }
    buildEndsAt_ = serverNow() + remainBuildTime;
    App::timer().doLoop(kTickMs, this, &GameMapItem::countdownTick);
    if (state == 3 && pointArea >= 3 && pointArea <= 7) showBuildAnimation();
}

void GameMapItem::countdownTick() {
    // What remains of the end in server time: after a pause the count jumps to it.
    remainBuildTime = static_cast<std::int32_t>(std::clamp(std::ceil(buildEndsAt_ - serverNow()), 0.0, 1e9));
    if (remainBuildTime <= 0) {
        finishConstruction();
        return;
    }
    if (loderMC && loderMC->timeTXT)
        loderMC->timeTXT->setText(fw::utils::Sutil::turnTimeToChinaStr(remainBuildTime));
}

void GameMapItem::finishConstruction() {
    remainBuildTime = 0;
    App::timer().clearTimer(this, &GameMapItem::countdownTick);
    chargeIcon(IconExp);
    state = 2;
    // The tutorial's waiting steps move on once the experience is in: taken at once, no tap asked.
    using me::view::panel::novice::UINovice;
    if (mapBase && UINovice::isOpenNovice && me::assist::PlayGuidUtil::getCurGuidStage() != 0)
        mapBase->selectedBd(*this);
}

namespace {
bool tutorialAwaitsExp(const std::string& type) {
    using me::view::panel::novice::UINovice;
    return type == "x" && (UINovice::num == UINovice::buyFarm5 || UINovice::num == UINovice::waterBreed1);
}
}  // namespace

void GameMapItem::accelerate() {
    remainBuildTime = 0;
    buildEndsAt_ = serverNow();
}

void GameMapItem::showBuildAnimation() {
    const auto& g = itemBuild_->groupType;
    if (g != "BUILDING" && g != "DECO" && g != "HABITAT") return;
    if (ConfigText::toInt(itemBuild_->build_time) <= 9) return;
    if (buildAnimation_) buildAnimation_->hide();
    buildAnimation_ = GameItemBuildAnimationView::getInstance(itemBuild_);
    buildAnimation_->show(buildLayer.get());
    if (state == 3 && buildAnimation_->isShown() && buildingMC_) buildingMC_->setVisible(false);
}

void GameMapItem::demolish() {
    const std::int32_t gold = itemBuild_->getGold(), gem = itemBuild_->getGem();
    cost = gold != 0 ? gold : gem;
    const std::string type = gold != 0 ? "g" : "c";
    paid_ = cost;
    paidType_ = type;
    expGranted_ = 0;
    chargeResources(-cost, type);
    if (remainBuildTime <= 0) {
        remainBuildTime = 0;
        exp = ConfigText::toInt(itemBuild_->exp);
        // Granted with the building; the loop only shows it about 2 s after the payment.
        expGranted_ = exp;
        if (exp != 0)
            if (auto* s = scene()) s->changeUserInfo("x", exp);
        instantTicks_ = 0;
        App::timer().doLoop(kTickMs, this, &GameMapItem::instantExpTick);
        if (needsActivation()) {
            chargeIcon(IconOff);
            state = 11;
        }
    } else {
        buildingLoder();
    }
    fw::utils::morv::AudioPlayer::getInstance().PlayBGS(URI::soundUrl() +
                                                        fw::utils::morv::AudioPlayer::bgs_build);
}

void GameMapItem::instantExpTick() {
    if (++instantTicks_ < 2) return;
    App::timer().clearTimer(this, &GameMapItem::instantExpTick);
    if (expGranted_ != 0) showCharge(expGranted_, "x");
}

void GameMapItem::refundBuild() {
    App::timer().clearTimer(this, &GameMapItem::countdownTick);
    App::timer().clearTimer(this, &GameMapItem::instantExpTick);
    if (buildAnimation_) buildAnimation_->hide();
    if (loderMC) loderMC->setVisible(false);
    if (auto* s = scene()) {
        if (paid_ != 0) s->changeUserInfo(paidType_, paid_);
        if (expGranted_ != 0) s->changeUserInfo("x", -expGranted_);
    }
    paid_ = 0;
    expGranted_ = 0;
    remainBuildTime = 0;
    state = 0;
}

// ---- collecting

void GameMapItem::chargeResources(std::int32_t amount, const std::string& type) {
    if (amount == 0) return;
    if (auto* s = scene()) s->changeUserInfo(type, amount);
    showCharge(amount, type);
}

void GameMapItem::showCharge(std::int32_t amount, const std::string& type) {
    // A building that brings no experience has nothing to fly in.
    if (amount == 0 && tutorialAwaitsExp(type)) {
        me::view::panel::novice::UINovice::continuePlay();
        return;
    }
    const std::weak_ptr<int> alive = lifeToken();
    auto* self = this;
    me::module::map::effect::TweenEffectUtil::gainResByNumAndType(
        amount, type,
        [alive, self](double a, const std::string& t) {
            if (!alive.expired()) self->chargeLanded(a, t);
            if (tutorialAwaitsExp(t)) me::view::panel::novice::UINovice::continuePlay();
        },
        nullptr, flyStart());
}

void GameMapItem::chargeLoderResources(std::int32_t amount, const std::string& type,
                                       std::function<void()> done) {
    // The amount is the player's from now on; the 20 frames only delay the show. A second request
    // within the 20 frames (no caller makes one) replaces the first one's show, not its amount.
    if (amount != 0)
        if (auto* s = scene()) s->changeUserInfo(type, amount);
    collect_ = PendingCollect{0, amount, type, std::move(done)};
    App::timer().doFrameLoop(1, this, &GameMapItem::collectFrame);
}

void GameMapItem::collectFrame() {
    if (!collect_ || ++collect_->frames < kCollectFrames) return;
    App::timer().clearTimer(this, &GameMapItem::collectFrame);
    auto pending = std::move(*collect_);
    collect_.reset();
    showCharge(pending.amount, pending.type);
    if (needsActivation()) {
        chargeIcon(IconOff);
        state = 11;
    } else {
        if (chargeMc) chargeMc->setVisible(false);
        state = 0;
    }
    if (pending.done) pending.done();
}

void GameMapItem::chargeFood(std::int32_t amount) {
    state = 0;
    if (amount > 0) chargeResources(amount, "f");
}

double GameMapItem::chargeMoney(bool showFly) {
    const double coins = std::isfinite(currentConins) && currentConins > 0 ? std::floor(currentConins) : 0;
    const auto amount = static_cast<std::int32_t>(std::min(coins, 2147483647.0));
    currentConins = 0;
    if (itemBuild_) {
        itemBuild_->collect = "0";
        itemBuild_->basicGold = 0;
    }
    state = 0;
    if (amount > 0) {
        if (showFly)
            chargeResources(amount, "g");
        else if (auto* s = scene())
            s->changeUserInfo("g", amount);
    }
    return amount;
}

std::string GameMapItem::gatheredGold() const {
    if (!itemBuild_) return "0";
    // The record's collect is the gold since the last collection; basicGold only stands in before
    // a view first wrote it.
    if (!itemBuild_->collect.empty()) return itemBuild_->collect;
    return std::to_string(std::max(itemBuild_->basicGold, 0));
}

void GameMapItem::chargeExp() {
    state = 0;
    // The construction is over once its experience is taken: a view drawn again from the record
    // (a refused sale or move) must not offer it a second time.
    if (itemBuild_) itemBuild_->ts = std::nan("");
    chargeLoderResources(ConfigText::toInt(itemBuild_->exp), "x");
}

// ---- map operations

void GameMapItem::moveBuilding() {
    if (!mapBase) return;
    mapBase->operatingState = OperatingStateConst::BuildMove;
    mapBase->mobileBuilding(*this);
}

void GameMapItem::liansuoBuilding() {
    if (!mapBase) return;
    mapBase->operatingState = OperatingStateConst::Liansuo;
    mapBase->suoBuilding(*this);
}

std::vector<GameMapItem::Cell> GameMapItem::nextFootprint(std::int32_t width) const {
    return me::view::scene::map::MapGridCells::getAreaGrid(realWH, width);
}

bool GameMapItem::verifyLvUp() {
    if (!itemBuild_ || itemBuild_->upgrades_to == "-1" || !mapBase) return false;
    auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById(itemBuild_->upgrades_to);
    if (!next) return false;
    const auto cells = nextFootprint(std::max(1, ConfigText::toInt(next->width)));
    mapBase->removePlace(pointArr);
    // Unlike placing, the original level-up test let a bigger footprint grow into locked parcels.
    const bool fits = mapBase->ifPlace(cells);
    mapBase->setMapDictionFalse(pointArr);
    return fits;
}

void GameMapItem::lvUp(std::shared_ptr<ItemBuild> next) {
    if (!next) return;
    if (itemBuild_) {
        if (itemBuild_->petVoArr)
            next->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(*itemBuild_->petVoArr);
        next->ison = itemBuild_->ison;
        // The catalog's record knows nothing of the placed one: it stays the same building.
        next->index = itemBuild_->index;
        next->mapId = itemBuild_->mapId;
        next->bx = realWH.x;
        next->by = realWH.y;
        next->islandId = itemBuild_->islandId;
        // A crop growing or ripe stays on the levelled farm.
        next->plantts = itemBuild_->plantts;
        next->plantId = itemBuild_->plantId;
    }
    dispose();
    init(std::move(next));
    loderSwf(true);
    if (mapBase) {
        pointArr = nextFootprint(pointArea);
        mapBase->setMapDictionFalse(pointArr);
    }
    demolish();
}

void GameMapItem::undoLvUp(std::shared_ptr<ItemBuild> previous, std::int32_t previousState) {
    if (!previous) return;
    refundBuild();
    if (mapBase) mapBase->removePlace(pointArr);
    dispose();
    init(previous);
    loderSwf(true);
    if (mapBase) {
        pointArr = nextFootprint(pointArea);
        mapBase->setMapDictionFalse(pointArr);
    }
    // The kind starts its loops again; the construction it once had is long over.
    const double ts = previous->ts;
    previous->ts = std::nan("");
    runBuild();
    previous->ts = ts;
    if (state == 0) state = previousState;
}

bool GameMapItem::hasPets() const {
    const auto& map = UserProxy::getInstance().map;
    if (!map || !itemBuild_) return false;
    const std::int32_t asNumber = ConfigText::toInt(itemBuild_->index);
    return std::any_of(map->petArr().begin(), map->petArr().end(), [&](const auto& pet) {
        return pet && (pet->habitatId == itemBuild_->index || pet->work_id == asNumber);
    });
}

bool GameMapItem::refusedLeaving(const char* petsWarning) {
    // Storing the market while it collects would lose the run, as selling it would.
    if (itemBuild_->id == me::constant::ItemIdConst::Market && scene() && scene()->getMarketState() != 0) {
        alert::UIWarnMsgPopup::show("市场目前收集中，现在不能移除哦!");
        return true;
    }
    if (hasPets()) {
        alert::UIWarnMsgPopup::show(petsWarning);
        return true;
    }
    return false;
}

void GameMapItem::leaveMap(void (me::view::scene::SceneBase::*report)(GameMapItem&)) {
    auto* s = scene();
    // The removal disposes this view; the scene still gets it.
    const auto keep = std::static_pointer_cast<GameMapItem>(shared_from_this());
    if (mapBase) mapBase->buildingRemove(*this);
    if (s) (s->*report)(*this);
}

void GameMapItem::sellBuilding() {
    if (needsActivation()) {
        alert::UIWarnMsgPopup::show("建筑目前还没开启呢，现在不能移除哦!");
        return;
    }
    if (refusedLeaving("建筑内存在神兽，不可出售")) return;
    const std::int32_t price = itemBuild_->getSellPrice();
    const std::weak_ptr<int> alive = lifeToken();
    auto* self = this;
    alert::UIQuerryMsgPopup::show("确定要卖" + std::to_string(price) + "金币吗？",
                                  [alive, self, price](const std::string& button) {
                                      if (button != alert::UIQuerryMsgPopup::okBtn || alive.expired()) return;
                                      fw::utils::morv::AudioPlayer::getInstance().PlayBGS(
                                          URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_destroybuild);
                                      self->chargeResources(price, "g");
                                      self->leaveMap(&me::view::scene::SceneBase::sellBuild);
                                  });
}

void GameMapItem::addDepot() {
    if (state == 3 || state == 11) {
        alert::UIInfoMsgAlert::show("建造中的建筑不可收入仓库，请先完成建造");
        return;
    }
    if (refusedLeaving("建筑内存在神兽，请先移除神兽再操作")) return;
    leaveMap(&me::view::scene::SceneBase::putInStore);
}

bool GameMapItem::getIsLiansuo() {
    const auto& user = UserProxy::getInstance().user();
    const auto& map = UserProxy::getInstance().map;
    if (!user || !itemBuild_ || !user->buildChain.isArray()) return false;
    const platform::data::Value* chain = nullptr;
    for (const auto& c : user->buildChain.asArray()) {
        if (!c.isArray()) continue;
        for (const auto& idx : c.asArray())
            if (idx.toString() == itemBuild_->index) chain = &c;
        if (chain) break;
    }
    if (!chain) return false;
    // Every combination is tried; a chain that no longer matches one loses its old bonus.
    bool matched = false;
    if (user->buildChainConst.isArray() && map) {
        for (const auto& combo : user->buildChainConst.asArray()) {
            if (!combo.isArray()) continue;
            std::vector<std::string> left;
            for (const auto& e : combo.asArray())
                left.push_back(e.toString());
            bool all = true;
            for (const auto& idx : chain->asArray()) {
                const auto b = map->getItemBuildByIdex(idx.toString());
                const auto it = b ? std::find(left.begin(), left.end(), b->elemType) : left.end();
                if (it == left.end()) {
                    all = false;
                    break;
                }
                left.erase(it);
            }
            if (all && left.empty()) {
                matched = true;
                break;
            }
        }
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const double bonus = matched && params ? params->getLiansuoCount(std::to_string(chain->size())) : 0;
    // A chain length without a configured bonus has none.
    liansuoBonus = std::isfinite(bonus) ? bonus : 0;
    return true;
}

void GameMapItem::initLiansuoEffect() {
    if (getIsLiansuo()) {
        if (!liansuoEffect_ || !liansuoEffect_->parent()) {
            const std::string n = std::to_string(pointArea);
            liansuoEffect_ = Component::create<osvan::core::components::SkelvanePlugin>();
            liansuoEffect_->setArmatureName("liuguang" + n);
            liansuoEffect_->setActionName("|liuguang" + n);
            liansuoEffect_->setSkin(URI::skelvaneUrl() + "liuguang" + n + ".png");
            if (buildingMC_) {
                liansuoEffect_->setX(buildingMC_->x());
                liansuoEffect_->setY(buildingMC_->y());
            }
            liansuoEffect_->setAutoPlay(true);
            buildLayer->addChild(liansuoEffect_);
        }
    } else {
        liansuoBonus = 0;
        if (liansuoEffect_) detachNode(liansuoEffect_.get());
    }
}

std::vector<GameMapItem::Cell> GameMapItem::getBorderPointArr() const {
    const std::int32_t n = pointArea;
    const Cell p1 = realWH, p2{p1.x - n + 1, p1.y - n + 1};
    std::vector<Cell> out;
    out.reserve(static_cast<std::size_t>(4 * n));
    for (std::int32_t i = 0; i < n; ++i) {
        out.push_back({p1.x - i, p1.y});
        out.push_back({p1.x, p1.y - i});
    }
    for (std::int32_t i = 0; i < n; ++i) {
        out.push_back({p2.x + i, p2.y});
        out.push_back({p2.x, p2.y + i});
    }
    return out;
}

// ---- overlays

void GameMapItem::chargeIcon(int kind) {
    if (!chargeMc) {
        chargeMc = Component::create<me::view::ui::MapState::gainChargeIconUI>();
        // Its holder takes the touch for it (the holder's children are not targets).
        chargeMc->setMouseChildren(false);
        chargeMc->setY(-tileWh.y);
        collectHolder().addChild(chargeMc);
        bob();
    }
    if (loderMC) loderMC->setVisible(false);
    if (buildAnimation_) {
        buildAnimation_->hide();
        if (buildingMC_) buildingMC_->setVisible(true);
    }
    placeHolders();
    updateResIcon();
    chargeMc->setVisible(true);
    if (chargeMc->mano) chargeMc->mano->setVisible(false);
    for (const auto& [k, frame] : kIconFrames)
        if (k == kind && chargeMc->iconClip) chargeMc->iconClip->setFrame(frame);
}

void GameMapItem::bob() {
    if (!chargeMc) return;
    // Up 25 from where the icon is, and back there.
    me::module::map::effect::IconBob::start(
        chargeMc, {-25, 0.5}, {0, 1.0}, true,
        {lifeToken(), this,
         [](const void* self, int) { return static_cast<const GameMapItem*>(self)->chargeMc != nullptr; },
         &chargeMc});
}

namespace {
std::optional<double> iconScale(const me::view::scene::map::MapBase* map, std::optional<double> scale) {
    if (scale && *scale != 0) return scale;
    if (!map || map->mapVesInitScale == 0 || map->getMapScale() == 0) return std::nullopt;
    return map->mapVesInitScale / map->getMapScale();
}
}  // namespace

std::optional<double> GameMapItem::overlayScale(std::optional<double> scale) const {
    return iconScale(mapBase, scale);
}

void GameMapItem::updateResIcon(std::optional<double> scale) {
    const auto s = iconScale(mapBase, scale);
    if (!s) return;
    // The countdown box keeps its screen size too, whatever the state.
    for (auto* icon : {static_cast<platform::display::DisplayObject*>(chargeMc.get()),
                       static_cast<platform::display::DisplayObject*>(loderMC.get())}) {
        if (!icon) continue;
        icon->setScaleX(*s);
        icon->setScaleY(*s);
    }
    // The box stays centred over the anchor at its new size, its lower edge where it was.
    if (loderMC) {
        loderMC->setX(-loderMC->width() * *s / 2);
        loderMC->setY(-pointArea * 32.0 + loderMC->height() * (1 - *s));
    }
}

void GameMapItem::updateSneakResIcon(std::optional<double> scale) {
    const auto s = iconScale(mapBase, scale);
    if (!sneakMc || !s) return;
    sneakMc->setScaleX(*s);
    sneakMc->setScaleY(*s);
}

void GameMapItem::initSneakMcIconShow() {
    const bool stealable = checkBuildCouldSneakFood();
    // Only a raid or a stealable crop shows the icon: other views never make it.
    if (!sneakMc && (stealable || UserProxy::getUserState() == UserProxy::Sneak_STRANGER)) {
        sneakMc = Component::create<me::view::ui::MapState::sneakIconUI>();
        sneakMc->setMouseChildren(false);
        sneakMc->setY(-tileWh.y);
        if (!sneakIconMc) makeSneakHolder();
        sneakIconMc->addChild(sneakMc);
    }
    placeHolders();
    updateSneakResIcon();
    if (!sneakMc) return;
    tweens().killTweensOf(sneakMc.get());
    sneakMc->setY(-tileWh.y);
    if (stealable) {
        sneakMc->setVisible(true);
        fw::utils::kvb::TweenUtil::tweenPosition(sneakMc, 0.5, 0, 15);
    } else {
        sneakMc->setVisible(false);
    }
}

void GameMapItem::onIconDown(MouseEvent& e) {
    // A touch that begins on an icon goes no further: the map below must not take it too.
    e.stopPropagation();
}

void GameMapItem::onResIconClick(MouseEvent& e) {
    e.stopPropagation();
    if (disposed_) return;
    // Only in the normal mode: while placing or moving, a tap on an icon must not collect.
    if (UserProxy::getUserState() != UserProxy::IN_HOME || !mapBase ||
        mapBase->operatingState != OperatingStateConst::Normal)
        return;
    mapBase->selectedBd(*this);
}

void GameMapItem::onSneakIconClick(MouseEvent& e) {
    e.stopPropagation();
    if (disposed_) return;
    if (UserProxy::getUserState() == UserProxy::Sneak_STRANGER && (state == 6 || state == 4))
        if (auto* s = scene()) s->stealFood(*this);
}

void GameMapItem::setAddPetStateIcon(int mode) {
    if (!stateMc) {
        stateMc = Component::create<me::view::ui::MapState::BuildStateIconUI>();
        stateMc->setX(0);
        addChild(stateMc);
    }
    stateMc->setY(-pointArea * (mapBase ? mapBase->tileHeight() : 32.0));
    stateMc->setVisible(mode != 0);
    if (stateMc->clip2) stateMc->clip2->setVisible(mode == 2);
    if (stateMc->forbidImage) stateMc->forbidImage->setVisible(mode == 1);
}

void GameMapItem::initLoadBox() {
    kitHidden_ = false;
    if (kitMc) kitMc->setVisible(true);
    // A moved building's collect and steal icons follow it too.
    placeHolders();
    updateResIcon();
}

void GameMapItem::hideLoadBox() {
    kitHidden_ = true;
    if (kitMc) kitMc->setVisible(false);
}

void GameMapItem::setMobileState(bool on) {
    if (on || buildGrids_) grids().setVisible(on);
}

void GameMapItem::setSelfCanPlaceState(bool fits) {
    grids();
    tweens().killTweensOf(buildGrids_.get());
    platform::tween::DisplayTween::to(tweens(), buildGrids_, 1.0, {{"color", fits ? 0xC9FF0F : 0xFF0000}});
}

void GameMapItem::putSelfToDragLayer() {
    fw::utils::kvb::TweenUtil::tweenAlpha(buildLayer.sprite(), 0.8, 0.5);
}

void GameMapItem::removeSelfFromDragLayer() {
    // Only a layer that was made can have faded.
    if (const auto& layer = buildLayer.layer_) {
        tweens().killTweensOf(layer.get());
        layer->setAlpha(1);
    }
    if (buildGrids_) {
        tweens().killTweensOf(buildGrids_.get());
        buildGrids_->setColorTransform({});
    }
}

void GameMapItem::setSelectState(bool on) {
    if (on || liansuoBoxMc_) selectBox().setVisible(on);
}

// ---- release

bool GameMapItem::keptOnlyHere(const platform::display::DisplayObject& node, long uses) const {
    // Its references: the view's member, and the view's list while it stands on the view.
    return letGo_ && uses == 1 + (node.parent() == this ? 1 : 0);
}

void GameMapItem::stopLoops() {
    // Every timer of a view, its subclasses' too, is keyed by the view: one look-up of the owner
    // ends them all, where one per key probed the timers' table for keys mostly never set.
    App::clearJobsOf(this);
    jobsClearedAt_ = App::jobsNoted();
    jobsCleared_ = true;
    auto& t = tweens();
    for (auto* node : {static_cast<platform::display::DisplayObject*>(chargeMc.get()),
                       static_cast<platform::display::DisplayObject*>(sneakMc.get()),
                       static_cast<platform::display::DisplayObject*>(buildLayer.layer_.get()),
                       static_cast<platform::display::DisplayObject*>(buildGrids_.get())})
        if (node) t.killTweensOf(node);
    if (buildAnimation_) buildAnimation_->hide();
}

void GameMapItem::dispose() {
    stopLoops();
    disposed_ = true;
    life_.reset();
    collect_.reset();
    // Let go by its map right after, the view and the holders only it keeps go with their
    // children: they are emptied first only where a removal would be heard.
    const auto emptyHolder = [this](IconHolder& holder, long uses) {
        if (!keptOnlyHere(holder, uses) || !emptiedUnheard(holder)) holder.removeChildren();
        detachNode(&holder);
    };
    if (kitMc) emptyHolder(*kitMc, kitMc.use_count());
    loderMC.reset();
    // A holder only the view holds goes with it, its listeners too, and a touch that still
    // reaches it finds the view disposed: its listeners are taken one by one only when someone
    // else keeps the holder.
    for (auto* holder : {&resIconMc, &sneakIconMc}) {
        if (!*holder) continue;
        emptyHolder(**holder, holder->use_count());
        if (holder->use_count() > 1) (*holder)->removeListenersOf(this);
    }
    chargeMc.reset();
    sneakMc.reset();
    if (!std::exchange(letGo_, false) || !emptiedUnheard(*this)) removeChildren();
    stateMc.reset();
    // Taken off with the rest: a level-up's init makes a new one when the map next asks.
    selectedGrid.reset();
    buildGrids_.reset();
    liansuoBoxMc_.reset();
    buildAnimation_.reset();
    buildEffect_.reset();
    if (liansuoEffect_) detachNode(liansuoEffect_.get());
    liansuoEffect_.reset();
}

}  // namespace me::model::vo::map
