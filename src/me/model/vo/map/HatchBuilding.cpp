/*
 * Keeps a hatchery's eggs in step in two places: the record's petVoArr, which outlives the views,
 * and petEggViewArr with its parallel slots_. runBuild() settles the countdowns and reports
 * fullness, while afterLoadBuilding() draws one view per egg for as long as slots last. addEgg()
 * and removeEgg() change both sides and report again. Free slot numbers wait in _nowEmptyEggPos,
 * which works as a stack.
 */
#include "me/model/vo/map/HatchBuilding.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/pet/PetEgg.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;
using me::module::map::pet::PetEgg;
using platform::display::Point;

namespace {
// The row is capacity less one and the column slot less one. Entries left out of a row are zero,
// and eggPos() never reaches them because it holds the slot within the capacity.
const Point kEggPos[4][4] = {
    {{178, 6}},
    {{178, 62}, {262, 0}},
    {{179, 117}, {261, 57}, {173, 2}},
    {{178, 200}, {262, 140}, {171, 83}, {231, 4}},
};
}  // namespace

HatchBuilding::~HatchBuilding() = default;

// Out-of-range arguments are pulled to the nearest valid cell: capacity 9 with slot 0 reads as
// capacity 4, slot 1, which gives (178, 200).
Point HatchBuilding::eggPos(int capacity, int slot) {
    const int c = std::clamp(capacity, 1, 4), s = std::clamp(slot, 1, c);
    return kEggPos[c - 1][s - 1];
}

// The number of slots that can be drawn, held to the rows of kEggPos. buildingSpace() compares
// with the raw space instead.
int HatchBuilding::capacity() const {
    return std::clamp(space, 1, 4);
}

void HatchBuilding::runBuild() {
    // Takes the place of the base set-up: no construction countdown, inactive or steal icon.
    startingCoins = 0;
    if (!itemBuild_->petVoArr) itemBuild_->petVoArr = std::make_shared<std::vector<Pet>>();
    _nowEmptyEggPos.clear();
    for (int n = 1; n <= capacity(); ++n)
        _nowEmptyEggPos.push_back(n);
    for (const auto& egg : *itemBuild_->petVoArr)
        if (egg) settle(egg);
    tellFull();
}

// Works out the seconds left from the start time, so time spent away counts. With a hatching time
// of 600, a start at 1000 and a clock at 1250.7, 250 whole seconds have passed and 350 remain. A
// start in the future gives the full time, and an overdue egg gives 0.
void HatchBuilding::settle(const Pet& egg) const {
    const std::int32_t total = ConfigText::toInt(egg->hatching_time);
    if (egg->eggTs == 0) {
        egg->eggTs = total;
        if (!std::isfinite(egg->eggBeginTime)) egg->eggBeginTime = serverNow();
    }
    // Without a server clock the countdown stays as it is (a NaN would become no number at all).
    if (std::isfinite(egg->eggBeginTime) && egg->eggBeginTime > 0 && std::isfinite(serverNow())) {
        // In seconds of doubles: a start time far in the past (or in other units) must not overflow.
        const double left = static_cast<double>(total) - std::trunc(serverNow() - egg->eggBeginTime);
        egg->eggTs =
            static_cast<std::int32_t>(std::clamp(left, 0.0, static_cast<double>(std::max(total, 0))));
    }
}

// isEggFull is a stored answer, so this has to run after every change to petVoArr.
void HatchBuilding::tellFull() const {
    // A visited island's hatchery says nothing about the player's own.
    if (UserProxy::getUserState() != UserProxy::IN_HOME) return;
    if (auto& map = UserProxy::getInstance().map) map->isEggFull = buildingSpace();
}

// Can run again on a live building: the old views go first and the free list is refilled,
// otherwise eggs would be drawn twice and slots run out.
void HatchBuilding::afterLoadBuilding() {
    for (const auto& e : petEggViewArr) {
        e->dispose();
        if (e->parent()) e->parent()->removeChild(e.get());
    }
    petEggViewArr.clear();
    slots_.clear();
    _nowEmptyEggPos.clear();
    for (int n = 1; n <= capacity(); ++n)
        _nowEmptyEggPos.push_back(n);
    const auto eggs = itemBuild_->petVoArr ? *itemBuild_->petVoArr : std::vector<Pet>{};
    for (const auto& egg : eggs)
        if (egg) addEggToBuild(egg);
}

