/*
 * Lets the player choose the pet for one position of a team. fillPanel takes in the team, the
 * position and the mode, then the card list is built with the position's present pet first and the
 * suitable others after it. A tab change rebuilds the list with another element filter. Choosing
 * or removing a pet does not alter the kept team: a changed copy is reported through the callback.
 * petIdArr is the shared link between cards and pets, so drawing and mouse handling both go by the
 * card's index in it.
 */
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"

#include <algorithm>

#include "me/constant/ConfigTeamType.h"
#include "me/events/fight/EventFightConfigPetList.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/StarBar.h"

namespace me::view::panel::fight::teamConfiguration {

using E = me::events::fight::EventFightConfigPetList;
using me::model::proxy::FightProxy;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// The place in this array is the tab number, and "*" at place 0 means no element filter.
constexpr const char* kLetters[UIFightConfigPetList::kTabs] = {"*", "e", "w", "p", "m", "f",
                                                               "d", "l", "i", "c", "r", "h"};

std::int64_t indexOf(const me::model::vo::PetVo& p) {
    return Value(p.index).toInt();
}

template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

// Looks for the name from the target upwards and stops before stop, whose own name is not tested.
// A null target gives false; a null stop lets the walk run to the top.
bool inside(const platform::display::DisplayObject* target, const char* name,
            const platform::display::DisplayObject* stop) {
    for (auto* d = target; d && d != stop; d = d->parent())
        if (d->name() == name) return true;
    return false;
}
}  // namespace

// The same panel serves every opening, so fillPanel has to set all state that depends on the team
// or the mode.
std::shared_ptr<UIFightConfigPetList> UIFightConfigPetList::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightConfigPetList>();
    return instance;
}

// A tab outside the range falls back to "*", the unfiltered list.
const char* UIFightConfigPetList::tabLetter(int tab) {
    return tab >= 0 && tab < kTabs ? kLetters[tab] : kLetters[0];
}

// The search starts at 1 because "*" and unknown letters both end at 0 anyway.
int UIFightConfigPetList::tabOf(const std::string& letter) {
    for (int t = 1; t < kTabs; ++t)
        if (letter == kLetters[t]) return t;
    return 0;
}

// The position's present pet leads the list without a level or element check, so it can be removed
// under any tab. It does not appear again below, as long as it is still in the team passed in.
std::vector<std::int32_t> UIFightConfigPetList::cardsFor(const Army& team, std::int32_t oldPetId,
                                                         const std::string& letter) {
    std::vector<std::int32_t> out;
    if (oldPetId != 0 && TeamSlotView::pet(oldPetId)) out.push_back(oldPetId);
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return out;
    std::vector<std::shared_ptr<me::model::vo::PetVo>> candidates;
    for (const auto& p : map->petArr()) {
        if (!p || p->petLvl() < kMinLevel) continue;
        const auto index = indexOf(*p);
        // Pets already placed anywhere in the team are left out, so one pet cannot be picked for
        // two positions.
        if (std::find(team.begin(), team.end(), index) != team.end()) continue;
        const auto& elements = p->elementArr();
        if (letter != "*" && std::find(elements.begin(), elements.end(), letter) == elements.end()) continue;
        candidates.push_back(p);
    }
    // Higher levels first, equal levels by smaller index, which makes the order the same on every
    // rebuild. Pets 9, 3 and 2 with levels 12, 15 and 12 come out as 3, 2, 9.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a->petLvl() != b->petLvl()) return a->petLvl() > b->petLvl();
        return indexOf(*a) < indexOf(*b);
    });
    for (const auto& p : candidates)
        out.push_back(static_cast<std::int32_t>(indexOf(*p)));
    return out;
}

std::array<std::shared_ptr<Box>, UIFightConfigPetList::kTabs> UIFightConfigPetList::tabs() const {
    return {item0, item1, item2, item3, item4, item5, item6, item7, item8, item9, item10, item11};
}

// Starts a new choice; the order counts, since the tab, the position and the team must be set
// before the tabs are marked and the list is built. With team {5, 0, 8} and position 2 the present
// pet is 8; a position outside the team gives 0, meaning none.
void UIFightConfigPetList::fillPanel(int posIndex, const Army& team, const std::string& mode,
                                     const std::string& letter, const std::string& opener) {
    if (menuPanel) {
        menuPanel->scrollTo();
        menuPanel->setVisible(true);
    }
    configType = mode;
    opener_ = opener;
    // In this mode the tabs and their menu are hidden and the given letter fixes the filter. In
    // other modes the letter is ignored and the first tab is chosen.
    const bool king = mode == me::constant::ConfigTeamType::KingFight;
    if (menuPanel) menuPanel->setVisible(!king);
    for (const auto& t : tabs())
        if (t) t->setVisible(!king);
    _curButtonIndex = king ? tabOf(letter) : 0;
    posIndex_ = posIndex;
    oldPetId_ = posIndex >= 0 && static_cast<std::size_t>(posIndex) < team.size()
                    ? team[static_cast<std::size_t>(posIndex)]
                    : 0;
    curTeamIndexArr = team;
    highlightTabs();
    InitPetListShow();
}

