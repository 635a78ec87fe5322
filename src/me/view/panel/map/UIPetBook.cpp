/*
 * Turns the book's configuration and the player's collection record into a tabbed list with a
 * detail pane. selectTab leads to buildPage, which fills entries_ and gives the list plain
 * indices; renderCell and onSelect turn an index back into an entry. onSelect sets selected_ and
 * calls showDetails, which ends in showFigure for a collected species. The collection is read
 * afresh from UserProxy's manual at each draw, so a redraw is enough to show a claim's outcome.
 * entries_, selected_ and the list must change together, and the endless reward pulses and the
 * figure have to be stopped when the panel hides.
 */
#include "me/view/panel/map/UIPetBook.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/map/EventPetBookPanel.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraManualReward.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/map/ElementClips.h"
#include "me/view/panel/map/UIPetBookTipAlert.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::map {

using me::model::proxy::BuildProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::ZumbraBook;
using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using Guide = me::view::panel::novice::UITriggerGuide;

namespace {
constexpr double kPulseScale = 1.2;
constexpr double kPulseSeconds = 0.8;
constexpr double kCellEgg = 64;
constexpr double kHeadPicture = 60;

// Null when the box is null, the child is missing or it has another class, so callers test the
// result instead of relying on the layout.
template <class T>
std::shared_ptr<T> part(const Component* box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

void showIf(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setVisible(v);
}

void setText(const std::shared_ptr<Label>& l, const std::string& text) {
    if (l) l->setText(text);
}

// The three whole numbers of a place, "[1,2,3]" or "1,2,3"; missing parts read 0.
std::array<double, 3> placeOf(const std::string& pos) {
    std::string text = pos;
    if (auto open = text.find('['); open != std::string::npos) text.erase(open, 1);
    if (auto close = text.find(']'); close != std::string::npos) text.erase(close, 1);
    const auto parts = ConfigText::split(text);
    std::array<double, 3> out{0, 0, 0};
    for (std::size_t i = 0; i < out.size() && i < parts.size(); ++i) {
        const double d = Value(parts[i]).toNumber();
        out[i] = std::isfinite(d) ? d : 0;
    }
    return out;
}

// Null when the catalog has no such species; each caller checks for that.
std::shared_ptr<me::model::vo::PetVo> speciesOf(const ZumbraBook& entry) {
    return BuildProxy::getInstance().getDragonById(entry.id);
}

}  // namespace

std::shared_ptr<UIPetBook> UIPetBook::getInstance() {
    static const auto instance = Component::create<UIPetBook>();
    return instance;
}

// The array position is the tab number, so its order must match the menu boxes in selectTab. Tab 5
// gives "f"; -1 and 12 give null, which selectTab uses as its range check.
const char* UIPetBook::elementOfTab(int tab) {
    static constexpr const char* kElements[kTabs] = {"*", "e", "w", "p", "m", "f",
                                                     "d", "l", "i", "c", "r", "h"};
    return tab >= 0 && tab < kTabs ? kElements[tab] : nullptr;
}

UIPetBook::Entries UIPetBook::pageOf(const std::string& element) {
    Entries out;
    for (auto& row :
         me::model::proxy::ConfigRows<ZumbraBook>::recordsOf(BuildProxy::getInstance().zumbraBookObj())) {
        // Entries with an unknown species are dropped here, so the list shows no row without a
        // name or picture.
        const auto pet = speciesOf(*row);
        if (!pet) continue;
        if (element != "*" && !pet->isBelongEle(element)) continue;
        out.push_back(row);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto pa = placeOf(a->pos), pb = placeOf(b->pos);
        // Arrays compare part by part from the left: {1, 9, 0} comes before {2, 1, 0}, and {1, 2,
        // 0} before {1, 9, 0}.
        if (pa != pb) return pa < pb;
        // Equal places keep one order on every build: by species id.
        const double ia = Value(a->id).toNumber(), ib = Value(b->id).toNumber();
        // Ids compare as numbers where both are numbers, so "9" comes before "10"; as text "10"
        // would come first.
        if (ia != ib && std::isfinite(ia) && std::isfinite(ib)) return ia < ib;
        return a->id < b->id;
    });
    return out;
}

