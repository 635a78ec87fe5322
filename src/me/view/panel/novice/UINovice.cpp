#include "me/view/panel/novice/UINovice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/GroupTypeConst.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/dialogs/UIBuyBuildAlert.h"
#include "me/view/panel/dialogs/UIBuyPetAlert.h"
#include "me/view/panel/fight/UIFightType.h"
#include "me/view/panel/fight/arenas/UIArenasDetail.h"
#include "me/view/panel/fight/arenas/UIArenasModel.h"
#include "me/view/panel/fight/arenas/UIArenasResult.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"
#include "me/view/panel/goals/UIGoalsList.h"
#include "me/view/panel/mall/UIBuildMall.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/panel/mall/UIShopMall.h"
#include "me/view/panel/map/UIHatchOverMap.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/map/UIPetEvolveMap.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/panel/map/UIPutBuildAlert.h"
#include "me/view/panel/novice/NoviceSteps.h"
#include "me/view/panel/userface/UIBuildOpeCardMap.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/panel/userface/UILeftDownFace.h"
#include "me/view/panel/userface/UILeftUserface.h"
#include "me/view/panel/userface/UIPlayerOpeCard.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/scene/map/RoomGridLayer.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/ISelect.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/components/View.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/managers/LogManager.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::novice {

using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

// Where the skip button may stand, in the order tried: fractions of the room the overlay leaves
// it across and down, inside a margin. First below the top-right corner, where most panels keep
// their close buttons.
constexpr std::pair<double, double> kSkipSpots[] = {{1, 0.12}, {0.5, 0}, {1, 0.5}, {0, 0.5}, {0.5, 1},
                                                    {1, 1},    {0, 1},   {1, 0},   {0, 0.12}};
constexpr double kSkipMargin = 12;
// The end move of the map: three times the whole-island scale, to this corner.
constexpr double kEndScaleStage = 3;
constexpr double kEndX = -206, kEndY = -454;
constexpr double kEndSeconds = 1.5;
// A panel placed or scaled after it reported itself shown is caught within this many frames.
constexpr double kFollowFrames = 5;
// Grid cells of the tutorial's buildings.
constexpr double kBeerGridX = 35, kBeerGridY = 75;
constexpr double kFireGridX = 27, kFireGridY = 75;
constexpr double kFarmGridX = 35, kFarmGridY = 83;

me::view::scene::SceneBase* scene() {
    return me::view::scene::SceneBase::getInstance().get();
}

// A child of a panel by its name, anywhere below it.
DisplayObject* childNamed(DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(root))
        for (const auto& child : c->children())
            if (auto* hit = childNamed(child.get(), name)) return hit;
    return nullptr;
}

using PanelFn = DisplayObject* (*)();
DisplayObject* buildMenuFace() {
    return me::view::panel::userface::UIBuildOpeMenuFace::getInstance().get();
}

// The building menu's card views the steps point at: the last card, the box inside the last
// card's view (the egg card), the first pet card.
DisplayObject* menuCard(const std::string& which) {
    const auto& menu = me::view::panel::userface::UIBuildOpeMenuFace::getInstance();
    const auto& cards = which == "firstPetCard" ? menu->petCardArr() : menu->cardarr();
    if (cards.empty()) return nullptr;
    const auto& card = which == "firstPetCard" ? cards.front() : cards.back();
    if (!card || !card->cardView()) return nullptr;
    if (which == "lastCardBox")
        if (auto* box = childNamed(card->cardView().get(), "box")) return box;
    return card->cardView().get();
}

// The list of a mall or the crop list, and the catalog ids of its entries in list order.
osvan::core::components::List* listOf(DisplayObject* panel, std::vector<std::string>& ids) {
    ids.clear();
    if (const auto& mall = me::view::panel::mall::UIBuildMall::getInstance(); panel == mall.get()) {
        for (const auto& item : mall->nowItemArr())
            ids.push_back(item ? item->id : std::string());
        return mall->listBuild.get();
    }
    if (const auto& shop = me::view::panel::mall::UIShopMall::getInstance(); panel == shop.get()) {
        for (const auto& item : shop->nowItemArr())
            ids.push_back(item ? item->id : std::string());
        return shop->listBuild.get();
    }
    if (const auto& crops = me::view::panel::mall::UIFarmPlantMap::getInstance(); panel == crops.get()) {
        for (const auto& crop : crops->farmArr())
            ids.push_back(crop ? crop->id : std::string());
        return crops->listFarmPlant.get();
    }
    return nullptr;
}

// The cell holding the catalog item the step names, scrolled into view; none when the list does
// not offer it (the step then clears the blocker rather than point at another item).
DisplayObject* itemCell(DisplayObject* panel, std::int32_t step) {
    const char* id = NoviceSteps::itemOf(step);
    std::vector<std::string> ids;
    auto* list = listOf(panel, ids);
    const std::int32_t index = id ? NoviceSteps::indexOf(ids, id) : -1;
    if (!list || index < 0) {
        std::string offered;
        for (const auto& each : ids)
            offered += " " + each;
        App::log().warn("UINovice", std::string("no list cell for item ") + (id ? id : "-") + " at step " +
                                        std::to_string(step) + "; the list offers:" + offered);
        return nullptr;
    }
    const auto shown = static_cast<std::int32_t>(list->cells().size());
    if (index < list->startIndex() || index >= list->startIndex() + shown) list->scrollTo(index);
    return list->getCell(index).get();
}

// Touch and wheel scrolling of a list's scroll bar, off while a step points into it.
void lockList(DisplayObject* panel, bool locked) {
    std::vector<std::string> ids;
    auto* list = listOf(panel, ids);
    if (!list || !list->scrollBar()) return;
    list->scrollBar()->setTouchScrollEnable(!locked);
    list->scrollBar()->setMouseWheelEnable(!locked);
}