// Positions whose pet is gone become 0 before the list is built. giveBack copies this array, so
// the reported team is free of them too.
void UIFightConfigPetList::InitPetListShow() {
    for (auto& index : curTeamIndexArr)
        if (!TeamSlotView::pet(index)) index = 0;
    buildList();
}

void UIFightConfigPetList::buildList() {
    // Card 0 counts as the present pet whenever oldPetId_ is not 0. If a vanished pet kept its
    // number here, the first candidate would get the remove button instead.
    if (oldPetId_ != 0 && !TeamSlotView::pet(oldPetId_)) oldPetId_ = 0;
    petIdArr = cardsFor(curTeamIndexArr, oldPetId_, tabLetter(_curButtonIndex));
    // Hidden until renderCard draws the present pet's card, so it stays away when the position is
    // empty.
    if (curTipImg) curTipImg->setVisible(false);
    if (!petList) return;
    petList->stopTween();
    // The list belongs to the panel and keeps these handlers; a strong pointer in them would make
    // the two hold each other.
    const std::weak_ptr<UIFightConfigPetList> weak =
        std::static_pointer_cast<UIFightConfigPetList>(shared_from_this());
    TeamSlotView::bindList(
        *petList,
        [weak](const std::shared_ptr<Box>& cell, int index) {
            if (auto self = weak.lock()) self->renderCard(cell, index);
        },
        [weak](MouseEvent* e, int index) {
            if (auto self = weak.lock()) self->onCardMouse(e, index);
        },
        petIdArr);
}

void UIFightConfigPetList::highlightTabs() {
    const auto all = tabs();
    for (int t = 0; t < kTabs; ++t) {
        const auto& box = all[static_cast<std::size_t>(t)];
        if (!box) continue;
        const bool on = t == _curButtonIndex;
        for (const char* name : {"backClip", "backClip1"})
            if (auto clip = child<osvan::core::components::Clip>(box, name)) clip->setIndex(on ? 1 : 0);
        if (auto mark = box->getChildByName("selectImage")) mark->setVisible(on);
    }
}

// A tap on the tab already chosen does nothing, so the list is not thrown back to its first card.
void UIFightConfigPetList::selectTab(int tab) {
    if (tab < 0 || tab >= kTabs || tab == _curButtonIndex) return;
    _curButtonIndex = tab;
    highlightTabs();
    buildList();
}

// Cells are reused for different cards, so each part is reset before it is set. The index is
// checked against petIdArr, and the pet is looked up anew because it may have left the island
// since the list was built.
void UIFightConfigPetList::renderCard(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= petIdArr.size()) return;
    const auto pet = TeamSlotView::pet(petIdArr[static_cast<std::size_t>(index)]);
    if (auto bg = child<Box>(cell, "bgBox")) {
        bg->removeAllChild();
        if (pet) {
            auto frame = osvan::core::components::Component::create<osvan::core::components::Image>();
            frame->setSkin("png.common2.pet_shangcheng_40" + pet->category);
            frame->setWidth(165);
            frame->setHeight(255);
            bg->addChild(frame);
        }
    }
    // All three start hidden; then the present pet's card gets the remove pair and every other
    // card gets "lookBtn".
    for (const char* name : {"lookBtn", "removeBtn", "removeImgBox"})
        if (auto c = cell->getChildByName(name)) c->setVisible(false);
    const bool current = index == 0 && oldPetId_ != 0;
    if (current) {
        for (const char* name : {"removeBtn", "removeImgBox"})
            if (auto c = cell->getChildByName(name)) c->setVisible(true);
        if (curTipImg) curTipImg->setVisible(true);
    } else if (auto look = cell->getChildByName("lookBtn")) {
        look->setVisible(true);
    }
    auto holder = child<Box>(cell, "holder");
    // Comes before the check for a missing pet, so a card without one does not keep the former
    // figure.
    TeamSlotView::releaseFigure(holder);
    if (!pet) return;
    if (auto l = child<osvan::core::components::Label>(cell, "itemName")) l->setText(pet->name);
    if (auto l = child<osvan::core::components::Label>(cell, "tfDragonLevel"))
        l->setText(std::to_string(pet->petLvl()));
    if (auto stars = child<osvan::core::components::StarBar>(cell, "starLevel")) {
        stars->setVisible(pet->currStar > 0);
        if (pet->currStar > 0) stars->setValue(pet->currStar);
    }
    TeamSlotView::putFigure(holder, *pet, false);
    TeamSlotView::showElements(cell, *pet);
}