void UIPetBook::initialize() {
    tujianchuangti1UI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        if (const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
            renderCell(*cell, Handler::arg<int>(a, 1));
    });
    petList->selectHandler =
        Handler::make([this](const HandlerArgs& a) { onSelect(Handler::arg<int>(a, 0)); });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        // The list reports other mouse events here too, so anything but a click on a row that has
        // an entry is left alone.
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
            static_cast<std::size_t>(index) >= entries_.size())
            return;
        // The walk goes from the tapped object up to the list, because the tap usually lands on a
        // child of the reward box, such as its digits. A tap outside a reward box reaches the list
        // and does nothing here.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d && d != petList.get();
             d = d->parent()) {
            if (d->name() != "rewardBox") continue;
            auto* box = dynamic_cast<Component*>(d);
            if (!box || !box->mouseEnabled() || !box->visible()) return;
            // Clicks go off before the claim is reported, so a second tap cannot report the same
            // claim while the first is pending. renderCell turns them on again if a reward is
            // still due.
            box->setMouseEnabled(false);
            if (entries_[static_cast<std::size_t>(index)]->id == Guide::EarthPetID)
                Guide::continueAt(Guide::PetBookStep3);
            runCallbackWith(me::events::map::EventPetBookPanel::reward_btn,
                            Value::array({Value(entries_[static_cast<std::size_t>(index)]->id)}));
            return;
        }
    });
}

void UIPetBook::initComponent(const std::optional<std::string>& name) {
    tujianchuangti1UI::initComponent(name);
    showIf(petStar, false);
}

// A true result also proves that the manual exists and its dictionary is an object; renderCell,
// showDetails and showFigure rely on this when they dereference the manual without a check of
// their own.
bool UIPetBook::collected(const ZumbraBook& entry) const {
    const auto& book = UserProxy::getInstance().manual;
    return book && book->zumbraDic.isObject() && book->zumbraDic.has(entry.id);
}

void UIPetBook::fillPanel() {
    if (menuPanel) menuPanel->scrollTo(0, 0);
    const auto& book = UserProxy::getInstance().manual;
    // The total is four times the number of book entries: with 50 entries and 30 collected the
    // label reads "30/200".
    setText(percentTXT,
            std::to_string(book ? me::model::vo::ZumbraManualReward::getPetCollectNUM(*book) : 0) + "/" +
                std::to_string(BuildProxy::getInstance().maxZumbraBookNum() * 4));
    // This builds the page only if tab_ is not already 1; afterHide sets tab_ to 0 so that the
    // next opening gets through.
    selectTab(1);
}

void UIPetBook::selectTab(int tab) {
    // The shown tab is not rebuilt, so tapping it keeps the selection and the scroll position.
    if (tab == tab_ || !elementOfTab(tab)) return;
    tab_ = tab;
    const std::shared_ptr<Box> tabs[] = {menu0, menu1, menu2, menu3, menu4,  menu5,
                                         menu6, menu7, menu8, menu9, menu10, menu11};
    // Frame 1 marks the chosen tab and frame 0 the others; each clip is set, so the previous tab
    // needs no separate reset.
    for (int i = 0; i < kTabs; ++i)
        if (auto back = part<Clip>(tabs[i].get(), "backClip")) back->setFrame(i == tab_ ? 1 : 0);
    buildPage();
    // A running beginner's guide moves on when tab 5 opens, and only after the page is built, so
    // its next step finds the new rows.
    if (Guide::isOpenNovice && tab_ == 5) Guide::continuePlay();
}

void UIPetBook::buildPage() {
    // The list is emptied before entries_ is replaced, since its cells refer to entries by index
    // and old indices would point into the new page.
    if (petList) {
        petList->stopTween();
        petList->setArray({});
    }
    // With no selection left, row 0 of the new page counts as a new entry in onSelect, even if row
    // 0 was selected on the old page.
    selected_ = -1;
    clearDetail();
    const std::string element = elementOfTab(tab_);
    entries_ = pageOf(element);
    built_ = true;
    if (petList) {
        // The list holds only the numbers 0 to n-1; renderCell reads the entries themselves from
        // entries_.
        platform::data::ValueArray indices;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            indices.emplace_back(static_cast<double>(i));
        // The selection is cleared first, so that choosing row 0 below is a change even when row 0
        // was chosen before. An empty page stays at -1 with a blank detail pane.
        petList->setSelectedIndex(-1);
        petList->setArray(indices);
        petList->scrollTo(0);
        if (!entries_.empty()) petList->setSelectedIndex(0);
    }
    auto& pets = me::model::proxy::ZumbraProxy::getInstance();
    // The two markers follow the element, not the selected species: frame 1 when the bonus check
    // for the element passes, frame 0 otherwise.
    if (invokeClip) invokeClip->setFrame(pets.checkPetBookCouldInvokeAttributeBonuses(element, 1) ? 1 : 0);
    if (invokeStarClip) invokeStarClip->setFrame(pets.checkPetBookCouldInvokeStarBonuses(element, 3) ? 1 : 0);
}

