/*
 * Keeps three lists in step with the record's pet list: an entry per held pet, the entries that
 * may be shown, and the views walking on the building. Changes go to the record first, then to the
 * entries, and end in onDisplayPetViewChanged(), which throws the views away and builds them
 * again. Views appear only after runBuild() has run, in a layer made on demand above the picture.
 * A timer job orders that layer by height while it is needed; keepDepthSort() starts and stops it
 * after each rebuild.
 */
#include "me/model/vo/map/DragonBuilding.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/pet/PetViewBase.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace me::model::vo::map {

using me::module::map::pet::PetViewBase;
using platform::events::Event;

namespace {
// Pets are matched by index, not by pointer, so another record of the same pet still counts. A
// null on either side matches nothing, not even another null.
bool sameIndex(const GameMapItem::Pet& a, const GameMapItem::Pet& b) {
    return a && b && a->index == b->index;
}
// One switch for all buildings. A loop already running or stopped follows a change only at its
// building's next keepDepthSort().
bool sortWithPetsOnly = true;
}  // namespace

void DragonBuilding::setDepthSortWithPetsOnly(bool on) {
    sortWithPetsOnly = on;
}

// The walking views go with their building; their animations let go of their frames when destroyed.
DragonBuilding::~DragonBuilding() = default;

// Makes the record's list when it has none, so it needs itemBuild_ to be set; heldPets() is the
// reading form that creates nothing.
std::vector<GameMapItem::Pet>& DragonBuilding::held() {
    if (!itemBuild_->petVoArr) itemBuild_->petVoArr = std::make_shared<std::vector<Pet>>();
    return *itemBuild_->petVoArr;
}

const std::vector<GameMapItem::Pet>& DragonBuilding::heldPets() const {
    // Static, so the returned reference stays valid when the record has no list.
    static const std::vector<Pet> none;
    return itemBuild_ && itemBuild_->petVoArr ? *itemBuild_->petVoArr : none;
}

// Null without a scene, and also when the item found is not a building for pets.
DragonBuilding* DragonBuilding::buildingOfIndex(const std::string& index) const {
    auto* s = scene();
    return s ? dynamic_cast<DragonBuilding*>(s->getGameMapItemByItemIndex(index)) : nullptr;
}

void DragonBuilding::runBuild() {
    held();
    terrainWanted_ = true;
    // A layer made before this point, or taken off earlier, is put on the view here; walkLayer()
    // adds a new one itself only while this flag is set.
    terrainPlaced_ = laidOut();
    // Directly above the building picture.
    if (terrain && terrainPlaced_ && terrain->parent() != this) addChildAt(terrain, aboveTerrain());
    GameMapItem::runBuild();
}

int DragonBuilding::aboveTerrain() const {
    if (terrain && terrain->parent() == this) return getChildIndex(terrain.get()) + 1;
    return abovePicture();
}

platform::display::Sprite& DragonBuilding::walkLayer() {
    if (!terrain) {
        terrain = std::make_shared<platform::display::Sprite>();
        terrain->setMouseEnabled(false);
        terrain->setMouseChildren(false);
        if (terrainPlaced_) addChildAt(terrain, aboveTerrain());
    }
    return *terrain;
}

void DragonBuilding::afterLoadBuilding() {
    GameMapItem::afterLoadBuilding();
    startDepthSort();
}

void DragonBuilding::startDepthSort() {
    if (stage()) {
        depthSortStarted_ = true;
        keepDepthSort();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, this, &DragonBuilding::onAddedForSort);
    }
}

// With fewer than two pets there is nothing to order: most buildings of a large island would
// otherwise run a job every frame for nothing.
void DragonBuilding::keepDepthSort() {
    // The loop needs all of these: sorting was started, the view is built and not disposed, and
    // there are two views unless the switch is off. Call this after any change to one of them.
    const bool wanted = depthSortStarted_ && (petViewOnBuildArr.size() >= 2 || !sortWithPetsOnly) &&
                        terrainWanted_ && !disposedView();
    auto& timer = App::timer();
    const bool running =
        timer.has(osvan::core::managers::TimerManager::Key::of(this, &DragonBuilding::sortDepth));
    if (wanted && !running) {
        // Starting from the current frame means the first sort comes on a later frame. The
        // interval is trunc(1000 / 12) = 83 ms.
        lastSortFrame_ = timer.frameCount();
        timer.doLoop(std::trunc(1000.0 / SiteFrameRate), this, &DragonBuilding::sortDepth);
    } else if (!wanted && running) {
        timer.clearTimer(this, &DragonBuilding::sortDepth);
    }
}