// A cell of a list child of a panel, when the list has that many cells.
DisplayObject* listCell(DisplayObject* panel, const std::string& list, int index) {
    auto* l = dynamic_cast<osvan::core::components::List*>(childNamed(panel, list));
    // The parent picker's list is known by its member, not by a node name.
    if (auto* picker = dynamic_cast<me::view::panel::map::UIPetBreedListAlert*>(panel); picker && !l)
        l = picker->petList.get();
    if (!l || index < 0 || static_cast<std::size_t>(index) >= l->array().size()) return nullptr;
    return l->getCell(index).get();
}

// The control of a panel that a step points at: the operation bar's build card, the building
// menu's last or first pet card, the whole panel ("*"), a list's cell ("list#index", optionally
// "/child" inside it), a child inside a named box ("box/child"), or a child by name.
DisplayObject* targetIn(DisplayObject* panel, const std::string& name) {
    if (name == "jianzhuBtn") {
        const auto& bar = me::view::panel::userface::UIPlayerOpeFace::getInstance();
        const auto card = panel == bar.get() ? bar->jianzhuBtn() : nullptr;
        return card ? card->cardView().get() : nullptr;
    }
    if (name == "*") return panel;
    if (name == "lastCard" || name == "lastCardBox" || name == "lastCard/box" || name == "firstPetCard")
        return panel == buildMenuFace() ? menuCard(name == "lastCard/box" ? "lastCardBox" : name) : nullptr;
    if (name == "itemCell") return itemCell(panel, UINovice::num);
    const auto slash = name.find('/');
    const std::string head = name.substr(0, slash);
    const std::string tail = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    DisplayObject* found = nullptr;
    if (const auto hash = head.find('#'); hash != std::string::npos)
        found = listCell(panel, head.substr(0, hash), std::atoi(head.c_str() + hash + 1));
    else
        found = childNamed(panel, head);
    return tail.empty() ? found : childNamed(found, tail);
}

DisplayObject* opeFace() {
    return me::view::panel::userface::UIPlayerOpeFace::getInstance().get();
}
DisplayObject* buildMall() {
    return me::view::panel::mall::UIBuildMall::getInstance().get();
}
DisplayObject* leftDownFace() {
    return me::view::panel::userface::UILeftDownFace::getInstance().get();
}
DisplayObject* leftFace() {
    return me::view::panel::userface::UILeftUserface::getInstance().get();
}
DisplayObject* putBuild() {
    return me::view::panel::map::UIPutBuildAlert::getInstance().get();
}
DisplayObject* buyPet() {
    return me::view::panel::dialogs::UIBuyPetAlert::getInstance().get();
}
DisplayObject* query() {
    return me::view::panel::alert::useAlert::UIQuerryMsgPopup::getInstance().get();
}
DisplayObject* hatchOver() {
    return me::view::panel::map::UIHatchOverMap::getInstance().get();
}
DisplayObject* goalsList() {
    return me::view::panel::goals::UIGoalsList::getInstance().get();
}
DisplayObject* buyBuild() {
    return me::view::panel::dialogs::UIBuyBuildAlert::getInstance().get();
}
DisplayObject* breedPanel() {
    return me::view::panel::map::UIPetBreedMap::getInstance().get();
}
DisplayObject* breedList() {
    return me::view::panel::map::UIPetBreedListAlert::getInstance().get();
}
DisplayObject* newEgg() {
    return me::view::panel::alert::useAlert::UIGainNewPetEggAlert::getInstance().get();
}
DisplayObject* fightType() {
    return me::view::panel::fight::UIFightType::getInstance().get();
}
DisplayObject* arenas() {
    return me::view::panel::fight::arenas::UIArenasModel::getInstance().get();
}
DisplayObject* levelMap() {
    return me::view::panel::fight::arenas::UILevelScene::getInstance().get();
}
DisplayObject* lineUp() {
    return me::view::panel::fight::teamConfiguration::UIFightConfigTeam1::getInstance().get();
}
DisplayObject* lineUpPets() {
    return me::view::panel::fight::teamConfiguration::UIFightConfigPetList::getInstance().get();
}
DisplayObject* gateDetail() {
    return me::view::panel::fight::arenas::UIArenasDetail::getInstance().get();
}
DisplayObject* fightResult() {
    return me::view::panel::fight::arenas::UIArenasResult::getInstance().get();
}

DisplayObject* shopMall() {
    return me::view::panel::mall::UIShopMall::getInstance().get();
}
DisplayObject* cropList() {
    return me::view::panel::mall::UIFarmPlantMap::getInstance().get();
}
DisplayObject* feedPanel() {
    return me::view::panel::map::UIPetFeedMap::getInstance().get();
}
DisplayObject* evolvePanel() {
    return me::view::panel::map::UIPetEvolveMap::getInstance().get();
}

