/*
 * Fills the pet's current node with qi from elixirs and, once it is full, offers the breakthrough.
 * fillPanel works out the needs, draws the progress and lets resetHandleType choose between the
 * injection box and the break box. Tapped elixirs and the break button are passed on through
 * onCallback; the automatic run instead sends its own requests to ZumbraProxy, each from the reply
 * to the last, until autoStep finds nothing more to do. The mirror functions apply a reply to the
 * local pet, store and money. needSpiritArr_ must be current before fullness is judged, and iType_
 * decides which lists a redraw opens.
 */
#include "me/view/panel/xiulian/UIPanelPetInjection.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/events/xiulian/EventPetInjection.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Model_PetNodeInfo.h"
#include "me/model/vo/Model_PetSoarInfo.h"
#include "me/model/vo/PetElementModel.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/pack/TappedButton.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/CultivateRows.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::xiulian {

using me::constant::ZumbraAttributeConst;
using me::model::proxy::UserProxy;
using me::model::proxy::ZumbraProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

const char* const kTiers[] = {"一层", "二层", "三层", "四层", "五层", "六层", "七层", "八层", "九层", "十层"};
// In the order of the index GetElementIndexByPetAttribute returns; entry 9 also serves a letter
// whose index lies outside the table.
const char* const kWords[] = {"huo", "bing", "guangming", "heian", "jin", "lei",
                              "mu",  "shui", "tu",        "xing",  "hua"};
// Both picture calls pass 150 * 0.4 = 60 as their size.
constexpr double kPictureScale = 0.4;

template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

void setShown(const std::shared_ptr<platform::display::DisplayObject>& c, bool on) {
    if (c) c->setVisible(on);
}

std::string elementWord(const std::string& letter) {
    const int i = me::constant::GetClipIndex::GetElementIndexByPetAttribute(letter);
    return i >= 0 && i < 11 ? kWords[i] : kWords[9];
}

// The row of the node now being filled, found by the pet's running node number. Callers have to
// allow for null.
std::shared_ptr<me::model::vo::Model_PetNodeInfo> nodeRow(const PetVo& pet) {
    return ZumbraProxy::getInstance().getPetNodeById(std::to_string(pet.node));
}

}  // namespace

std::shared_ptr<UIPanelPetInjection> UIPanelPetInjection::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIPanelPetInjection>();
        p->setName("petInjection");
        return p;
    }();
    return instance;
}

UIPanelPetInjection::~UIPanelPetInjection() {
    App::clearJobsOf(this);
}

std::vector<std::int32_t> UIPanelPetInjection::needsOf(const PetVo& pet) {
    const auto row = nodeRow(pet);
    const auto& elements = pet.elementArr();
    std::vector<std::int32_t> out;
    // The result has one need per element, at most two, in the order of elementArr. Without a row
    // the needs are 0, and a single element takes the whole spiritValue.
    const std::int32_t total = row ? ConfigText::toInt(row->spiritValue) : 0;
    const Value shares = row ? ConfigText::object(row->spiritVal, "danyaoInfo.spiritVal") : Value::object();
    for (std::size_t k = 0; k < elements.size() && k < 2; ++k) {
        if (elements.size() == 1) {
            out.push_back(total);
        } else {
            // The shares are percentages under the keys "1" and "2", and each need is rounded
            // down: a total of 150 with shares 33 and 67 gives 49 and 100, so the needs can add up
            // to less than the total.
            const double share = ConfigText::numberOf(shares, std::to_string(k + 1));
            out.push_back(static_cast<std::int32_t>(
                platform::data::Value(std::floor(total * (std::isnan(share) ? 0 : share) / 100)).toInt()));
        }
    }
    return out;
}

std::int32_t UIPanelPetInjection::qiOf(const PetVo& pet, const std::string& letter) {
    // A pet that has no qi object yet counts as holding none.
    return pet.vigourValue.isObject() ? ConfigText::toInt(pet.vigourValue[letter]) : 0;
}

void UIPanelPetInjection::setQi(PetVo& pet, const std::string& letter, std::int32_t qi) {
    // The whole set is created before one letter is written into it.
    if (!pet.vigourValue.isObject()) pet.vigourValue = me::model::vo::PetElementModel::resetData();
    pet.vigourValue.set(letter, qi);
}