void DragonBuilding::onAddedForSort(Event&) {
    // Removed first, so that coming onto the stage again later does not start the sort twice.
    removeEventListener(Event::ADDED_TO_STAGE, this, &DragonBuilding::onAddedForSort);
    if (!disposedView()) startDepthSort();
}

void DragonBuilding::sortDepth() {
    // A stall's missed sorts are one sort.
    const auto frame = App::timer().frameCount();
    if (frame == lastSortFrame_) return;
    lastSortFrame_ = frame;
    if (petViewOnBuildArr.size() < 2 || !terrain) return;
    // A view with a smaller y stands farther back and gets the lower child index. The stable sort
    // keeps views of equal y in their order, so they do not flicker over each other.
    std::stable_sort(petViewOnBuildArr.begin(), petViewOnBuildArr.end(),
                     [](const auto& a, const auto& b) { return a->y() < b->y(); });
    for (std::size_t i = 0; i < petViewOnBuildArr.size(); ++i)
        if (petViewOnBuildArr[i]->parent() == terrain.get())
            terrain->setChildIndex(petViewOnBuildArr[i].get(), static_cast<int>(i));
}

void DragonBuilding::loadHeldPets() {
    // Both lists start empty, so a second call does not double the entries.
    petViewArr.clear();
    petViewDisplayArr.clear();
    // A copy: adding a pet's entry never edits the list being walked.
    const auto pets = heldPets();
    for (const auto& p : pets)
        if (p) addPetToBuild(p);
    onDisplayPetViewChanged();
}

void DragonBuilding::addDragon(const Pet& pet) {
    // Refused without a sign to the caller when putState is 1 or the building is full; with a
    // space of 4 the fifth pet is dropped.
    if (!pet || putState == 1) return;
    auto& pets = held();
    if (static_cast<std::int32_t>(pets.size()) >= space) return;
    pets.push_back(pet);
    addPetToBuild(pet);
    onDisplayPetViewChanged();
}

void DragonBuilding::addPetToBuild(const Pet& pet) {
    petViewArr.push_back(pet);
    petViewDisplayArr.push_back(pet);
}

void DragonBuilding::removeDragon(const Pet& pet) {
    if (!pet) return;
    auto& pets = held();
    const auto it = std::find_if(pets.begin(), pets.end(), [&](const Pet& p) { return sameIndex(p, pet); });
    // A pet the record does not hold changes nothing, and the views are not rebuilt.
    if (it == pets.end()) return;
    pets.erase(it);
    std::erase_if(petViewArr, [&](const Pet& p) { return sameIndex(p, pet); });
    std::erase_if(petViewDisplayArr, [&](const Pet& p) { return sameIndex(p, pet); });
    onDisplayPetViewChanged();
}

// The record and petViewArr keep the pet, which is how mateAddDragon() can bring it back.
void DragonBuilding::hideEntry(const Pet& pet) {
    std::erase_if(petViewDisplayArr, [&](const Pet& p) { return sameIndex(p, pet); });
}

void DragonBuilding::mateRemoveDragon(const Pet& pet) {
    hideEntry(pet);
    onDisplayPetViewChanged();
}

void DragonBuilding::mateAddDragon(const Pet& pet) {
    if (!pet) return;
    const auto it =
        std::find_if(petViewArr.begin(), petViewArr.end(), [&](const Pet& p) { return sameIndex(p, pet); });
    // Only a held pet can return. The entry kept in petViewArr is put back rather than the
    // argument, and the next check stops a second entry for the same pet.
    if (it == petViewArr.end()) return;
    if (std::none_of(petViewDisplayArr.begin(), petViewDisplayArr.end(),
                     [&](const Pet& p) { return sameIndex(p, pet); }))
        petViewDisplayArr.push_back(*it);
    onDisplayPetViewChanged();
}

void DragonBuilding::pauseDragon() {
    for (const auto& v : petViewOnBuildArr)
        v->pause();
}

void DragonBuilding::playDragon() {
    for (const auto& v : petViewOnBuildArr)
        v->play();
}

// True means full: with a space of 4, three pets give false and four give true.
bool DragonBuilding::buildingSpace() const {
    return static_cast<std::int32_t>(heldPets().size()) >= space;
}