// What an awaited panel's report does at a step: point at its child, or advance.
struct Awaited {
    std::int32_t step;
    PanelFn panel;
    const char* child;  // none: advance
};
const std::vector<Awaited>& awaited() {
    static const std::vector<Awaited> rows = {
        {UINovice::buyFarm1, &opeFace, "jianzhuBtn"},
        {UINovice::buyFood1, &opeFace, "jianzhuBtn"},
        {UINovice::buyBreed1, &opeFace, "jianzhuBtn"},
        {UINovice::buyFarm1, &buildMall, nullptr},
        {UINovice::buyFood1, &buildMall, nullptr},
        {UINovice::buyBreed1, &buildMall, nullptr},
        {UINovice::warfb1, &leftDownFace, "arenasBtn"},
        {UINovice::leadTask1, &leftFace, "taskBtn"},
        {UINovice::leadTask2, &goalsList, "closeButt"},
        {UINovice::buyFarm4, &putBuild, "okBtn"},
        {UINovice::buyFood4, &putBuild, "okBtn"},
        {UINovice::buyPet4, &buyPet, "buyBtn"},
        {UINovice::buyNewPet4, &buyPet, "buyBtn"},
        {UINovice::speedHatch2, &query, "okBtn"},
        {UINovice::speedFood2, &query, "okBtn"},
        {UINovice::speedHatchNew2, &query, "okBtn"},
        {UINovice::speedBreed2, &query, "okBtn"},
        {UINovice::setPet2, &hatchOver, "btnPlace"},
        {UINovice::setNewPet2, &hatchOver, "btnPlace"},
        {UINovice::buyBreed2, &buyBuild, nullptr},
        {UINovice::buyBreed4, &putBuild, "okBtn"},
        {UINovice::breedPet2, &buildMenuFace, "lastCard"},
        {UINovice::speedBreed1, &buildMenuFace, "lastCard"},
        {UINovice::breedPet3, &breedPanel, "hitMC1"},
        {UINovice::breedPet4, &breedList, "petList#0"},
        {UINovice::breedPet6, &breedList, "petList#1"},
        {UINovice::getNewEgg1, &newEgg, "*"},
        {UINovice::warfb1, &fightType, nullptr},
        {UINovice::warfb3, &arenas, "img_1"},
        {UINovice::warStar6, &arenas, "btn_home"},
        {UINovice::warfb4, &lineUp, nullptr},
        {UINovice::warfb5, &lineUpPets, nullptr},
        {UINovice::warStar1, &gateDetail, nullptr},
        {UINovice::buyFarm2, &buyBuild, nullptr},
        {UINovice::buyFood2, &buyBuild, nullptr},
        {UINovice::buyFarm3, &buyBuild, "buyBtn"},
        {UINovice::buyFood3, &buyBuild, "buyBtn"},
        {UINovice::buyPet2, &buildMenuFace, "lastCard"},
        {UINovice::speedHatch1, &buildMenuFace, "lastCard"},
        {UINovice::plantFood2, &buildMenuFace, "lastCard"},
        {UINovice::speedFood1, &buildMenuFace, "lastCard"},
        {UINovice::buyNewPet2, &buildMenuFace, "lastCard"},
        {UINovice::speedHatchNew1, &buildMenuFace, "lastCard"},
        {UINovice::setPet1, &buildMenuFace, "lastCardBox"},
        {UINovice::setNewPet1, &buildMenuFace, "lastCardBox"},
        {UINovice::feedPet2, &buildMenuFace, "firstPetCard"},
        {UINovice::PetJinhua2, &buildMenuFace, "firstPetCard"},
        {UINovice::buyPet3, &shopMall, "itemCell"},
        {UINovice::buyNewPet3, &shopMall, "itemCell"},
        {UINovice::plantFood3, &cropList, "itemCell"},
        {UINovice::feedPet3, &feedPanel, "btnFeed"},
        {UINovice::PetJinhua3, &feedPanel, "btnAdvance"},
        {UINovice::PetJinhua4, &evolvePanel, "btnEvolve"},
    };
    return rows;
}

bool onStage(const DisplayObject* d) {
    return d && d->stage();
}

}  // namespace

const std::shared_ptr<UINovice>& UINovice::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UINovice>();
    return instance;
}

namespace {

// Places a child of the guide panel.
void put(const std::shared_ptr<DisplayObject>& d, double x, double y, double w, double h) {
    if (!d) return;
    d->setX(x);
    d->setY(y);
    d->setWidth(w);
    d->setHeight(h);
}

}  // namespace

// The guide panel in its narrow form: at 800 x 480 it fits beside a card of the malls or the crop
// list (with its price and buy button), a popup's button or the building being placed, on
// whichever side leaves them in sight.
void UINovice::compactPanel() {
    if (!desPanel) return;
    constexpr double W = 290, H = 150;
    desPanel->setWidth(W);
    desPanel->setHeight(H);
    const auto& kids = desPanel->children();
    // The layout's first child is the panel's back, the one after the portraits the title's.
    if (!kids.empty()) put(kids.front(), 0, 22, W, H - 22);
    for (const auto& hero : {heroNormal1, heroNormal2, heroJoy1, heroJoy2})
        put(hero, 2, 32, 80, 102);
    const auto titleBack =
        std::find(kids.begin(), kids.end(), std::static_pointer_cast<DisplayObject>(heroJoy2));
    if (titleBack != kids.end() && std::next(titleBack) != kids.end())
        put(*std::next(titleBack), 70, 4, 210, 32);
    put(txttilte, 70, 9, 210, 24);
    if (txttilte) txttilte->setSize(17);
    put(txt, 84, 42, 198, 66);
    if (txt) txt->setSize(15);
    if (continueBtn) {
        continueBtn->setX(70);
        continueBtn->setY(110);
    }
    if (clickClip) {
        clickClip->setX(252);
        clickClip->setY(113);
    }
}

void UINovice::initialize() {
    npc1UI::initialize();
    setName("UINovice");
    compactPanel();
    // The guide panel only talks: at a bottom corner it lies over popup buttons the steps point at
    // (the put-building popup's OK), which must still take the tap through the hole.
    if (desPanel) {
        desPanel->setMouseEnabled(false);
        for (const auto& child : desPanel->children()) {
            if (child == continueBtn) continue;
            child->setMouseEnabled(false);
            if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(child.get()))
                c->setMouseChildren(false);
        }
    }
}

namespace {
// The index that a building of this kind keeps for the steps; none for other kinds.
std::string* indexSlot(const std::string& groupType, const std::string& subcategoryId,
                       const std::string& elemType) {
    if (groupType == me::constant::GroupTypeConst::Habitat) {
        if (elemType == "f") return &UINovice::fireHabitatIndex;
        if (elemType == "e") return &UINovice::earthHabitatIndex;
        return nullptr;
    }
    if (groupType == me::constant::GroupTypeConst::Farm) return &UINovice::farmBuildIndex;
    if (subcategoryId == "304") return &UINovice::breedBuildIndex;
    return nullptr;
}
}  // namespace

