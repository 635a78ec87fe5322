#include "me/view/panel/novice/UITriggerGuide.h"

#include <algorithm>

#include "App.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/ApplicationFacade.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/build/UIBuildLvupMap.h"
#include "me/view/panel/danyao/UIBaihuatai.h"
#include "me/view/panel/danyao/UIDanfurnace.h"
#include "me/view/panel/danyao/UIDanyaoChoose.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/map/UIPanelSacrificeBlood.h"
#include "me/view/panel/map/UIPetBook.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenRuleAlert.h"
#include "me/view/panel/plantation/UIPlantation.h"
#include "me/view/panel/plantation/UIPlantationzhongzhi.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/components/View.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/managers/RenderManager.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::novice {

using me::module::fight::config::ConfigManager;
using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::Rectangle;
using Sub = me::constant::SubCategoryIdConst;

namespace {
constexpr const char* kReporter = "UITriggerGuide";
// The blocker: the colour and opacity around a hole, and of the waiting form.
constexpr std::uint32_t MaskBgColor = 0x000000;
constexpr double MaskBgAlpha = 0.5;
constexpr double kHandSeconds = 1.0;

// The scene's building of each guide.
using SceneSlot = me::view::scene::SceneBase::Building* me::view::scene::SceneBase::*;
constexpr SceneSlot kSlots[] = {
    &me::view::scene::SceneBase::petBookBuilding,      &me::view::scene::SceneBase::totemBuilding,
    &me::view::scene::SceneBase::strengthenBuilding,   &me::view::scene::SceneBase::platationBuilding,
    &me::view::scene::SceneBase::blastfurnaceBuilding, &me::view::scene::SceneBase::lotuspondBuilding,
    &me::view::scene::SceneBase::awakeTowerBuilding,   &me::view::scene::SceneBase::bloodSacrificeBuilding,
};

bool isFirstStep(std::int32_t step) {
    const auto* g = UITriggerGuide::guideOfStep(step);
    return g && g->firstStep == step;
}

bool isMenuStep(std::int32_t step) {
    const auto* g = UITriggerGuide::guideOfStep(step);
    return g && g->firstStep + 1 == step;
}

DisplayObject* child(DisplayObject* parent, const char* name) {
    auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(parent);
    return c ? c->getChildByName(name).get() : nullptr;
}

// The panel a step waits for (none: it points at once).
DisplayObject* awaitedPanel(std::int32_t step, bool resumed) {
    using UITG = UITriggerGuide;
    if (isMenuStep(step)) return me::view::panel::userface::UIBuildOpeMenuFace::getInstance().get();
    switch (step) {
        case UITG::PetBookStep3:
            return me::view::panel::map::UIPetBook::getInstance().get();
        case UITG::PetBookStep4:
            return resumed ? me::view::panel::map::UIPetBook::getInstance().get() : nullptr;
        case UITG::TotemStepEnd:
            return me::view::panel::build::UIBuildLvupMap::getInstance().get();
        case UITG::StrengthenStep3:
            return me::view::panel::map::chongxing::UIPanelPetStrengthen::getInstance().get();
        case UITG::StrengthenStep4:
            return me::view::panel::map::chongxing::UIPanelPetStrengthenRuleAlert::getInstance().get();
        case UITG::PlatationStep3:
            return me::view::panel::plantation::UIPlantation::getInstance().get();
        case UITG::PlatationStep4:
            return me::view::panel::plantation::UIPlantationzhongzhi::getInstance().get();
        case UITG::BlastfurnaceStep3:
            return me::view::panel::danyao::UIDanfurnace::getInstance().get();
        case UITG::BlastfurnaceStep4:
            return me::view::panel::danyao::UIDanyaoChoose::getInstance().get();
        case UITG::LotuspondStep3:
            return me::view::panel::danyao::UIBaihuatai::getInstance().get();
        case UITG::LotuspondStep4:
        case UITG::AwakeStepEnd:
        case UITG::BloodSacrificeStep4:
            return me::view::panel::danyao::UIDanyaoguize::getInstance().get();
        case UITG::BloodSacrificeStep3:
            return me::view::panel::map::UIPanelSacrificeBlood::getInstance().get();
        default:
            return nullptr;
    }
}

// The control a step points at inside its panel; none when it is missing.
DisplayObject* targetOf(std::int32_t step) {
    using UITG = UITriggerGuide;
    if (isMenuStep(step)) {
        const auto& cards = me::view::panel::userface::UIBuildOpeMenuFace::getInstance()->cardarr();
        // The totem's upgrade card is second to last; every other guide's feature card is last.
        const std::size_t back = step == UITG::TotemStep2 ? 2 : 1;
        return cards.size() >= back && cards[cards.size() - back]
                   ? cards[cards.size() - back]->cardView().get()
                   : nullptr;
    }
    switch (step) {
        case UITG::PetBookStep3:
            return me::view::panel::map::UIPetBook::getInstance()->guideRewardBox(UITG::EarthPetID);
        case UITG::PetBookStep4: {
            auto tab = me::view::panel::map::UIPetBook::getInstance()->menu5;
            return child(tab.get(), "icon") ? child(tab.get(), "icon") : tab.get();
        }
        case UITG::PetBookStepEnd:
            return me::view::panel::map::UIPetBook::getInstance()->closeBtn.get();
        case UITG::TotemStepEnd:
            return me::view::panel::build::UIBuildLvupMap::getInstance()->closeBtn.get();
        case UITG::StrengthenStep3:
            return me::view::panel::map::chongxing::UIPanelPetStrengthen::getInstance()->ruleBtn.get();
        case UITG::StrengthenStep4:
            return me::view::panel::map::chongxing::UIPanelPetStrengthenRuleAlert::getInstance()
                ->ruleOkBtn.get();
        case UITG::StrengthenStepEnd:
            return me::view::panel::map::chongxing::UIPanelPetStrengthen::getInstance()->btnClose.get();
        case UITG::PlatationStep3:
            return me::view::panel::plantation::UIPlantation::getInstance()->firstPlotAddButton();
        case UITG::PlatationStep4:
            return me::view::panel::plantation::UIPlantationzhongzhi::getInstance()->closed_btn.get();
        case UITG::PlatationStepEnd:
            return me::view::panel::plantation::UIPlantation::getInstance()->closeBtn.get();
        case UITG::BlastfurnaceStep3:
            return me::view::panel::danyao::UIDanfurnace::getInstance()->selectBtn.get();
        case UITG::BlastfurnaceStep4: {
            const auto& chooser = *me::view::panel::danyao::UIDanyaoChoose::getInstance();
            if (!chooser.arrGuide) return nullptr;
            const bool listed = std::any_of(chooser.arrGuide->begin(), chooser.arrGuide->end(),
                                            [](const auto& f) { return f && f->id == UITG::SoilMedicineID; });
            return listed ? chooser.listGuideCell.get() : nullptr;
        }
        case UITG::BlastfurnaceStepEnd:
            return me::view::panel::danyao::UIDanfurnace::getInstance()->closeBtn.get();
        case UITG::LotuspondStep3:
            return me::view::panel::danyao::UIBaihuatai::getInstance()->helpBtn.get();
        case UITG::LotuspondStep4:
        case UITG::AwakeStepEnd:
        case UITG::BloodSacrificeStep4:
            return me::view::panel::danyao::UIDanyaoguize::getInstance()->arrow.get();
        case UITG::LotuspondStepEnd:
            return me::view::panel::danyao::UIBaihuatai::getInstance()->closeBtn.get();
        case UITG::BloodSacrificeStep3:
            return me::view::panel::map::UIPanelSacrificeBlood::getInstance()->MsgBtn.get();
        case UITG::BloodSacrificeStepEnd:
            return me::view::panel::map::UIPanelSacrificeBlood::getInstance()->CloseBtn.get();
        default:
            return nullptr;
    }
}

bool isLastStep(std::int32_t step) {
    const auto* g = UITriggerGuide::guideOfStep(step);
    return g && g->lastStep == step;
}
}  // namespace