std::string UIPanelPetInjection::tierName(std::int32_t node) {
    // Node numbers run on across phases, nine tiers to each: node 12 is tier 3, and node 9 leaves
    // 0, which becomes 9. Adding 9 also lifts a negative remainder, so the index below stays
    // within 0 to 8.
    std::int32_t tier = node % 9;
    if (tier <= 0) tier += 9;
    return kTiers[tier - 1];
}

std::string UIPanelPetInjection::titleOf(const PetVo& pet) {
    const auto row = ZumbraProxy::getInstance().getPetSoarById(std::to_string(pet.phases));
    // firstChars counts characters, not bytes, so a name is not cut in the middle of one. Without
    // a soar row the title is the dot and the tier alone.
    return (row ? CultivateRows::firstChars(row->name, 2) : std::string()) + "·" + tierName(pet.node);
}

bool UIPanelPetInjection::isFull(const PetVo& pet, const std::vector<std::int32_t>& needs) {
    const auto& elements = pet.elementArr();
    // Without this test the loop would compare nothing and report a full pet, which would open the
    // break box.
    if (elements.empty() || needs.empty()) return false;
    for (std::size_t k = 0; k < elements.size() && k < needs.size(); ++k)
        if (qiOf(pet, elements[k]) < needs[k]) return false;
    return true;
}

std::vector<std::string> UIPanelPetInjection::elementIds(const PetVo& pet) {
    std::vector<std::string> out;
    for (const auto& letter : pet.elementArr()) {
        const auto base = ZumbraProxy::getVitalityDanIdbyEle(letter);
        // Four places are written per element even when it has no base id, an empty text keeping
        // each place. The cells rely on this: position 5 belongs to the second element (5 / 4 = 1)
        // and is its grade 2.
        for (int grade = 1; grade <= 4; ++grade)
            out.push_back(base ? *base + std::to_string(grade) : std::string());
    }
    return out;
}

std::vector<std::string> UIPanelPetInjection::commonIds() {
    std::vector<std::string> out;
    // These elixirs can go to either element. With the base 6600 the ids run from 66001 to 66009.
    const std::string base = ZumbraProxy::getVitalityDanIdbyEle("0").value_or("6600");
    for (int grade = 1; grade <= 9; ++grade)
        out.push_back(base + std::to_string(grade));
    return out;
}

// Tests for the same base that commonIds builds on, so the two have to change together.
bool UIPanelPetInjection::isCommon(const std::string& id) {
    return id.rfind(ZumbraProxy::getVitalityDanIdbyEle("0").value_or("6600"), 0) == 0;
}

std::string UIPanelPetInjection::placeholderOf(int position) {
    // The four pictures repeat along the list: position 0 gives number 1 and position 5 gives
    // number 2.
    return "png.common2.img_placeholder" + std::to_string(position % 4 + 1);
}

std::int32_t UIPanelPetInjection::heldInStore(const std::string& id) {
    const auto& map = UserProxy::getInstance().map;
    // A missing map, an empty id and a missing entry all count as none held.
    const auto entry = map && !id.empty() ? map->getStoreStoneMapItemById(id) : nullptr;
    return entry ? entry->count : 0;
}

UIPanelPetInjection::Step UIPanelPetInjection::autoStep(const PetVo& pet,
                                                        const std::vector<std::int32_t>& needs, bool common,
                                                        bool injected, const Held& held) {
    // Decides the next move without changing the pet or the store; the counts come in through
    // held.
    const auto& elements = pet.elementArr();
    // The highest grade held is taken first: 9 down to 1 among the common elixirs, whatever the
    // letter, and 4 down to 1 among the element's own.
    const auto candidate = [&](const std::string& letter) -> std::string {
        if (common) {
            const auto ids = commonIds();
            for (auto it = ids.rbegin(); it != ids.rend(); ++it)
                if (held(*it) > 0) return *it;
            return {};
        }
        const auto base = ZumbraProxy::getVitalityDanIdbyEle(letter);
        if (!base) return {};
        for (int grade = 4; grade >= 1; --grade)
            if (held(*base + std::to_string(grade)) > 0) return *base + std::to_string(grade);
        return {};
    };
    // Running out after at least one injection is an ordinary end; the warning is for a run that
    // could not begin.
    const Step warn{injected ? Step::End : Step::Warn, {}, {}};
    if (elements.size() == 1) {
        // A single element is not tested for fullness here: nextAutoStep ends the run itself once
        // a reply has filled it.
        const std::string id = candidate(elements[0]);
        if (id.empty()) return warn;
        return {Step::Inject, id, elements[0]};
    }
    bool allFull = true;
    // Full elements are passed over, and so is one with no elixir held for it. With needs 60 and
    // 40 and qi 60 and 10, the second element is served.
    for (std::size_t k = 0; k < elements.size() && k < needs.size(); ++k) {
        if (qiOf(pet, elements[k]) >= needs[k]) continue;
        allFull = false;
        const std::string id = candidate(elements[k]);
        if (!id.empty()) return {Step::Inject, id, elements[k]};
    }
    // allFull turns false as soon as an element is still open, which tells a finished run from one
    // that ran out of elixirs.
    if (allFull) return {};
    return warn;
}

