/*
 * Runs a queue of step-by-step guides, one at a time, over state shared as statics (num, index_,
 * lastStep_, queue_) and a single overlay object. A completed building or the saved pair enters
 * through show(), startNext() takes the front of the queue, and enterStep() either waits for a
 * panel's AppearComplete or points at once. Both ways meet in pointNow(), which finds the building
 * or control of the step and hands it to the GuideOverlay. continuePlay() is the way forward: it
 * enters the next step, starts the next queued guide or closes. A missing target or table row
 * closes the overlay and leaves the waiting guides in the queue.
 */
#include "me/view/panel/novice/UITriggerGuide.h"

#include <algorithm>

#include "App.h"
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
#include "osvan/core/components/Component.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/components/View.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::novice {

using me::module::fight::config::ConfigManager;
using platform::display::DisplayObject;
using Sub = me::constant::SubCategoryIdConst;

namespace {
constexpr const char* kReporter = "UITriggerGuide";

// The scene's building of each guide.
using SceneSlot = me::view::scene::SceneBase::Building* me::view::scene::SceneBase::*;
// Same order as kGuides: guideBuilding() reads entry index - 1, so a guide added or moved in one
// table must be added or moved in the other. Index 2, for example, gives totemBuilding. The
// entries are pointers to members, so a scene is needed to read them, and the building found may
// still be null.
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

// The second step of a guide is the one that points into the operation menu. For the totem guide,
// which starts at 6, that is step 7.
bool isMenuStep(std::int32_t step) {
    const auto* g = UITriggerGuide::guideOfStep(step);
    return g && g->firstStep + 1 == step;
}

// Null when the parent is null, is no container or has no child of that name, so callers can pass
// an unchecked control. The pointer returned does not own the child.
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
        // Moving on from step 3 the pet book is already open and would report no new appearance,
        // so waiting would stall the guide. Only a resumed guide has to wait for the book to open.
        case UITG::PetBookStep4:
            return resumed ? me::view::panel::map::UIPetBook::getInstance().get() : nullptr;
        // The end steps of most guides point at once, because their panel is still open from an
        // earlier step. This one and AwakeStepEnd wait, as their panel follows directly on the
        // menu card.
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
        // The size check comes first because the subtraction is unsigned and would wrap on a short
        // list. With three cards the totem takes cards[1] and the other guides cards[2]; with one
        // card the totem gets none.
        return cards.size() >= back && cards[cards.size() - back]
                   ? cards[cards.size() - back]->cardView().get()
                   : nullptr;
    }
    switch (step) {
        case UITG::PetBookStep3:
            return me::view::panel::map::UIPetBook::getInstance()->guideRewardBox(UITG::EarthPetID);
        case UITG::PetBookStep4: {
            auto tab = me::view::panel::map::UIPetBook::getInstance()->menu5;
            // Prefers the icon inside the tab and falls back to the whole tab when there is no
            // such child.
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
            // The cell is a target only while the chooser's list holds the formula SoilMedicineID.
            // Otherwise the step has no target, and the guide ends instead of pointing at a cell
            // for something else.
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

// The step ranges follow each other without gaps or overlaps from 1 to 36, which lets
// guideOfStep() return the first match. Entry i must carry index i + 1, since guideOfIndex() and
// kSlots are addressed by index - 1.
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

// Both ends of a range belong to the guide: step 12 lies in 9 to 13 and gives the strengthen
// guide. Step 0, the idle value of num, matches none.
const UITriggerGuide::Guide* UITriggerGuide::guideOfStep(std::int32_t step) {
    for (const auto& g : kGuides)
        if (g.firstStep <= step && step <= g.lastStep) return &g;
    return nullptr;
}

// Created on the first call and kept for the rest of the run, so closing a guide only hides the
// overlay. The listeners set up in prepareOnce() rely on it staying alive.
std::shared_ptr<UITriggerGuide> UITriggerGuide::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UITriggerGuide>();
        p->setName("triggerGuide");
        return p;
    }();
    return instance;
}