const UITriggerGuide::Guide UITriggerGuide::kGuides[8] = {
    {1, "131100", Sub::PetBook, PetBookStep1, PetBookStepEnd},
    {2, "130600", Sub::Altar, TotemStep1, TotemStepEnd},
    {3, "130800", Sub::strengthen, StrengthenStep1, StrengthenStepEnd},
    {4, "131300", Sub::plantation, PlatationStep1, PlatationStepEnd},
    {5, "130900", Sub::blastfurnace, BlastfurnaceStep1, BlastfurnaceStepEnd},
    {6, "131000", Sub::lotuspond, LotuspondStep1, LotuspondStepEnd},
    {7, "131400", Sub::AwakeTower, AwakeStep1, AwakeStepEnd},
    {8, "131500", Sub::bloodsacrifice, BloodSacrificeStep1, BloodSacrificeStepEnd},
};

const UITriggerGuide::Guide* UITriggerGuide::guideOfBuild(const std::string& buildId) {
    for (const auto& g : kGuides)
        if (buildId == g.buildId) return &g;
    return nullptr;
}

const UITriggerGuide::Guide* UITriggerGuide::guideOfIndex(std::int32_t index) {
    return index >= 1 && index <= 8 ? &kGuides[index - 1] : nullptr;
}

const UITriggerGuide::Guide* UITriggerGuide::guideOfStep(std::int32_t step) {
    for (const auto& g : kGuides)
        if (g.firstStep <= step && step <= g.lastStep) return &g;
    return nullptr;
}