void UIPanelPetInjection::mirrorInjection(PetVo& pet, const std::string& id, const std::string& letter,
                                          const std::vector<std::int32_t>& needs, const Value& reply) {
    // One elixir leaves the local store whatever the reply holds.
    const auto& map = UserProxy::getInstance().map;
    if (map)
        if (const auto entry = map->getStoreStoneMapItemById(id))
            map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *entry, 1);
    // The server's own count of the qi, when the reply carries it.
    const Value named = reply.isObject() ? reply["vigourValue"] : Value();
    // The reply's count is used if it names the injected letter; the pet's other element is then
    // brought up to date as well.
    if (named.isObject() && named.has(letter)) {
        for (const auto& l : pet.elementArr())
            if (named.has(l)) setQi(pet, l, ConfigText::toInt(named[l]));
        return;
    }
    const auto& elements = pet.elementArr();
    const auto at = std::find(elements.begin(), elements.end(), letter);
    // A letter the pet does not have gives k equal to the number of elements, which lies past the
    // needs, so the cap below is skipped.
    const std::size_t k = static_cast<std::size_t>(at - elements.begin());
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
    std::int32_t qi = qiOf(pet, letter) + (stone ? stone->data1 : 0);
    // What exceeds the need is lost: 50 qi plus an elixir of 30 with a need of 70 gives 70, not
    // 80.
    if (k < needs.size() && qi >= needs[k]) qi = needs[k];
    setQi(pet, letter, qi);
}

UIPanelPetInjection::BreakBox UIPanelPetInjection::breakBoxOf(const PetVo& pet) {
    BreakBox b;
    const auto row = nodeRow(pet);
    const auto& zumbra = ZumbraProxy::getInstance();
    // Filled in before the row is tested, so the label is there even when the row is not.
    b.statLabel = zumbra.getNodeAdditionProperty(std::to_string(pet.node)).value_or("");
    if (!row) return b;
    const Value property = ConfigText::object(row->propertyVal, "danyaoInfo.propertyVal");
    const auto sofar = zumbra.getCultivateAddition(pet);
    const std::pair<const char*, double> stats[] = {{ZumbraAttributeConst::Zumbra_Attack, sofar.atk},
                                                    {ZumbraAttributeConst::Zumbra_Defense, sofar.def},
                                                    {ZumbraAttributeConst::Zumbra_Hp, sofar.HP}};
    // The row's first stat counts, in the order attack, defence, hp, as on the cultivation map.
    // With 12 gained so far and 3 from this node, now is 12 and after is 15.
    for (const auto& [key, now] : stats) {
        const double add = ConfigText::numberOf(property, key);
        if (std::isnan(add)) continue;
        b.hasValue = true;
        b.now = now;
        b.after = now + add;
        break;
    }
    b.rate = row->probability + "%";
    const auto [elixir, need] =
        CultivateRows::firstEntry(ConfigText::object(row->breakValue, "danyaoInfo.breakValue"));
    b.elixirId = elixir;
    b.need = static_cast<std::int32_t>(platform::data::Value(need).toInt());
    if (const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(elixir))
        b.elixirName = stone->name;
    b.held = heldInStore(elixir);
    b.elixirOk = b.held >= b.need;
    // A surplus is not shown: with a need of 5, holding 7 reads 5/5 and holding 3 reads 3/5.
    b.numText = std::to_string(b.elixirOk ? b.need : b.held) + "/" + std::to_string(b.need);
    b.level = ConfigText::toInt(row->level);
    b.levelOk = pet.petLvl() >= b.level;
    const auto [letter, price] =
        CultivateRows::firstEntry(ConfigText::object(row->costgold, "danyaoInfo.costgold"));
    b.letter = letter;
    b.price = price;
    // moneyOf gives 0 for an unknown letter, which would cover a price of 0; the letter test turns
    // that case down, along with a row that names no price.
    b.moneyOk = (letter == "g" || letter == "c") && CultivateRows::moneyOf(letter) >= price;
    return b;
}