// Unlike close(), this also empties the queue. prepared_ stays set, because the overlay object and
// its listeners outlive the reset and must not be registered a second time.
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
    // No look for the same pair: a guide queued twice runs twice.
    queue_.emplace_back(index, step);
    if (isOpenNovice) return;
    // Set before startNext(), not after: the first step may fail at once, and stop() does nothing
    // while the flag is false. Setting it afterwards would also mark a guide as running that
    // close() had just ended.
    isOpenNovice = true;
    startNext();
}

// The pair is saved before show(), which reads it back from the player record. With a guide
// already running, the new one only joins the queue, and the saved pair then names the new one.
bool UITriggerGuide::buildingCompleted(const std::string& buildId) {
    const auto* g = guideOfBuild(buildId);
    if (!g) return false;
    assist::PlayGuidUtil::triggerGuideIndex(g->index);
    assist::PlayGuidUtil::triggerGuideStep(g->firstStep);
    show();
    return true;
}

// The queue must not be empty; show() has just added to it and continuePlay() checks it. The pair
// is copied out before the pop, which destroys the front element.
void UITriggerGuide::startNext() {
    auto self = getInstance();
    self->prepareOnce();
    self->guide_.mask().drawReset();
    const auto [index, step] = queue_.front();
    queue_.pop_front();
    const auto* g = guideOfIndex(index);
    index_ = index;
    num = step;
    // An index outside 1 to 8 has no guide, so its single saved step counts as the last and the
    // next continuePlay() ends it.
    lastStep_ = g ? g->lastStep : step;
    if (!self->isShown()) self->MyDialog::show(App::stage(), false);
    // A guide taken from the queue at its saved step is a resume: the pet book's step 4 then
    // opens the book itself.
    enterStep(num, true);
}

void UITriggerGuide::prepareOnce() {
    if (prepared_) return;
    prepared_ = true;
    setIsBtnVisible(false);
    updateHeroByState(1);
    guide_.install();
    guide_.moveHand(true);
    if (continueBtn)
        continueBtn->addEventListener(platform::events::MouseEvent::CLICK,
                                      [](platform::events::Event&) { continuePlay(); });
    // A new screen size gets the same hole again.
    if (auto* stage = App::stage())
        stage->addEventListener(platform::events::Event::RESIZE,
                                [](platform::events::Event&) { getInstance()->guide_.mask().redraw(); });
}

// The end is judged by lastStep_, not by whether the next number exists: after the pet book's step
// 5 comes 6, which is a valid step but belongs to the totem guide.
void UITriggerGuide::continuePlay() {
    ++num;
    // No guide was started through the queue when lastStep_ is 0, so the end is taken from the
    // step just left. If that step belongs to no guide, lastStep_ stays 0 and the test below ends
    // it.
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
    // The saved pair stays, so the guide starts again at the next login; queued guides wait for
    // the next show.
    close();
}

// Leaves queue_ alone, so guides still waiting survive. The next show() adds its pair behind them,
// and the oldest one runs first.
void UITriggerGuide::close() {
    auto self = getInstance();
    if (self->isShown()) self->hide();
    num = 0;
    index_ = lastStep_ = 0;
    self->guide_.hand().hide();
    isOpenNovice = false;
    self->unwait();
    self->guide_.mask().clearMask();
}

void UITriggerGuide::saveCleared() {
    assist::PlayGuidUtil::triggerGuideIndex(0);
    assist::PlayGuidUtil::triggerGuideStep(0);
}