std::shared_ptr<UITriggerGuide> UITriggerGuide::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UITriggerGuide>();
        p->setName("triggerGuide");
        return p;
    }();
    return instance;
}

void UITriggerGuide::reset() {
    isOpenNovice = false;
    num = 0;
    index_ = lastStep_ = 0;
    queue_.clear();
    auto self = getInstance();
    self->unwait();
    if (self->isShown()) self->hide();
}

void UITriggerGuide::show() {
    const std::int32_t index = assist::PlayGuidUtil::triggerGuideIndex();
    const std::int32_t step = assist::PlayGuidUtil::triggerGuideStep();
    if (index == 0 || step == 0) return;
    // The same guide twice would run twice in a row.
    const bool known =
        (isOpenNovice && index_ == index) ||
        std::any_of(queue_.begin(), queue_.end(), [index](const auto& p) { return p.first == index; });
    if (known) return;
    queue_.emplace_back(index, step);
    if (isOpenNovice) return;
    isOpenNovice = true;
    startNext();
}

bool UITriggerGuide::buildingCompleted(const std::string& buildId) {
    const auto* g = guideOfBuild(buildId);
    if (!g) return false;
    assist::PlayGuidUtil::triggerGuideIndex(g->index);
    assist::PlayGuidUtil::triggerGuideStep(g->firstStep);
    show();
    return true;
}

void UITriggerGuide::startNext() {
    auto self = getInstance();
    self->drawReset();
    self->prepareOnce();
    const auto [index, step] = queue_.front();
    queue_.pop_front();
    const auto* g = guideOfIndex(index);
    index_ = index;
    num = step;
    lastStep_ = g ? g->lastStep : step;
    if (!self->isShown()) self->MyDialog::show(App::stage(), false);
    // A guide taken from the queue at its saved step is a resume: the pet book's step 4 then
    // opens the book itself.
    enterStep(num, true);
}

void UITriggerGuide::prepareOnce() {
    if (prepared_ && blocker_) return;
    prepared_ = true;
    setIsBtnVisible(false);
    updateHeroByState(1);
    if (!blocker_) {
        blocker_ = std::make_shared<platform::display::Sprite>();
        blocker_->setName("blocker");
    }
    if (!hand_) {
        auto hand = std::make_shared<osvan::core::components::Clip>("png.npc2.hand", 2, 1);
        hand->setName("guideHand");
        hand->setInterval(250);
        hand_ = hand;
    }
    hand_->setVisible(false);
    hand_->setScaleX(0.5);
    hand_->setScaleY(0.5);
    hand_->setMouseEnabled(false);
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(hand_.get()))
        c->setMouseChildren(false);
    addChildAt(hand_, 0);
    addChildAt(blocker_, 0);
    if (continueBtn)
        continueBtn->addEventListener(platform::events::MouseEvent::CLICK,
                                      [](platform::events::Event&) { continuePlay(); });
}

void UITriggerGuide::continuePlay() {
    ++num;
    if (lastStep_ == 0)
        if (const auto* g = guideOfStep(num - 1)) lastStep_ = g->lastStep;
    if (num > lastStep_) {
        if (queue_.empty())
            close();
        else
            startNext();
        return;
    }
    if (isOpenNovice) enterStep(num, false);
}

void UITriggerGuide::stop() {
    if (!isOpenNovice) return;
    App::log().info(kReporter, "the guide's target is missing, guide ended at step", num);
    saveCleared();
    if (queue_.empty())
        close();
    else
        startNext();
}

void UITriggerGuide::close() {
    auto self = getInstance();
    if (self->isShown()) self->hide();
    num = 0;
    index_ = lastStep_ = 0;
    if (self->hand_) {
        App::tween().tweens().killTweensOf(self->hand_.get());
        self->hand_->setVisible(false);
        if (auto* clip = dynamic_cast<osvan::core::components::Clip*>(self->hand_.get())) clip->stop();
    }
    isOpenNovice = false;
    self->unwait();
    self->clearMask();
}