void UINovice::noteTutorialBuilding(const std::string& groupType, const std::string& subcategoryId,
                                    const std::string& elemType, const std::string& index) {
    if (auto* slot = indexSlot(groupType, subcategoryId, elemType)) *slot = index;
}

void UINovice::show(std::function<void()> callback) {
    if (me::assist::PlayGuidUtil::getCurGuidStage() == 0) return;
    const auto& self = getInstance();
    self->preInit();
    self->MyDialog::show(App::stage(), false);
    if (callback) callback();
}

void UINovice::preInit() {
    if (!guideInstalled_) {
        guide_.install();
        guideInstalled_ = true;
    }
    dropBuildings();
    guide_.mask().drawReset();
    guide_.hand().hide();
    num = std::max(me::assist::PlayGuidUtil::getCurGuidStage(), start1);
    setIsBtnVisible(false);
    updateHeroByState(NoviceSteps::JoyHeroState1);
    prepared_ = true;
}

void UINovice::init2() {
    if (me::assist::PlayGuidUtil::getCurGuidStage() == 0 || !prepared_ || isOpenNovice) return;
    setIsBtnVisible(true);
    isOpenNovice = true;
    if (jumpBtn) addChild(jumpBtn);
    listen(true);
    prepareState(num, true);
}

void UINovice::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        if (continueBtn) continueBtn->addEventListener(MouseEvent::CLICK, this, &UINovice::onContinueClick);
        if (jumpBtn) jumpBtn->addEventListener(MouseEvent::CLICK, this, &UINovice::onJumpTap);
        if (App::stage()) App::stage()->addEventListener(Event::RESIZE, this, &UINovice::onResize);
        App::timer().doFrameLoop(kFollowFrames, this, &UINovice::followTarget);
    } else {
        App::timer().clearTimer(this, &UINovice::followTarget);
        if (continueBtn)
            continueBtn->removeEventListener(MouseEvent::CLICK, this, &UINovice::onContinueClick);
        if (jumpBtn) jumpBtn->removeEventListener(MouseEvent::CLICK, this, &UINovice::onJumpTap);
        if (App::stage()) App::stage()->removeEventListener(Event::RESIZE, this, &UINovice::onResize);
        for (const auto& row : awaited())
            if (auto* p = row.panel())
                p->removeEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, this,
                                       &UINovice::onPanelAppear);
        if (auto* map = levelMap())
            map->removeEventListener(me::view::panel::fight::arenas::UILevelScene::kMapHasBeComplet, this,
                                     &UINovice::onLevelMapComplete);
    }
}

void UINovice::stepMoved() {
    if (num >= SumNum) {
        closePlayGuid();
        return;
    }
    App::log().debug("UINovice", "novice step " + std::to_string(num));
    if (isOpenNovice) prepareState(num);
}

void UINovice::onContinueClick(MouseEvent&) {
    continuePlay();
}

void UINovice::onJumpTap(MouseEvent&) {
    onJumpClick();
}

void UINovice::onResize(Event&) {
    // The blocker covers the new screen size; a pointed control is followed to its new place.
    guide_.mask().redraw();
    followTarget();
}

void UINovice::followTarget() {
    if (!guide_.followControl()) return;
    keepPanelClear();
    updateHand();
}

bool UINovice::isBtnVisible() const {
    return continueBtn && continueBtn->visible();
}

void UINovice::setIsBtnVisible(bool visible) {
    if (continueBtn) continueBtn->setVisible(visible);
    if (clickClip) {
        clickClip->setVisible(visible);
        if (visible)
            clickClip->play();
        else
            clickClip->stop();
    }
}

void UINovice::updateHeroByState(std::int32_t state) {
    const bool second = state == NoviceSteps::NormalHeroState2 || state == NoviceSteps::JoyHeroState2;
    if (heroNormal1) heroNormal1->setVisible(!second);
    if (heroNormal2) heroNormal2->setVisible(second);
    if (heroJoy1) heroJoy1->setVisible(false);
    if (heroJoy2) heroJoy2->setVisible(false);
}

void UINovice::updateLabelByState(std::int32_t state) {
    if (const char* text = NoviceSteps::caption(state); text && btnLable) btnLable->setText(text);
}

void UINovice::updatePanel() {
    if (txttilte) txttilte->setText(NoviceSteps::title(NoviceSteps::chapterOf(num)));
    const auto row = NoviceSteps::row(num);
    if (!row || !row->text) {
        if (desPanel) desPanel->setVisible(false);
        placeSkip();
        return;
    }
    if (txt) txt->setText(row->text);
    if (desPanel) {
        desPanel->setCenterDivX(row->anchorX);
        desPanel->setCenterDivY(row->anchorY);
        desPanel->resetPosition();
    }
    updateHeroByState(row->portrait);
    updateLabelByState(row->caption);
    if (desPanel) desPanel->setVisible(true);
    placeSkip();
}

namespace {

bool isControl(const DisplayObject& d) {
    if (dynamic_cast<const osvan::core::components::ISelect*>(&d)) return true;
    if (dynamic_cast<const osvan::core::components::TextInput*>(&d)) return true;
    // Panels that tell their buttons by name.
    const std::string& n = d.name();
    return n.find("Btn") != std::string::npos || n.find("btn") != std::string::npos ||
           n.find("Butt") != std::string::npos;
}

// A list's cell: a card the player reads and taps as one, such as a crop or a skill.
bool isListCell(const DisplayObject& d) {
    const auto* content = d.parent();
    const auto* list =
        content ? dynamic_cast<const osvan::core::components::List*>(content->parent()) : nullptr;
    return list && list->content().get() == content;
}

// The bounds of every shown control or list cell below the root, the overlay's own left out.
void collectControls(const DisplayObject& d, const DisplayObject& overlay,
                     std::vector<platform::display::Rectangle>& out) {
    if (&d == &overlay || !d.visible()) return;
    if (isControl(d) || isListCell(d)) {
        out.push_back(d.getBounds(&overlay));
        return;
    }
    if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&d))
        for (const auto& child : c->children())
            if (child) collectControls(*child, overlay, out);
}

}  // namespace