// Resumed is true only for a step taken from the queue; it matters for the pet book's step 4. The
// order is row, button, saved pair, then waiting or pointing, so a step without a row leaves the
// saved pair untouched.
void UITriggerGuide::enterStep(std::int32_t step, bool resumed) {
    auto self = getInstance();
    const auto row = ConfigManager::triggerGuide.getTriggerGuideConfig(step);
    if (!row) {
        // Without its row a step has no text to show and nothing the player could do; it ends the
        // guide as a missing target does, the saved pair kept.
        App::log().info(kReporter, "the guide has no row for step", step);
        close();
        return;
    }
    self->setIsBtnVisible(row->guideBtnShow);
    // Only a guide the queue started has a saved pair of its own.
    if (index_ != 0 && isLastStep(step)) saveCleared();
    if (index_ != 0 && step == PetBookStep4 && !resumed) assist::PlayGuidUtil::triggerGuideStep(PetBookStep4);
    if (DisplayObject* panel = awaitedPanel(step, resumed)) {
        // The listener goes on before the notification that opens the pet book, so the appearance
        // cannot be reported before anyone listens.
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

// At most one panel is awaited: a different panel replaces the old listener, and the same panel
// again changes nothing, so one appearance is not handled twice.
void UITriggerGuide::waitFor(DisplayObject* panel) {
    if (awaited_ == panel) return;
    unwait();
    awaited_ = panel;
    panel->addEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, this,
                            &UITriggerGuide::onAppear);
}

void UITriggerGuide::onAppear(platform::events::Event&) {
    // The wait is over after one report. It is dropped before pointing, so that opening the panel
    // again later does not point a second time for a step already handled.
    unwait();
    if (!isOpenNovice) return;
    // Step 3 points at a reward box inside the pet list. Touch and wheel scrolling are switched
    // off so that the box cannot slide away from under the hole and the hand.
    if (num == PetBookStep3)
        if (auto list = me::view::panel::map::UIPetBook::getInstance()->petList)
            if (const auto& bar = list->scrollBar()) {
                bar->setTouchScrollEnable(false);
                bar->setMouseWheelEnable(false);
            }
    pointNow(num);
}

// First steps look for a building in the scene, all others for a control in a panel. Without a
// scene or building the guide stops here, since there is nothing the player could tap to move it
// on.
void UITriggerGuide::pointNow(std::int32_t step) {
    if (isFirstStep(step)) {
        const auto& scene = me::view::scene::SceneBase::getInstance();
        Building* building = scene ? guideBuilding(*scene, step) : nullptr;
        if (!building) {
            updatePanel();
            guide_.lostTarget("the building of step " + std::to_string(step));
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
    if (!guide_.pointAtControl(target, "step " + std::to_string(num))) {
        stop();
        return;
    }
    guide_.moveHand(false);
}

void UITriggerGuide::updateByBuild(Building& building) {
    updatePanel();
    if (!guide_.pointAtBuilding(&building, "step " + std::to_string(num))) {
        stop();
        return;
    }
    guide_.moveHand(false);
}

// Reads the row of num, not of a step passed in, so num must be set before pointing. A row without
// content hides the text panel, while the button label and title are still set.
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
    // posID 1 gives (-1, 1), 2 gives (1, 1) and any other value (0, 0). The new offsets are
    // followed by resetPosition(), and the panel is shown only once text, place and portrait are
    // set.
    const double x = row->posID == 1 ? -1 : row->posID == 2 ? 1 : 0;
    const double y = row->posID == 1 || row->posID == 2 ? 1 : 0;
    desPanel->setCenterDivX(x);
    desPanel->setCenterDivY(y);
    desPanel->resetPosition();
    updateHeroByState(row->heroPosID);
    desPanel->setVisible(true);
}

// The array order defines the ids: 1 is qinglong1, 4 is zhuque2 and 8 is baihu2. Reordering it
// would change which portrait a table row shows.
void UITriggerGuide::updateHeroByState(std::int32_t heroPosID) {
    const std::shared_ptr<osvan::core::components::Image> portraits[] = {
        qinglong1, qinglong2, zhuque1, zhuque2, xuanwu1, xuanwu2, baihu1, baihu2};
    for (std::int32_t i = 0; i < 8; ++i)
        if (portraits[i]) portraits[i]->setVisible(heroPosID == i + 1);
}

// The clip is stopped as well as hidden, so it does not keep playing out of sight.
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

// True only when the tap moved the guide on. The next step waits for the operation menu to appear,
// so this has to run before the menu opens; called later, it would miss that appearance. Taps on
// other buildings, or during later steps, change nothing.
bool UITriggerGuide::buildingTapped(const std::string& subcategoryId) {
    if (!isOpenNovice) return false;
    const auto* g = guideOfStep(num);
    if (!g || g->firstStep != num || subcategoryId != g->subcategoryId) return false;
    continuePlay();
    return true;
}

}  // namespace me::view::panel::novice