void UITriggerGuide::saveCleared() {
    assist::PlayGuidUtil::triggerGuideIndex(0);
    assist::PlayGuidUtil::triggerGuideStep(0);
}

void UITriggerGuide::enterStep(std::int32_t step, bool resumed) {
    auto self = getInstance();
    const auto row = ConfigManager::triggerGuide.getTriggerGuideConfig(step);
    self->setIsBtnVisible(row && row->guideBtnShow);
    if (isLastStep(step)) saveCleared();
    if (step == PetBookStep4 && !resumed) assist::PlayGuidUtil::triggerGuideStep(PetBookStep4);
    if (DisplayObject* panel = awaitedPanel(step, resumed)) {
        self->waitFor(panel);
        if (step == PetBookStep4)
            ApplicationFacade::getInstance().sendNotification("PetBookCommand", platform::data::Value(),
                                                              "PetBookCommand_show");
        return;
    }
    self->pointNow(step);
}

void UITriggerGuide::unwait() {
    if (awaited_)
        awaited_->removeEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, this,
                                      &UITriggerGuide::onAppear);
    awaited_ = nullptr;
}

void UITriggerGuide::waitFor(DisplayObject* panel) {
    if (awaited_ == panel) return;
    unwait();
    awaited_ = panel;
    panel->addEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, this,
                            &UITriggerGuide::onAppear);
}

void UITriggerGuide::onAppear(platform::events::Event&) {
    unwait();
    if (!isOpenNovice) return;
    if (num == PetBookStep3)
        if (auto list = me::view::panel::map::UIPetBook::getInstance()->petList)
            if (const auto& bar = list->scrollBar()) {
                bar->setTouchScrollEnable(false);
                bar->setMouseWheelEnable(false);
            }
    pointNow(num);
}

void UITriggerGuide::pointNow(std::int32_t step) {
    if (isFirstStep(step)) {
        const auto& scene = me::view::scene::SceneBase::getInstance();
        Building* building = scene ? guideBuilding(*scene, step) : nullptr;
        if (!building) {
            updatePanel();
            App::log().info(kReporter, "no building for the guide's first step", step);
            stop();
            return;
        }
        centreOnGuideBuilding(*scene, step);
        updateByBuild(*building);
        return;
    }
    updateByDisp(targetOf(step));
}

void UITriggerGuide::updateByDisp(DisplayObject* target) {
    updatePanel();
    if (!target) {
        stop();
        return;
    }
    App::render().renderAll();
    const Rectangle bounds = target->getBounds(this);
    arrowPos_ = aimOf(bounds);
    updateHand();
    drawByRect(bounds);
}

void UITriggerGuide::updateByBuild(Building& building) {
    updatePanel();
    const auto d = drawByBuild(building);
    arrowPos_ = Point(d[1].x + (static_cast<std::int32_t>(d[3].x - d[1].x) >> 1),
                      d[2].y + (static_cast<std::int32_t>(d[0].y - d[2].y) >> 1));
    updateHand();
}

Point UITriggerGuide::aimOf(const Rectangle& rect) {
    return Point(rect.x + (static_cast<std::int32_t>(rect.width) >> 1),
                 rect.y + (static_cast<std::int32_t>(rect.height) >> 1));
}

std::vector<Point> UITriggerGuide::footprint(double x, double y, std::int32_t n, double w, double h) {
    const double half = n / 2.0;
    return {Point(x, y), Point(x - half * w, y - half * h), Point(x, y - n * h),
            Point(x + half * w, y - half * h)};
}

void UITriggerGuide::drawReset() {
    prepareOnce();
    holeRect_.reset();
    auto& g = blocker_->graphics();
    g.clear();
    const auto& ctx = osvan::core::utils::Context::getInstance();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, ctx.stageWidth(), ctx.stageHeight());
    g.endFill();
}

void UITriggerGuide::drawByRect(const Rectangle& rect) {
    prepareOnce();
    holeRect_ = rect;
    auto& g = blocker_->graphics();
    g.clear();
    const auto& ctx = osvan::core::utils::Context::getInstance();
    g.beginFill(MaskBgColor, MaskBgAlpha);
    g.drawRect(0, 0, ctx.stageWidth(), ctx.stageHeight());
    g.drawRoundRect(rect.x, rect.y, rect.width, rect.height, rect.width / 4, rect.width / 4);
    g.endFill();
}