std::vector<platform::display::Rectangle> UINovice::keepClearAreas(std::size_t* whole) const {
    std::vector<platform::display::Rectangle> out;
    if (const auto& target = guide_.target()) out.push_back(*target);
    // The placement bar: its cancel stays whole beside the OK.
    if (auto* bar = putBuild(); bar && bar->stage() && bar->visible()) out.push_back(bar->getBounds(this));
    if (whole) *whole = out.size();
    // The building whose place the OK confirms, and the rewards of the won fight, stay in sight.
    if (num == buyFarm4 || num == buyFood4 || num == buyBreed4)
        if (auto* s = scene(); s && s->curMap)
            if (const auto* b = s->curMap->gameMapItem(); b && b->parent() && b->visible())
                out.push_back(b->getBounds(this));
    if (num == warStar4) {
        const auto& result = me::view::panel::fight::arenas::UIArenasResult::getInstance();
        if (result && result->stage() && result->winRewardBox && result->winRewardBox->visible())
            out.push_back(result->winRewardBox->getBounds(this));
    }
    return out;
}

// The step's anchor is kept unless the panel there would cover what must stay in sight: the
// panel is drawn above the hole and the hand, so the target would be hidden though tappable.
void UINovice::keepPanelClear() {
    const auto row = NoviceSteps::row(num);
    std::size_t whole = 0;
    const auto areas = keepClearAreas(&whole);
    if (desPanel && desPanel->visible() && row && row->text && !areas.empty() && !targetInPanel_) {
        // How much of what must stay in sight the panel covers at an anchor; the target and the
        // controls beside it (the first areas) count above everything else.
        const auto covers = [&](NoviceSteps::Anchor a) {
            desPanel->setCenterDivX(a.x);
            desPanel->setCenterDivY(a.y);
            desPanel->resetPosition();
            const auto panel = desPanel->getBounds(this);
            double cost = 0;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                const auto cut = panel.intersection(areas[i]);
                if (!cut.isEmpty()) cost += (i < whole ? 1e9 : 0) + cut.width * cut.height;
            }
            return cost;
        };
        const NoviceSteps::Anchor own{row->anchorX, row->anchorY};
        NoviceSteps::Anchor best = own;
        double bestCost = -1;
        for (const auto a : NoviceSteps::panelAnchors(own)) {
            const double cost = covers(a);
            if (bestCost < 0 || cost < bestCost) {
                best = a;
                bestCost = cost;
            }
            if (cost == 0) break;
        }
        // Covered wherever it goes (a target as big as the screen): the place that hides least.
        covers(best);
        if (!(best == own))
            App::log().debug("UINovice", "guide panel moved off the target at step", num, "to", best.x,
                             best.y);
    }
    placeSkip();
}

// The skip button goes to the first of its places that leaves the target, the guide panel and
// the game's shown controls and list cards free; where none does, to the one over the fewest.
void UINovice::placeSkip() {
    if (!jumpBtn) return;
    auto areas = keepClearAreas();
    if (desPanel && desPanel->visible()) areas.push_back(desPanel->getBounds(this));
    std::vector<platform::display::Rectangle> controls;
    if (auto* stage = App::stage()) collectControls(*stage, *this, controls);
    const double w = anchorsInUnscaledUnits() ? width() / scaleX() : width();
    const double h = anchorsInUnscaledUnits() ? height() / scaleY() : height();
    const double bw = jumpBtn->displayWidth(), bh = jumpBtn->displayHeight();
    const double roomX = std::max(0.0, w - bw - 2 * kSkipMargin),
                 roomY = std::max(0.0, h - bh - 2 * kSkipMargin);
    std::size_t best = 0, bestCost = SIZE_MAX;
    for (std::size_t i = 0; i < std::size(kSkipSpots); ++i) {
        const platform::display::Rectangle at{kSkipMargin + kSkipSpots[i].first * roomX,
                                              kSkipMargin + kSkipSpots[i].second * roomY, bw, bh};
        if (std::any_of(areas.begin(), areas.end(), [&](const auto& r) { return at.intersects(r); }))
            continue;
        const auto cost = static_cast<std::size_t>(
            std::count_if(controls.begin(), controls.end(), [&](const auto& r) { return at.intersects(r); }));
        if (cost < bestCost) {
            best = i;
            bestCost = cost;
        }
        if (cost == 0) break;
    }
    jumpBtn->setX(std::round(kSkipMargin + kSkipSpots[best].first * roomX));
    jumpBtn->setY(std::round(kSkipMargin + kSkipSpots[best].second * roomY));
}

void UINovice::updateHand() {
    const bool hidden = num == start1 || num == start2 || num == getNewEgg1 || num == end2;
    guide_.moveHand(hidden);
}

void UINovice::updateByDisp(const DisplayObject* target, const std::string& what) {
    updatePanel();
    if (!guide_.pointAtControl(target, what + " at step " + std::to_string(num))) return;
    // The continue button lies in the panel itself: the panel stays where the step puts it.
    targetInPanel_ = desPanel && desPanel->contains(target);
    keepPanelClear();
    updateHand();
}

void UINovice::updateByBuild(const me::model::vo::map::GameMapItem* building, const std::string& what) {
    updatePanel();
    if (!guide_.pointAtBuilding(building, what + " at step " + std::to_string(num))) return;
    targetInPanel_ = false;
    keepPanelClear();
    updateHand();
}