// Killing the tween leaves the box at whatever size it had reached, between 1 and 1.2, so the
// scale is put back by hand.
void UIPetBook::endPulse(const std::shared_ptr<Component>& box) {
    if (!box) return;
    App::tween().tweens().killTweensOf(box.get());
    box->setScaleX(1);
    box->setScaleY(1);
}

void UIPetBook::renderCell(Box& cell, int index) {
    const auto egg = part<Image>(&cell, "eggImg");
    const auto holder = part<Box>(&cell, "holder");
    const auto reward = part<Box>(&cell, "rewardBox");
    // The cell is blanked before the index is looked at, so a row without an entry, or one not
    // collected, keeps no egg, name or reward box from an earlier draw. The pulse ends here too,
    // or a second one would start over it.
    showIf(egg, false);
    if (holder) holder->removeAllChild();
    setText(part<Label>(&cell, "itemName"), "");
    if (reward) {
        reward->setVisible(false);
        reward->setMouseEnabled(false);
        endPulse(reward);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const auto& entry = *entries_[static_cast<std::size_t>(index)];
    const auto pet = speciesOf(entry);
    if (!pet) return;
    if (auto frame = part<Image>(&cell, "petShow"))
        frame->setSkin("png.common2.pet_cangku_60" + pet->category);
    setText(part<Label>(&cell, "itemName"), pet->name);
    // A species not collected shows the plain egg and stops here, so no reward is computed for it
    // and the manual below is known to exist.
    if (!collected(entry)) {
        showIf(egg, true);
        return;
    }
    putCentredPicture(holder, pet->eggPicUrl(), kCellEgg);
    const auto could =
        me::model::vo::ZumbraManualReward::getCouldRewardNUM(*UserProxy::getInstance().manual, entry);
    // The box stays hidden and deaf to clicks unless diamonds are due; a reward of 5 shows as
    // "+5".
    if (!could || could->rewardNum <= 0 || !reward) return;
    if (auto digits = part<osvan::core::components::NumberClip>(reward.get(), "cashNum"))
        digits->setLabels("+" + std::to_string(could->rewardNum));
    reward->setVisible(true);
    reward->setMouseEnabled(true);
    platform::tween::TweenVars pulse;
    // A repeat of -1 never ends, and yoyo runs the growth back again, so the box swells and
    // shrinks until endPulse stops it.
    pulse.repeat = -1;
    pulse.yoyo = true;
    platform::tween::DisplayTween::to(App::tween().tweens(), reward, kPulseSeconds,
                                      {{"scaleX", kPulseScale}, {"scaleY", kPulseScale}}, std::move(pulse));
}

void UIPetBook::onSelect(int index) {
    // The pane is blanked first, so an index out of range, such as -1, leaves it empty. In that
    // case selected_ keeps its value.
    clearDetail();
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    if (index == selected_) {
        // The same entry again (a reward box of the shown one): its details come back.
        showDetails(index);
        return;
    }
    // selected_ must be set before showDetails, because showFigure finds its entry through
    // selected_ and not through an argument.
    selected_ = index;
    showDetails(index);
}

// Emptying the box also removes the still egg picture that showDetails puts there for a species
// not collected, which has no figure_ to dispose.
void UIPetBook::disposeFigure() {
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holderPetBox) holderPetBox->removeAllChild();
}