void DragonBuilding::sellDragon(const Pet& pet) {
    if (!pet) return;
    // The argument may be a reference into the very list removeDragon() erases from; the copy
    // keeps the pet alive for reading its price.
    const auto keep = pet;
    removeDragon(keep);
    // The price text is cut to whole units: "120.9" pays 120, and text without a leading number
    // pays 0.
    chargeResources(static_cast<std::int32_t>(
                        platform::data::Value(std::trunc(std::atof(keep->sell_price.c_str()))).toInt()),
                    "g");
}

void DragonBuilding::onDisplayPetViewChanged() {
    const int setting = fw::utils::morv::AudioPlayer::getInstance().habitPetNum;
    // Chosen among the pets that can be shown: a pet away working leaves no empty place.
    std::vector<Pet> ranked = petViewDisplayArr;
    // Higher level first, then higher currStar; full ties keep the display order. With a setting
    // of 2 and levels 10, 12 and 12, the two pets of level 12 are chosen.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Pet& a, const Pet& b) {
        if (a->petLvl() != b->petLvl()) return a->petLvl() > b->petLvl();
        return a->currStar > b->currStar;
    });
    // Settings 1 to 3 limit the number of views; any other value shows all of them.
    const std::size_t n = setting >= 1 && setting <= 3 ? static_cast<std::size_t>(setting) : ranked.size();
    if (ranked.size() > n) ranked.resize(n);
    for (const auto& v : petViewOnBuildArr) {
        v->stop();
        v->dispose();
        if (v->parent()) v->parent()->removeChild(v.get());
    }
    petViewOnBuildArr.clear();
    // The old views are gone by now, so a disposed or unbuilt view ends with none, and the depth
    // loop is checked against the empty list.
    if (disposedView() || !terrainWanted_) {
        keepDepthSort();
        return;
    }
    // Walks the display list rather than the ranking, so the views are made in display order; the
    // ranking only decides who is in.
    for (const auto& pet : petViewDisplayArr) {
        if (std::none_of(ranked.begin(), ranked.end(), [&](const Pet& p) { return sameIndex(p, pet); }))
            continue;
        auto view = std::make_shared<PetViewBase>(pet);
        // The view gets its path, turning point and frame rate before start(), which sets it
        // walking.
        view->turnIndex = turnIndex();
        view->siteArr = getSiteArr();
        view->frameRate = SiteFrameRate;
        petViewOnBuildArr.push_back(view);
        walkLayer().addChild(view);
        view->start();
    }
    keepDepthSort();
}

std::vector<platform::display::Point> DragonBuilding::getSiteArr() const {
    const int tw = mapBase ? mapBase->tileWidth() : 64, th = mapBase ? mapBase->tileHeight() : 32;
    // With the default 64 by 32 tile and a pointArea of 4, a is 64, b is 32 and the offset on y is
    // -64.
    const int a = (tw * pointArea) >> 2, b = (th * pointArea) >> 2;
    auto points = fw::utils::kvb::KvbUtil::getEllipsePoint(a, b, totalFrames, {0, -2.0 * b});
    // The clamp keeps the draw within 0 to 9 even if the source returns 1. From 5 up the points
    // are reversed, so about half of the pets walk the other way round.
    const int draw = static_cast<int>(std::clamp(PetViewBase::random()(), 0.0, 0.999999) * 10);
    if (draw >= 5) std::reverse(points.begin(), points.end());
    return points;
}

std::vector<std::string> DragonBuilding::petIndexArr() const {
    std::vector<std::string> out;
    // Pets with a work_id other than 0 are left out, although they still take up space in the
    // building.
    for (const auto& p : heldPets())
        if (p && p->work_id == 0) out.push_back(p->index);
    return out;
}

std::string DragonBuilding::petIndexListStr() const {
    std::string out;
    // Indexes 3 and 7 give "3_7"; with no free pet the text is empty.
    for (const auto& i : petIndexArr())
        out += (out.empty() ? "" : "_") + i;
    return out;
}

void DragonBuilding::dispose() {
    depthSortStarted_ = false;
    removeEventListener(Event::ADDED_TO_STAGE, this, &DragonBuilding::onAddedForSort);
    for (const auto& v : petViewOnBuildArr) {
        v->stop();
        v->dispose();
        if (v->parent()) v->parent()->removeChild(v.get());
    }
    // The entries go but the record's list is not touched. A sort tick that still comes finds
    // fewer than two views and returns.
    petViewOnBuildArr.clear();
    petViewArr.clear();
    petViewDisplayArr.clear();
    if (terrain) terrain->removeChildren();
    terrainPlaced_ = false;
    GameMapItem::dispose();
}

}  // namespace me::model::vo::map