void UIPanelPetInjection::mirrorBreak(PetVo& pet, const std::string& elixirId, const std::string& reply) {
    // The qi, the elixirs and the money are spent whatever the reply says; just the node depends
    // on it.
    for (const auto& l : pet.elementArr())
        setQi(pet, l, 0);
    // Read before the node goes up, because the costs are those of the node just tried: at node 12
    // row 12 is charged, and "succeed" then moves the pet to 13.
    const auto row = nodeRow(pet);
    auto& user = UserProxy::getInstance();
    if (row) {
        const Value counts = ConfigText::object(row->breakValue, "danyaoInfo.breakValue");
        // An id the row does not name takes nothing from the store.
        const std::int32_t count = counts.has(elixirId) ? ConfigText::intOf(counts, elixirId) : 0;
        if (user.map && count > 0)
            if (const auto entry = user.map->getStoreStoneMapItemById(elixirId))
                user.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *entry, count);
        const auto [letter, price] =
            CultivateRows::firstEntry(ConfigText::object(row->costgold, "danyaoInfo.costgold"));
        if (!letter.empty()) user.changeUserInfo(letter, -price);
    }
    if (reply == "succeed") ++pet.node;
}

void UIPanelPetInjection::initComponent(const std::optional<std::string>& name) {
    qiinjectionUI::initComponent(name);
    // Shared by the three lists. element marks the list whose cells belong to one of the pet's
    // elements; the cells of the common lists get no letter and so no element mark.
    const auto render = [this](const std::shared_ptr<osvan::core::components::List>& list, bool element) {
        if (!list) return;
        // The list holds its handler: a strong hold back would keep both alive for ever.
        const std::weak_ptr<osvan::core::components::List> weak = list;
        list->renderHandler = Handler::make([this, element, weak](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            const auto list = weak.lock();
            if (!list) return;
            const auto& items = list->array();
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
            const std::string id = items[static_cast<std::size_t>(index)].toString();
            std::string letter;
            if (element && pet_) {
                const auto& e = pet_->elementArr();
                // Four cells to an element, as elementIds lays them out: index 6 is in the second
                // element's group.
                const std::size_t k = static_cast<std::size_t>(index) / 4;
                if (k < e.size()) letter = e[k];
            }
            drawCell(cell, id, index, letter);
        });
        // Copied by value, so the handler needs no pointer back to the list that holds it.
        const std::string listName = list->name();
        list->mouseHandler = Handler::make([this, listName](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (!e || e->type() != MouseEvent::CLICK) return;
            bool onAdd = false;
            // The tapped object may be a part inside the add mark, so its parents are searched as
            // well.
            for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
                if (d->name() == "addImage" || d->name() == "addBox") onAdd = true;
            tapCell(listName, Handler::arg<int>(a, 1), onAdd);
        });
    };
    render(zhuruList, true);
    render(list1, false);
    render(list2, false);
    // Has to be filled before the first fillPanel, which may lead to initInjectionBox cutting this
    // list after its fourth entry.
    const auto ids = commonIds();
    commonIds_ = ids;
}

void UIPanelPetInjection::drawCell(const std::shared_ptr<Box>& cell, const std::string& id, int position,
                                   const std::string& letter) {
    const auto info = child<Box>(cell, "infoBox");
    const std::int32_t held = heldInStore(id);
    // The add mark and the placeholder stand for an elixir not held, the count for one that is.
    // Both states are written each time, since an injection can use up the last one.
    setShown(cell->getChildByName("addBox"), held <= 0);
    auto num = child<Label>(info, "numTxt");
    setShown(num, held > 0);
    CultivateRows::setText(num, std::to_string(held));
    auto placeholder = child<Image>(info, "placeholder");
    if (placeholder) placeholder->setSkin(placeholderOf(position));
    setShown(placeholder, held <= 0);
    // An empty or unknown id still draws the cell, with an empty picture, value and mark.
    const auto stone = id.empty() ? nullptr : me::model::proxy::StoneProxy::getInstance().getStoneById(id);
    const auto holder = child<Box>(info, "holder");
    me::view::panel::map::putCentredPicture(holder, stone ? stone->picUrl() : std::string(),
                                            150 * kPictureScale);
    CultivateRows::setText(child<Label>(info, "valueTxt"),
                           stone ? "+" + std::to_string(stone->data1) : std::string());
    if (auto mark = child<Image>(info, "element")) {
        mark->setSkin(stone && !letter.empty() ? "png.common2.ele_" + elementWord(letter) : std::string());
        mark->setVisible(stone && !letter.empty());
    }
}