void UIPetBook::clearDetail() {
    showIf(petBox, false);
    showIf(breedBox, false);
    // The heads lose their clicks as well as their pictures, so none can ask for a figure while no
    // species is shown.
    for (const auto& head : {mc1, mc2, mc3}) {
        if (!head) continue;
        showIf(part<Component>(head.get(), "selectFilter"), false);
        showIf(part<Component>(head.get(), "noheadImg"), false);
        if (auto b = part<Box>(head.get(), "headBox")) b->removeAllChild();
        head->setVisible(false);
        head->setMouseEnabled(false);
    }
    showIf(element1, false);
    showIf(element2, false);
    for (const auto& l : {desTfPetBox, breedTipLable, nameTfPetBox, speedTXT, atkTXT, defTXT, hpTXT})
        setText(l, "");
    disposeFigure();
    figureStage_ = 0;
}

// The index must already be in range and equal to selected_; onSelect sees to both.
void UIPetBook::showDetails(int index) {
    clearDetail();
    const auto& entry = *entries_[static_cast<std::size_t>(index)];
    const auto pet = speciesOf(entry);
    if (!pet) return;
    const bool has = collected(entry);
    for (const auto& head : {mc1, mc2, mc3})
        if (auto frame = part<Image>(head.get(), "petHead"))
            frame->setSkin("png.common2.pet_touxiang_30" + pet->category);
    if (petHead) petHead->setSkin("png.common2.pet_shangcheng_40" + pet->category);
    // The breeding hint and the description exclude each other: an uncollected species shows the
    // first, a collected one the second.
    showIf(breedBox, !has);
    showIf(desTfPetBox, has);
    showIf(petBox, true);
    setText(nameTfPetBox, pet->name);
    showElementClips(*pet, element1, element2);
    setText(desTfPetBox, pet->dragoninfo);
    setText(breedTipLable, pet->breedtips);
    const std::pair<std::shared_ptr<Label>, double> stats[] = {
        {speedTXT, pet->speed}, {atkTXT, pet->attack}, {defTXT, pet->defense}, {hpTXT, pet->hp}};
    // The level-1 values as plain numbers; a missing one reads 0.
    for (const auto& [label, value] : stats)
        setText(label, std::to_string(std::isfinite(value) ? platform::data::Value(value).toInt() : 0LL));
    if (has) {
        const Value& stages = UserProxy::getInstance().manual->zumbraDic[entry.id];
        const std::shared_ptr<Box> heads[] = {mc1, mc2, mc3};
        for (int s = 1; s <= 3; ++s) {
            const auto& head = heads[s - 1];
            if (!head) continue;
            bool got = false;
            // The dictionary holds the list of stages the player has. With [1, 3], heads 1 and 3
            // get their picture and take taps, while head 2 shows the no-head image and takes
            // none.
            for (const auto& v : stages.asArray())
                got = got || v.toInt() == s;
            head->setVisible(true);
            head->setMouseEnabled(got);
            if (got)
                putCentredPicture(part<Box>(head.get(), "headBox"), pet->getPicUrlByCls(s), kHeadPicture);
            else
                showIf(part<Component>(head.get(), "noheadImg"), true);
        }
        // The first stage is what opens, whichever stages are collected; showFigure itself checks
        // whether the player has it.
        showFigure(1);
    } else if (holderPetBox) {
        putCentredPicture(holderPetBox, "png.common.huidan", 90);
    }
}

void UIPetBook::showFigure(int stage) {
    for (const auto& head : {mc1, mc2, mc3})
        showIf(part<Component>(head.get(), "selectFilter"), false);
    disposeFigure();
    figureStage_ = 0;
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= entries_.size()) return;
    const auto& entry = *entries_[static_cast<std::size_t>(selected_)];
    if (!collected(entry) || stage < 1 || stage > 3) return;
    const std::shared_ptr<Box> heads[] = {mc1, mc2, mc3};
    // The mark is set before the stage is checked, so a stage the player lacks can be marked with
    // no figure beneath it; shownFigure then stays 0.
    showIf(part<Component>(heads[stage - 1].get(), "selectFilter"), true);
    bool got = false;
    for (const auto& v : UserProxy::getInstance().manual->zumbraDic[entry.id].asArray())
        got = got || v.toInt() == stage;
    if (!got || !holderPetBox) return;
    const auto pet = speciesOf(entry);
    if (!pet) return;
    // Recorded only once every check has passed, so a value from 1 to 3 means that stage's figure
    // is being shown.
    figureStage_ = stage;
    figure_ = std::make_shared<DragonMove>(pet->getSwfUrlByCls(stage), pet->getSwfClassStrByCls(stage),
                                           DragonMove::STATE_STAND);
    // The figure is started and added to the box before it is fitted to the box's frame.
    figure_->start();
    holderPetBox->addChild(figure_);
    figure_->fitToFrame(holderPetBox.get());
}