void UINovice::saveStage(std::int32_t stage) {
    me::assist::PlayGuidUtil::setCurGuidStage(stage);
}

me::model::vo::map::GameMapItem* UINovice::tutorialBuilding(
    std::string& index, std::weak_ptr<me::model::vo::map::GameMapItem>& kept) {
    if (auto held = kept.lock(); held && held->parent()) return held.get();
    auto* s = scene();
    if (!s) return nullptr;
    auto* found = s->getGameMapItemByItemIndex(index);
    // A building bought during the tutorial got its index after the map was loaded: the steps find
    // it by its kind then, and keep its index.
    const auto kindOf = [&index](const me::model::vo::map::GameMapItem* b) {
        const auto& r = b ? b->itemBuild() : nullptr;
        return r && indexSlot(r->groupType, r->subcategoryId, r->elemType) == &index;
    };
    if (!kindOf(found)) {
        found = nullptr;
        for (const auto& b : s->buildingArr())
            if (kindOf(b.get())) {
                found = b.get();
                index = b->itemBuild()->index;
                break;
            }
    }
    kept = s->sharedOf(found);
    return found;
}

void UINovice::unlockLists() {
    lockList(buildMall(), false);
    lockList(shopMall(), false);
}

void UINovice::dropBuildings() {
    fireGmi_.reset();
    farmGmi_.reset();
    breedGmi_.reset();
}

void UINovice::pointAtOwnBuilding(me::model::vo::map::GameMapItem* building, const std::string& what,
                                  bool dim) {
    setIsBtnVisible(false);
    if (dim) guide_.mask().drawReset();
    if (auto* s = scene(); s && building) s->centerMapVesByBuildLayerPoint({building->x(), building->y()});
    updateByBuild(building, what);
}

void UINovice::openMenuOf(me::model::vo::map::GameMapItem* building, bool plainSelect) {
    auto* s = scene();
    if (!s || !s->curMap || !building) {
        guide_.lostTarget("building menu at step " + std::to_string(num));
        return;
    }
    if (plainSelect) {
        s->curMap->setBuildSelect(building);
        s->buildingClicked(*building);
    } else {
        // Also opens the menu of a building that is at work (a hatched egg, a growing crop).
        s->curMap->selectedBd(*building);
    }
}

void UINovice::waitFor(DisplayObject* panel) {
    if (panel)
        panel->addEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, this,
                                &UINovice::onPanelAppear);
}

void UINovice::onPanelAppear(Event& e) {
    auto* panel = dynamic_cast<DisplayObject*>(e.currentTarget());
    // A popup closed again before its report gets no pointer.
    if (!onStage(panel)) return;
    for (const auto& row : awaited()) {
        if (row.step != num || row.panel() != panel) continue;
        if (!row.child) {
            continuePlay();
            return;
        }
        // A pet fed up to its evolving level before: nothing left to feed at this step.
        if (num == feedPet3 && me::view::panel::map::UIPetFeedMap::getInstance()->checkPetIsNeedAdvance()) {
            continuePlay();
            return;
        }
        if (num == buyPet3 || num == buyNewPet3) lockList(panel, true);
        updateByDisp(targetIn(panel, row.child), row.child);
        return;
    }
}

void UINovice::waitForLevelMap() {
    if (auto* map = levelMap())
        map->addEventListener(me::view::panel::fight::arenas::UILevelScene::kMapHasBeComplet, this,
                              &UINovice::onLevelMapComplete);
}

void UINovice::onLevelMapComplete(Event&) {
    auto* map = levelMap();
    if (num == warfb4) {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // A player who left the tutorial at the first gate has a line-up already.
        if (user && user->completed_yindaoSet == warStar1)
            continuePlay(warStar1 - warfb4);
        else
            updateByDisp(targetIn(map, "configBtn"), "configBtn");
    } else if (num == warStar1) {
        updateByDisp(targetIn(map, "gate_1/txtLevel"), "txtLevel of gate_1");
    } else if (num == warStar5) {
        updateByDisp(targetIn(map, "returnBtn"), "returnBtn");
    }
}