void HatchBuilding::addEggToBuild(const Pet& egg) {
    // More eggs than slots (no caller lets that happen) are not drawn on top of each other.
    if (_nowEmptyEggPos.empty()) return;
    // Slots go out from the back: with capacity 3 the first egg lies at 3, the next at 2, the last
    // at 1. A slot freed by removeEgg() is the next one used.
    const int slot = _nowEmptyEggPos.back();
    _nowEmptyEggPos.pop_back();
    auto view = std::make_shared<PetEgg>(egg);
    view->setName(std::to_string(slot));
    Point p = eggPos(capacity(), slot);
    // Table positions are relative to the picture, so its own offset is added, less 10 in height.
    // A picture at (-50, -80) moves (178, 6) to (128, -84).
    if (buildingMC()) {
        p.x += buildingMC()->x();
        p.y += buildingMC()->y() - 10;
    }
    view->setX(p.x);
    view->setY(p.y);
    addChild(view);
    petEggViewArr.push_back(view);
    slots_.push_back(slot);
    view->eggLoder();
}

void HatchBuilding::addEgg(const Pet& egg) {
    if (!egg) return;
    // Settled before the view is made, so that PetEgg is built from an egg whose countdown is
    // current.
    settle(egg);
    if (!itemBuild_->petVoArr) itemBuild_->petVoArr = std::make_shared<std::vector<Pet>>();
    itemBuild_->petVoArr->push_back(egg);
    tellFull();
    addEggToBuild(egg);
}

int HatchBuilding::slotOf(const std::string& index) const {
    for (std::size_t i = 0; i < petEggViewArr.size(); ++i)
        if (petEggViewArr[i]->dragonVo && petEggViewArr[i]->dragonVo->index == index) return slots_[i];
    return 0;
}

// The record decides: an egg it does not hold changes nothing, and one without a view is still
// removed from it.
void HatchBuilding::removeEgg(const Pet& egg) {
    if (!egg || !itemBuild_->petVoArr) return;
    auto& eggs = *itemBuild_->petVoArr;
    const auto it =
        std::find_if(eggs.begin(), eggs.end(), [&](const Pet& p) { return p && p->index == egg->index; });
    if (it == eggs.end()) return;
    for (std::size_t i = 0; i < petEggViewArr.size(); ++i) {
        const auto& v = petEggViewArr[i];
        if (!v->dragonVo || v->dragonVo->index != egg->index) continue;
        // The slot is given back before its entry in slots_ is erased. Both vectors lose the same
        // position, which keeps them parallel.
        _nowEmptyEggPos.push_back(slots_[i]);
        v->dispose();
        if (v->parent()) v->parent()->removeChild(v.get());
        petEggViewArr.erase(petEggViewArr.begin() + static_cast<std::ptrdiff_t>(i));
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    eggs.erase(it);
    tellFull();
}

// True means full, not that there is room: 2 eggs with space 2 give true. A record without an egg
// list counts as not full.
bool HatchBuilding::buildingSpace() const {
    if (!itemBuild_ || !itemBuild_->petVoArr) return false;
    return static_cast<std::int32_t>(itemBuild_->petVoArr->size()) >= space;
}

void HatchBuilding::sellDragon(const Pet& egg) {
    if (!egg) return;
    // The caller's reference may point into the very list or view that removeEgg() erases, so a
    // pointer of our own keeps the egg alive until its price is read.
    const auto keep = egg;
    removeEgg(keep);
    chargeResources(ConfigText::toInt(keep->sell_price), "g");
}

void HatchBuilding::accelerateEgg(const Pet& egg) {
    if (!egg) return;
    for (const auto& v : petEggViewArr)
        if (v->dragonVo && v->dragonVo->index == egg->index) v->accelerate();
}

void HatchBuilding::dispose() {
    // The views go; the record keeps its eggs (the map state).
    for (const auto& v : petEggViewArr) {
        v->dispose();
        if (v->parent()) v->parent()->removeChild(v.get());
    }
    // The free list is left as it is, because afterLoadBuilding() refills it before any egg is
    // drawn again.
    petEggViewArr.clear();
    slots_.clear();
    startingCoins = 0;
    GameMapItem::dispose();
}

}  // namespace me::model::vo::map