// A click is sorted by where it landed: the remove button on the present pet's card, the look
// button on another card, and anything else opens the pet. The conditions match renderCard's
// choice of buttons and must change together with it.
void UIFightConfigPetList::onCardMouse(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
        static_cast<std::size_t>(index) >= petIdArr.size())
        return;
    const auto* target = dynamic_cast<const platform::display::DisplayObject*>(e->target());
    const auto cell = petList ? petList->getCell(index) : nullptr;
    const bool current = index == 0 && oldPetId_ != 0;
    if (current && inside(target, "removeBtn", cell.get()))
        removeCurrent();
    else if (!current && inside(target, "lookBtn", cell.get()))
        pick(index);
    else
        openCard(index);
}

// Puts the pet, or 0 for none, at the position in a copy of the team and reports the whole team.
// For {5, 0, 8}, position 1 and pet 9 the result is {5, 9, 8}. A position outside the team leaves
// the copy unchanged, but it is still reported.
void UIFightConfigPetList::giveBack(std::int32_t pet) {
    newPetId = pet;
    Army team = curTeamIndexArr;
    if (posIndex_ >= 0 && static_cast<std::size_t>(posIndex_) < team.size())
        team[static_cast<std::size_t>(posIndex_)] = pet;
    Value body = Value::array({FightProxy::armyValue(team), configType});
    // The opener is a third entry only when one was given, so the receiver has to accept a body of
    // two or three entries.
    if (!opener_.empty()) body.asArray().push_back(Value(opener_));
    runCallbackWith(E::OK_btn, body);
}

void UIFightConfigPetList::pick(int card) {
    if (card < 0 || static_cast<std::size_t>(card) >= petIdArr.size()) return;
    // The first card is already in the position, so choosing it would change nothing.
    if (card == 0 && oldPetId_ != 0) return;
    giveBack(petIdArr[static_cast<std::size_t>(card)]);
    // The guide moves on only after the choice has been reported, and only if it is waiting at
    // this step.
    if (UINovice::num == UINovice::warfb6) UINovice::continuePlay();
}

void UIFightConfigPetList::removeCurrent() {
    if (oldPetId_ == 0) return;
    giveBack(0);
}

// Reports the pet's index alone; neither the team nor the position is touched.
void UIFightConfigPetList::openCard(int card) {
    if (card < 0 || static_cast<std::size_t>(card) >= petIdArr.size()) return;
    runCallbackWith(E::feed_btn, Value::array({petIdArr[static_cast<std::size_t>(card)]}));
}

// Takes control names, so a tab can be chosen without a mouse event. Tab names run from "item0" up
// to kTabs - 1; other names do nothing.
void UIFightConfigPetList::press(const std::string& control) {
    if (control == "btnClose") {
        runCallbackWith(E::close_btn, Value::array());
        return;
    }
    for (int t = 0; t < kTabs; ++t)
        if (control == "item" + std::to_string(t)) selectTab(t);
}

void UIFightConfigPetList::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFightConfigPetList::onTap);
}

void UIFightConfigPetList::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFightConfigPetList::onTap);
}

// Climbs from the tapped object to the panel and acts on the first control name it meets.
void UIFightConfigPetList::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        // Cards have their own mouse handler from buildList, so a tap inside the list ends here
        // and is not handled twice.
        if (petList && d == petList.get()) return;
        const std::string& n = d->name();
        // The length limit admits "item" with up to two more characters, enough for "item0" to
        // "item11"; a name that fits but is no tab is ignored by press.
        if (n == "btnClose" || (n.rfind("item", 0) == 0 && n.size() <= 6 && n != "itemName")) {
            press(n);
            return;
        }
    }
}

// The figures are released while the list still has its cells, since the shared panel itself lives
// on. The menu returns to its start and the tab to 0 for the next opening.
void UIFightConfigPetList::beforeHide() {
    TeamSlotView::releaseCells(petList.get());
    if (menuPanel) {
        menuPanel->stopTween();
        menuPanel->scrollTo();
    }
    _curButtonIndex = 0;
}

}  // namespace me::view::panel::fight::teamConfiguration