void UIPanelPetInjection::fillPanel(const Pet& pet) {
    pet_ = pet;
    if (!pet_) return;
    if (!pet_->vigourValue.isObject()) pet_->vigourValue = me::model::vo::PetElementModel::resetData();
    CultivateRows::setText(qiInjectionTitle, titleOf(*pet_));
    // Comes before resetHandleType because it writes needSpiritArr_, from which fullness is
    // judged.
    refreshProgress();
    resetHandleType();
}

void UIPanelPetInjection::refreshProgress() {
    needSpiritArr_ = needsOf(*pet_);
    const auto& elements = pet_->elementArr();
    setShown(elementBox2, elements.size() > 1);
    const std::shared_ptr<Box> boxes[] = {elementBox1, elementBox2};
    // Ends at the shortest of boxes, elements and needs, so a third element would not be drawn.
    for (std::size_t k = 0; k < 2 && k < elements.size() && k < needSpiritArr_.size(); ++k) {
        const auto& box = boxes[k];
        const std::int32_t need = needSpiritArr_[k], held = qiOf(*pet_, elements[k]);
        if (auto icon = child<Image>(box, "element"))
            icon->setSkin("png.common2.element_" + elementWord(elements[k]));
        CultivateRows::setText(child<Label>(box, "qiTxt"), ZumbraProxy::getElementName(elements[k]) + "元气");
        // The bar runs from 0 to 1: 30 of 120 gives 0.25, and qi above the need stops at 1. A need
        // of 0 is kept out of the division and leaves the bar empty.
        if (auto bar = child<osvan::core::components::ProgressBar>(box, "progressBar"))
            bar->setValue(need > 0 ? std::min(1.0, static_cast<double>(held) / need) : 0);
        CultivateRows::setText(child<Label>(box, "progValTxt"),
                               std::to_string(held) + "/" + std::to_string(need));
    }
}

// The box's visibility is itself the state, so there is no second flag to keep in step.
bool UIPanelPetInjection::breakShown() const {
    return tupobox && tupobox->visible();
}

void UIPanelPetInjection::resetHandleType() {
    // One box is shown and the other hidden. Since fillPanel comes through here after an automatic
    // injection, the panel moves on to the breakthrough as soon as the last need is met.
    const bool full = isFull(*pet_, needSpiritArr_);
    setShown(zhurubox, !full);
    setShown(tupobox, full);
    if (full)
        initBreakBox();
    else
        initInjectionBox();
}

// leftBtn is visible together with the common lists, and nextAutoStep reads the mode from it, so
// it must not be switched on its own. iType_ stays as it is: merely looking at the other lists
// does not outlast the next redraw of the injection box.
void UIPanelPetInjection::showLists(bool common) {
    setShown(zhuruList, !common);
    setShown(rightBtn, !common);
    setShown(list1, common);
    setShown(list2, common);
    setShown(leftBtn, common);
}

void UIPanelPetInjection::initInjectionBox() {
    showLists(iType_ == 1);
    elementIds_ = elementIds(*pet_);
    const auto fill = [](const std::shared_ptr<osvan::core::components::List>& list,
                         const std::vector<std::string>& ids) {
        if (!list) return;
        list->stopTween();
        platform::data::ValueArray items;
        for (const auto& id : ids)
            items.push_back(Value(id));
        list->setArray(items);
    };
    // One row per element, up to two.
    if (zhuruList) zhuruList->setRepeatY(pet_->elementArr().size() > 1 ? 2 : 1);
    fill(zhuruList, elementIds_);
    // The nine common ids are split into four and five. list2 thus begins at commonIds_[4], an
    // offset that tapCell repeats.
    fill(list1, std::vector<std::string>(commonIds_.begin(), commonIds_.begin() + 4));
    fill(list2, std::vector<std::string>(commonIds_.begin() + 4, commonIds_.end()));
}