void UINovice::prepareState(std::int32_t step, bool isInit) {
    App::log().debug("UINovice", "step " + std::to_string(step) + " entered" + (isInit ? " on resume" : ""));
    auto* s = scene();
    auto centreOnCell = [s](double gx, double gy) {
        if (!s || !s->curMap || !s->curMap->gridWorld()) return;
        s->centerMapVesByBuildLayerPoint(s->curMap->gridWorld()->getStagePointByGrid(gx, gy));
    };
    // A step into a face or panel: point now when it is shown, else wait for it.
    auto pointOrWait = [this](PanelFn panel, const char* child) {
        auto* p = panel();
        if (onStage(p)) {
            updateByDisp(targetIn(p, child), child);
        } else {
            updatePanel();
            waitFor(p);
        }
    };
    // A step into a panel that should be up already: a closed one clears the blocker.
    auto pointIfShown = [this](DisplayObject* panel, const char* child) {
        updateByDisp(onStage(panel) ? targetIn(panel, child) : nullptr, child);
    };
    switch (step) {
        case start1:
        case start2:
        case end2:
            if (step == end2) {
                if (!isInit) saveStage(0);
                setIsBtnVisible(true);
                if (jumpBtn) jumpBtn->setVisible(false);
            }
            updateByDisp(continueBtn.get(), "continueBtn");
            return;
        case buyFarm1:
        case buyFood1:
        case buyBreed1:
            setIsBtnVisible(false);
            guide_.mask().drawReset();
            if (step == buyFarm1 && !isInit) saveStage(buyFarm1);
            if (step == buyBreed1 && !isInit) saveStage(buyBreed1);
            updatePanel();
            if (onStage(opeFace())) {
                updateByDisp(targetIn(opeFace(), "jianzhuBtn"), "jianzhuBtn");
            } else {
                waitFor(opeFace());
                if (s && s->curMap) s->curMap->ClearBuildSelectState();
            }
            waitFor(buildMall());
            return;
        case buyFarm2:
        case buyFood2:
        case buyBreed2:
            // The mall's shelf stays put under the pointer until the tutorial closes.
            lockList(buildMall(), true);
            updateByDisp(targetIn(buildMall(), "itemCell"), "build mall cell");
            waitFor(buyBuild());
            return;
        case buyFarm3:
        case buyFood3:
            pointOrWait(&buyBuild, "buyBtn");
            if (step == buyFarm3)
                centreOnCell(kFireGridX, kFireGridY);
            else
                centreOnCell(kFarmGridX, kFarmGridY);
            // Its OK button is pointed at from the next step on.
            if (step == buyFood3) waitFor(putBuild());
            return;
        case buyPet2:
        case buyNewPet2:
        case plantFood2:
            pointOrWait(&buildMenuFace, "lastCard");
            return;
        case feedPet2:
        case PetJinhua2:
            pointOrWait(&buildMenuFace, "firstPetCard");
            return;
        case buyPet3:
        case buyNewPet3:
            if (onStage(shopMall())) {
                lockList(shopMall(), true);
                updateByDisp(targetIn(shopMall(), "itemCell"), "shop cell");
            } else {
                waitFor(shopMall());
            }
            return;
        case plantFood3:
            pointOrWait(&cropList, "itemCell");
            return;
        case speedHatch1:
        case speedHatchNew1:
        case setPet1:
        case setNewPet1:
        case speedFood1: {
            setIsBtnVisible(false);
            if (step == speedHatch1 || step == setPet1 || step == speedFood1) guide_.mask().drawReset();
            const bool egg = step == setPet1 || step == setNewPet1;
            auto* building = step == speedFood1 ? tutorialBuilding(farmBuildIndex, farmGmi_)
                                                : (s ? s->hatchBuilding : nullptr);
            if (!onStage(buildMenuFace())) {
                if (!egg) guide_.mask().drawReset();
                updatePanel();
                waitFor(buildMenuFace());
                openMenuOf(building, step == speedHatch1 || step == speedHatchNew1);
                return;
            }
            if (step == speedHatch1 || step == speedHatchNew1) lockList(shopMall(), false);
            updateByDisp(targetIn(buildMenuFace(), "lastCard"), "menu card");
            return;
        }
        case feedPet3:
            if (onStage(feedPanel()) &&
                me::view::panel::map::UIPetFeedMap::getInstance()->checkPetIsNeedAdvance()) {
                continuePlay();
                return;
            }
            pointOrWait(&feedPanel, "btnFeed");
            return;
        case PetJinhua3:
            pointOrWait(&feedPanel, "btnAdvance");
            return;
        case PetJinhua4:
            pointOrWait(&evolvePanel, "btnEvolve");
            return;
        case PetJinhua5:
            pointIfShown(evolvePanel(), "btnClose");
            return;
        case buyBreed3:
            centreOnCell(kBeerGridX, kBeerGridY);
            updateByDisp(targetIn(buyBuild(), "buyBtn"), "buyBtn");
            waitFor(putBuild());
            return;
        case buyFarm5:
        case waterBreed1:
            if (step == buyFarm5) setIsBtnVisible(false);
            guide_.mask().drawReset();
            centreOnCell(kBeerGridX, kBeerGridY);
            updatePanel();
            guide_.hand().hide();
            // A pool that needed no building time is done before this step began.
            if (step == waterBreed1)
                if (auto* pool = tutorialBuilding(breedBuildIndex, breedGmi_);
                    pool && pool->remainBuildTime <= 0)
                    continuePlay();
            return;
        case buyPet1:
        case buyNewPet1:
            if (step == buyNewPet1) saveStage(buyNewPet1);
            pointAtOwnBuilding(s ? s->hatchBuilding : nullptr, "hatchery", true);
            return;
        case setPet3:
        case setNewPet3:
            pointAtOwnBuilding(tutorialBuilding(fireHabitatIndex, fireGmi_), "fire habitat", false);
            return;
        case PetJinhua1:
            pointAtOwnBuilding(tutorialBuilding(fireHabitatIndex, fireGmi_), "fire habitat", false);
            return;
        case feedPet1:
            pointAtOwnBuilding(tutorialBuilding(fireHabitatIndex, fireGmi_), "fire habitat", true);
            return;
        case plantFood1:
        case collectFood1:
            pointAtOwnBuilding(tutorialBuilding(farmBuildIndex, farmGmi_), "farm", true);
            return;
        case breedPet1:
        case collectBreed1:
            pointAtOwnBuilding(tutorialBuilding(breedBuildIndex, breedGmi_), "breeding pool", true);
            return;
        case feedPet4:
            if (isInit) {
                // The feed screen is not open after a login: back to tapping the habitat.
                num = feedPet1;
                prepareState(num, true);
                return;
            }
            pointIfShown(feedPanel(), "btnClose");
            return;
        case warfb1:
            setIsBtnVisible(false);
            guide_.mask().drawReset();
            if (!isInit) saveStage(warfb1);
            if (onStage(leftDownFace())) {
                updateByDisp(targetIn(leftDownFace(), "arenasBtn"), "arenasBtn");
            } else {
                updatePanel();
                waitFor(leftDownFace());
                if (s && s->curMap) s->curMap->ClearBuildSelectState();
            }
            waitFor(fightType());
            return;
        case warStar3:
            guide_.mask().clearMask();
            updatePanel();
            guide_.hand().hide();
            return;
        case leadTask1:
            setIsBtnVisible(false);
            if (onStage(leftFace())) {
                updateByDisp(targetIn(leftFace(), "taskBtn"), "taskBtn");
            } else {
                guide_.mask().drawReset();
                updatePanel();
                waitFor(leftFace());
            }
            return;
        case leadTask2:
            guide_.mask().drawReset();
            updatePanel();
            pointOrWait(&goalsList, "closeButt");
            return;
        case buyFarm4:
        case buyFood4:
        case buyPet4:
        case buyNewPet4:
        case speedHatch2:
        case speedFood2:
        case speedHatchNew2:
        case speedBreed2:
        case setPet2:
        case setNewPet2:
            // The popup of the step: pointed at when it is up, else when it has appeared.
            for (const auto& row : awaited())
                if (row.step == step) {
                    guide_.mask().clearMask();
                    guide_.hand().hide();
                    if (step == setPet2 || step == setNewPet2) setIsBtnVisible(false);
                    updatePanel();
                    pointOrWait(row.panel, row.child);
                    break;
                }
            return;
        case buyBreed4:
            // The popup is normally up already; else its report points.
            if (onStage(putBuild())) updateByDisp(targetIn(putBuild(), "okBtn"), "okBtn");
            return;
        case breedPet2:
        case breedPet3:
        case breedPet4:
        case breedPet6:
        case getNewEgg1:
        case warfb4:
        case warfb5:
            if (step == getNewEgg1) {
                guide_.mask().drawReset();
                guide_.hand().hide();
            }
            updatePanel();
            waitFor(step == breedPet2    ? buildMenuFace()
                    : step == breedPet3  ? breedPanel()
                    : step == warfb4     ? lineUp()
                    : step == warfb5     ? lineUpPets()
                    : step == getNewEgg1 ? newEgg()
                                         : breedList());
            if (step == warfb5) updateByDisp(targetIn(lineUp(), "posList#0"), "posList cell 0");
            // The level map reports once its gates are laid out (subscribed at step 64 too).
            if (step == warfb4) waitForLevelMap();
            return;
        case breedPet5:
            updateByDisp(targetIn(breedPanel(), "hitMC2"), "hitMC2");
            return;
        case breedPet7:
            updateByDisp(targetIn(breedPanel(), "okBtn"), "okBtn");
            return;
        case speedBreed1:
            setIsBtnVisible(false);
            guide_.mask().drawReset();
            if (onStage(buildMenuFace())) {
                updateByDisp(targetIn(buildMenuFace(), "lastCard"), "lastCard");
                return;
            }
            updatePanel();
            waitFor(buildMenuFace());
            // Selecting a pool that is breeding opens its menu.
            if (auto* pool = tutorialBuilding(breedBuildIndex, breedGmi_); pool && s && s->curMap)
                s->curMap->selectedBd(*pool);
            return;
        case warfb2:
            updateByDisp(targetIn(fightType(), "AreaCard"), "AreaCard");
            waitFor(arenas());
            return;
        case warfb3:
        case warStar6:
            pointOrWait(&arenas, step == warfb3 ? "img_1" : "btn_home");
            if (step == warfb3) waitForLevelMap();
            return;
        case warfb6:
            updateByDisp(targetIn(lineUpPets(), "petList#1/lookBtn"), "lookBtn of cell 1");
            return;
        case warfb7:
            updateByDisp(targetIn(lineUp(), "btnClose"), "btnClose");
            return;
        case warStar1:
        case warStar5:
            if (onStage(levelMap()))
                updateByDisp(targetIn(levelMap(), step == warStar1 ? "gate_1" : "returnBtn"),
                             step == warStar1 ? "gate_1" : "returnBtn");
            else
                waitForLevelMap();
            if (step == warStar1) waitFor(gateDetail());
            return;
        case warStar2:
            updateByDisp(targetIn(gateDetail(), "btnOK"), "btnOK");
            return;
        case warStar4:
            updateByDisp(targetIn(fightResult(), "returnBtn"), "returnBtn");
            return;
        case end5:
            closePlayGuid();
            return;
        default:
            // A step with no target of its own here: the game stays free to tap, so the screen that
            // the step waits for can still report it.
            guide_.mask().clearMask();
            guide_.hand().hide();
            updatePanel();
            return;
    }
}