std::vector<Point> UITriggerGuide::drawByBuild(Building& building) {
    prepareOnce();
    double w = 64, h = 32;
    if (building.mapBase) {
        w = building.mapBase->tileWidth();
        h = building.mapBase->tileHeight();
    }
    auto d = footprint(building.x(), building.y(), building.pointArea, w, h);
    if (const auto* parent = building.parent())
        for (auto& p : d)
            p = fw::utils::kvb::KvbUtil::getLocalized(*parent, p, *this);
    holeRect_ = Rectangle(d[1].x, d[2].y, d[3].x - d[1].x, d[0].y - d[2].y);
    auto& g = blocker_->graphics();
    g.clear();
    const auto& ctx = osvan::core::utils::Context::getInstance();
    g.beginFill(MaskBgColor, MaskBgAlpha);
    g.drawRect(0, 0, ctx.stageWidth(), ctx.stageHeight());
    g.moveTo(d[0].x, d[0].y);
    for (const std::size_t i : {1u, 2u, 3u, 0u})
        g.lineTo(d[i].x, d[i].y);
    g.endFill();
    return d;
}

void UITriggerGuide::clearMask() {
    holeRect_.reset();
    if (blocker_) blocker_->graphics().clear();
}

void UITriggerGuide::updateHand() {
    if (!hand_) return;
    hand_->setVisible(true);
    auto* clip = dynamic_cast<osvan::core::components::Clip*>(hand_.get());
    if (clip) clip->stop();
    auto& tweens = App::tween().tweens();
    tweens.killTweensOf(hand_.get());
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::circOut;
    std::weak_ptr<DisplayObject> weak = hand_;
    vars.onComplete = [weak] {
        if (auto h = weak.lock())
            if (auto* c = dynamic_cast<osvan::core::components::Clip*>(h.get())) c->play();
    };
    platform::tween::DisplayTween::to(tweens, hand_, kHandSeconds, {{"x", arrowPos_.x}, {"y", arrowPos_.y}},
                                      std::move(vars));
}

void UITriggerGuide::updatePanel() {
    const auto row = ConfigManager::triggerGuide.getTriggerGuideConfig(num);
    if (!row) return;
    if (btnLable) btnLable->setText(row->guideBtnContent);
    if (txttilte) txttilte->setText(row->title);
    if (!desPanel) return;
    if (!row->content) {
        desPanel->setVisible(false);
        return;
    }
    if (txt) txt->setText(*row->content);
    const double x = row->posID == 1 ? -1 : row->posID == 2 ? 1 : 0;
    const double y = row->posID == 1 || row->posID == 2 ? 1 : 0;
    desPanel->setCenterDivX(x);
    desPanel->setCenterDivY(y);
    desPanel->resetPosition();
    updateHeroByState(row->heroPosID);
    desPanel->setVisible(true);
}

void UITriggerGuide::updateHeroByState(std::int32_t heroPosID) {
    const std::shared_ptr<osvan::core::components::Image> portraits[] = {
        qinglong1, qinglong2, zhuque1, zhuque2, xuanwu1, xuanwu2, baihu1, baihu2};
    for (std::int32_t i = 0; i < 8; ++i)
        if (portraits[i]) portraits[i]->setVisible(heroPosID == i + 1);
}

void UITriggerGuide::setIsBtnVisible(bool visible) {
    if (continueBtn) continueBtn->setVisible(visible);
    if (clickClip) {
        clickClip->setVisible(visible);
        if (visible)
            clickClip->play();
        else
            clickClip->stop();
    }
}

UITriggerGuide::Building* UITriggerGuide::guideBuilding(const me::view::scene::SceneBase& scene,
                                                        std::int32_t step) {
    const auto* g = guideOfStep(step);
    if (!g || g->firstStep != step) return nullptr;
    return scene.*kSlots[g->index - 1];
}

bool UITriggerGuide::centreOnGuideBuilding(me::view::scene::SceneBase& scene, std::int32_t step) {
    Building* b = guideBuilding(scene, step);
    if (!b) return false;
    scene.centerMapVesByBuildLayerPoint({b->x(), b->y()});
    return true;
}

bool UITriggerGuide::buildingTapped(const std::string& subcategoryId) {
    if (!isOpenNovice) return false;
    const auto* g = guideOfStep(num);
    if (!g || g->firstStep != num || subcategoryId != g->subcategoryId) return false;
    continuePlay();
    return true;
}

}  // namespace me::view::panel::novice