void UIPanelPetInjection::initBreakBox() {
    // Kept for a later tap on materialControl, which asks for the sources of this same elixir.
    break_ = breakBoxOf(*pet_);
    const BreakBox& b = break_;
    CultivateRows::setText(addTypeTxt, b.statLabel);
    CultivateRows::setText(addValueTxt, b.hasValue ? "+" + Value(b.now).toString() + "%" : std::string());
    CultivateRows::setText(breakedValueTxt,
                           b.hasValue ? "+" + Value(b.after).toString() + "%" : std::string());
    const bool rate = me::model::proxy::GameProxy::getInstance().params().Dragon_BreakThroughRate_IsOpen;
    setShown(gailvBox, rate);
    // The costs move into the place of the rate when that is hidden.
    if (costBox) costBox->setY(rate ? 90 : 134);
    CultivateRows::setText(gailvTxt, b.rate);
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(b.elixirId);
    me::view::panel::map::putCentredPicture(child<Box>(needitembox, "holder"),
                                            stone ? stone->picUrl() : std::string(), 150 * kPictureScale);
    CultivateRows::setText(child<Label>(needitembox, "nameTxt"), b.elixirName);
    CultivateRows::setText(child<Label>(needitembox, "numTxt"), b.numText, b.elixirOk ? kNormal : kRed);
    CultivateRows::setText(lvTxt, std::to_string(b.level), b.levelOk ? kNormal : kRed);
    if (costClip) costClip->setFrame(b.letter == "c" ? 0 : 2);
    CultivateRows::setText(needcointext, Value(b.price).toString(), b.moneyOk ? kNormal : kRed);
    // One condition drives both the button and its effect, and press relies on the disabled state
    // to refuse a breakthrough.
    if (breakBtn) breakBtn->setDisabled(!b.canBreak());
    setShown(btnEffect, b.canBreak());
}

void UIPanelPetInjection::raiseUse(const std::string& id, const std::string& letter) {
    auto body = std::make_shared<CultivateBody>();
    body->pet = pet_;
    body->itemId = id;
    Value needs = Value::array();
    for (auto n : needSpiritArr_)
        needs.push(n);
    // The letter goes first and the needs second; whoever handles the event reads them by
    // position, so the order has to stay.
    body->values = Value::array({letter, needs});
    if (onCallback) onCallback(me::events::xiulian::EventPetInjection::usedanyao_btn, body);
}

void UIPanelPetInjection::raiseGetAway(const std::string& id) {
    auto body = std::make_shared<CultivateBody>();
    body->itemId = id;
    // Called at some later time. It captures nothing and looks the panel up again, so it uses the
    // onCallback that is set by then.
    body->closeCallback = [] {
        const auto& self = getInstance();
        if (self->onCallback) self->onCallback(me::events::xiulian::EventPetInjection::callback, nullptr);
    };
    if (onCallback) onCallback(me::events::xiulian::EventPetInjection::huoqudanyao, body);
}

void UIPanelPetInjection::tapCell(const std::string& list, int position, bool onAdd) {
    if (!pet_ || position < 0) return;
    const auto& elements = pet_->elementArr();
    std::string id;
    if (list == "zhuruList") {
        if (static_cast<std::size_t>(position) >= elementIds_.size()) return;
        id = elementIds_[static_cast<std::size_t>(position)];
    } else {
        // list2 holds the second part of the common ids: its position 2 is index 6, which is grade
        // 7.
        const std::size_t grade = static_cast<std::size_t>(position) + (list == "list2" ? 4 : 0);
        if (grade >= commonIds_.size()) return;
        id = commonIds_[grade];
    }
    // Only the add mark leads to the sources; the server judges whether the elixir is held.
    if (onAdd) {
        raiseGetAway(id);
        return;
    }
    if (list == "zhuruList") {
        // Set before the checks, so even a refused tap decides which lists the next redraw opens.
        iType_ = 0;
        const std::size_t k = position < 4 ? 0 : 1;
        if (k >= elements.size()) return;
        if (elements.size() > 1 && k < needSpiritArr_.size() &&
            qiOf(*pet_, elements[k]) >= needSpiritArr_[k]) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kElementFull);
            return;
        }
        raiseUse(id, elements[k]);
    } else {
        iType_ = 1;
        if (elements.empty()) return;
        std::size_t k = 0;
        // A common elixir goes to the first element until that is full, then to the second: needs
        // 60 and 40 with qi 60 and 10 choose k 1. If the chosen one is full too, nothing is sent.
        if (!needSpiritArr_.empty() && qiOf(*pet_, elements[0]) >= needSpiritArr_[0] && elements.size() > 1)
            k = 1;
        if (k < needSpiritArr_.size() && qiOf(*pet_, elements[k]) >= needSpiritArr_[k]) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kElementFull);
            return;
        }
        raiseUse(id, elements[k]);
    }
}