void UINovice::closePlayGuid() {
    listen(false);
    hide();
    num = 0;
    prepared_ = false;
    guide_.hand().hide();
    endingThePosScale();
    me::assist::PlayGuidUtil::isShowGoals(true);
    isOpenNovice = false;
    dropBuildings();
    unlockLists();
    if (jumpBtn) jumpBtn->setVisible(true);
    App::log().info("UINovice", "novice tutorial closed");
    // The start-up sequence shows what it held back while the tutorial ran.
    using Init = me::controller::command::AppInitCommandConstant;
    me::ApplicationFacade::getInstance().sendNotification(Init::NAME, platform::data::Value::null(),
                                                          Init::AppInitCommand_CheckUpdateVersionGift);
}

void UINovice::endingThePosScale() {
    auto* s = scene();
    if (!s || !s->mapVessel) return;
    const double scale = s->getMapVesScaleByStage(kEndScaleStage);
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::quadOut;
    vars.onComplete = [] {
        if (auto* sc = scene()) {
            sc->updateWhenMapChanged();
            sc->enableGesture();
        }
    };
    platform::tween::DisplayTween::to(App::tween().tweens(), s->mapVessel, kEndSeconds,
                                      {{"scaleX", scale}, {"scaleY", scale}, {"x", kEndX}, {"y", kEndY}},
                                      std::move(vars));
}

void UINovice::onJumpClick() {
    closePlayGuid();
    saveStage(0);
}

void UINovice::reset() {
    listen(false);
    if (isShown()) hide();
    num = 0;
    isOpenNovice = false;
    prepared_ = false;
    guide_.hand().hide();
    guide_.mask().clearMask();
    dropBuildings();
    unlockLists();
}

}  // namespace me::view::panel::novice