void UIPetBook::getRewardCallBack() {
    const auto& book = UserProxy::getInstance().manual;
    // The building's marker goes only when no stage in the whole book is left to claim; one claim
    // among several leaves it alone. The cast gives null when there is no such building, and the
    // list is still redrawn.
    if (book && !me::model::vo::ZumbraManualReward::hasUnclaimedStages(*book)) {
        if (auto* building = dynamic_cast<me::model::vo::map::PetBookBuild*>(
                me::view::scene::SceneBase::getInstance()->petBookBuilding)) {
            building->state = 0;
            building->resetPetCashIcon();
        }
    }
    giveRewardBack();
}

void UIPetBook::giveRewardBack() {
    // Drawing the rows again runs renderCell, which decides from the current record: a claim still
    // due gets its box and clicks back, a settled one loses the box. With nothing selected there
    // is nothing to redraw.
    if (petList && selected_ >= 0) petList->refresh();
}

// Only the page last built is searched, so a species that belongs to another tab gives -1 although
// the book has it.
int UIPetBook::getListIndexByPetID(const std::string& speciesId) const {
    if (!built_) return -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->id == speciesId) return static_cast<int>(i);
    return -1;
}

void UIPetBook::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPetBook::onTap);
}

void UIPetBook::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetBook::onTap);
}

void UIPetBook::beforeHide() {
    // The guide took the list's scrolling away at its reward-box step.
    if (petList)
        if (const auto& bar = petList->scrollBar()) {
            bar->setTouchScrollEnable(true);
            bar->setMouseWheelEnable(true);
        }
    Guide::continueAt(Guide::PetBookStepEnd);
    tujianchuangti1UI::beforeHide();
}

platform::display::DisplayObject* UIPetBook::guideRewardBox(const std::string& speciesId) {
    const int index = getListIndexByPetID(speciesId);
    if (index < 0 || !petList) return nullptr;
    // The row is scrolled to before its cell is asked for, since a row out of view may have no
    // cell. The returned pointer owns nothing: the box belongs to the cell, so use it at once and
    // do not keep it.
    petList->scrollTo(index);
    const auto cell = petList->getCell(index);
    return cell ? part<Box>(cell.get(), "rewardBox").get() : nullptr;
}

void UIPetBook::afterHide() {
    tujianchuangti1UI::afterHide();
    // The reward pulses repeat without end, so each cell's tween is stopped here; otherwise they
    // would go on running behind a hidden panel.
    if (petList)
        for (const auto& cell : petList->cells())
            endPulse(part<Component>(cell.get(), "rewardBox"));
    disposeFigure();
    // Tab 0 is only noted, not built. It makes the next fillPanel pass the same-tab check in
    // selectTab and build tab 1 from current data.
    tab_ = 0;
    if (menuPanel) menuPanel->scrollTo(0, 0);
    if (petList) petList->stopTween();
}

void UIPetBook::onTap(MouseEvent& e) {
    // The walk climbs from the tapped object to the panel and the first known name wins, so a tap
    // on a picture inside a button counts as that button.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "closeBtn")
            return runCallbackWith(me::events::map::EventPetBookPanel::close_btn, Value::array());
        if (name == "tipBtn") {
            UIPetBookTipAlert::show(elementOfTab(tab_) ? elementOfTab(tab_) : "*");
            return;
        }
        // The digits after "menu" are the tab: "menu7" gives 7 and "menu11" gives 11. "menuPanel"
        // is passed over so that the walk goes on; another name without a number is ignored, and
        // selectTab turns away a number beyond the tabs.
        if (name.size() >= 5 && name.compare(0, 4, "menu") == 0 && name != "menuPanel") {
            const double n = Value(name.substr(4)).toNumber();
            if (std::isfinite(n)) selectTab(static_cast<int>(platform::data::Value(n).toInt()));
            return;
        }
        // Matches "mc1" to "mc3" exactly; subtracting '0' turns the last character into the stage,
        // so "mc2" shows stage 2.
        if (name.size() == 3 && name[0] == 'm' && name[1] == 'c' && name[2] >= '1' && name[2] <= '3')
            return showFigure(name[2] - '0');
    }
}

}  // namespace me::view::panel::map