void UIPanelPetInjection::startAutoInject() {
    // A second tap while a run waits for its reply must not start another chain of requests.
    if (!pet_ || running_) return;
    // Cleared for each run, so that its first step can warn again.
    isInjected_ = false;
    running_ = true;
    nextAutoStep();
}

void UIPanelPetInjection::nextAutoStep() {
    if (!running_ || !pet_ || !isShown()) {
        // If this stayed true, startAutoInject would refuse every later run.
        running_ = false;
        return;
    }
    const bool common = leftBtn && leftBtn->visible();
    // The counts are read from the store at each step, after mirrorInjection has taken off the
    // elixir used before.
    const Step step = autoStep(*pet_, needSpiritArr_, common, isInjected_, &heldInStore);
    if (step.kind != Step::Inject) {
        running_ = false;
        if (step.kind == Step::Warn) me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoElixir);
        return;
    }
    // Copies for the reply: by then the panel may show another pet with other needs, and the
    // answer belongs to this one.
    const Pet pet = pet_;
    const auto needs = needSpiritArr_;
    ZumbraProxy::getInstance().zumbraInjection(
        pet->index, step.id, step.letter, [this, pet, step, needs](const Value& reply) {
            mirrorInjection(*pet, step.id, step.letter, needs, reply);
            // The panel went away meanwhile: the reply is mirrored, nothing more is sent.
            if (!running_ || pet_ != pet || !isShown()) {
                running_ = false;
                return;
            }
            isInjected_ = true;
            // fillPanel opens the lists by iType_, so this keeps the kind just used in view. It
            // also keeps the mode of the run, which the next step reads from leftBtn.
            iType_ = isCommon(step.id) ? 1 : 0;
            fillPanel(pet);
            // autoStep does not look at the fullness of a single element, so the run ends here.
            // With two elements it is left to autoStep.
            if (pet->elementArr().size() == 1 && isFull(*pet, needSpiritArr_)) {
                running_ = false;
                return;
            }
            // The next request leaves from the reply to the last one, so a run has no more than
            // one under way and decides each step on updated counts.
            nextAutoStep();
        });
}

void UIPanelPetInjection::press(const std::string& name) {
    if (name == "rightBtn") {
        showLists(true);
    } else if (name == "leftBtn") {
        showLists(false);
    } else if (name == "yijianzhuruBtn") {
        startAutoInject();
    } else if (name == "breakBtn") {
        // press can be called without a tap, so the state of the button is asked again here.
        if (!pet_ || !breakBtn || breakBtn->disabled()) return;
        const auto row = nodeRow(*pet_);
        const auto [elixir, count] = CultivateRows::firstEntry(
            row ? ConfigText::object(row->breakValue, "danyaoInfo.breakValue") : Value::object());
        auto body = std::make_shared<CultivateBody>();
        body->pet = pet_;
        body->itemId = elixir;
        if (onCallback) onCallback(me::events::xiulian::EventPetInjection::break_btn, body);
    } else if (name == "materialControl") {
        raiseGetAway(break_.elixirId);
    } else if (name == "closeBtn") {
        // The next opening then begins with the elements' own list.
        iType_ = 0;
        if (onCallback) onCallback(me::events::xiulian::EventPetInjection::close_btn, nullptr);
    }
}

void UIPanelPetInjection::afterHide() {
    // Ends an automatic run: a reply still under way is mirrored, and then the chain stops.
    running_ = false;
}

void UIPanelPetInjection::registListeners() {
    // The same event and method are named in distroyListeners, which is what lets the listener be
    // removed.
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetInjection::onTap);
}

void UIPanelPetInjection::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetInjection::onTap);
}

void UIPanelPetInjection::onTap(MouseEvent& e) {
    // The list cells are not named here: their taps come through the mouseHandler set in
    // initComponent and go to tapCell.
    const std::string name = me::view::panel::pack::tappedButton(
        e, this, {"rightBtn", "leftBtn", "yijianzhuruBtn", "breakBtn", "materialControl", "closeBtn"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::xiulian
