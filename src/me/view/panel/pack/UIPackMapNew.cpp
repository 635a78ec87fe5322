/*
 * Shows the player's bag as a tabbed list with a sliding detail box, and reports button presses
 * through onCallback. fillPanel() refreshes the time-limited props and opens tab 0; selectTab()
 * and sellCallBack() go through buildList(), which refills items_ from the user's DragMap and
 * clears the selection. List cells carry positions into items_, so renderCell() and select()
 * depend on the list and items_ being replaced together. select() sets selected_, fills the box
 * and slides it out; press() then sends that item, first asking for a count where a dialog is
 * hooked in.
 */
#include "me/view/panel/pack/UIPackMapNew.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/pack/EventPackMap.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/SegmentVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::pack {

using E = me::events::pack::EventPackMap;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::model::vo::SegmentVo;
using me::model::vo::StoneVo;
using me::model::vo::map::DragMap;
using me::model::vo::map::MapItem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
constexpr double kDay = 86400;
constexpr double kPicture = 72;
constexpr double kDetailPicture = 60;
// The StoneVo type whose detail shows headBtn and the validity text in place of a use or info
// button.
constexpr std::int32_t kAvatarProp = 44;
constexpr std::int32_t kAlchemistTop = 9, kMasterTop = 8;
constexpr const char* kStaminaFull = "您当前体力值已经达到最高体力";
constexpr const char* kAlchemistTopText = "您的炼丹师等级已经达到当前最高等级！";
constexpr const char* kBreederTopText = "您的培育师等级已经达到当前最高等级！";
constexpr const char* kPlanterTopText = "您的种植师等级已经达到当前最高等级！";

double numberOf(const std::string& text) {
    // Empty text counts as 0, and strtod also gives 0 for text that does not start with a number,
    // so such ids sort first and fall outside the id ranges used below.
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

bool inRange(const std::string& id, int from, int to) {
    // Both ends belong to the range: 45301 and 45303 both match 45301 to 45303.
    const double n = numberOf(id);
    return n >= from && n <= to;
}

void setText(const std::shared_ptr<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

template <class T>
void setShown(const std::shared_ptr<T>& c, bool visible) {
    if (c) c->setVisible(visible);
}

// Which of the use and info buttons a prop of that type shows.
std::pair<bool, bool> propButtons(std::int32_t type) {
    // The first flag is use, the second info, and they are never both true: type 34 gives info,
    // type 35 gives use, type 44 neither.
    if ((type >= 22 && type <= 29) || type == 34) return {false, true};
    if (type == 12 || type == 13 || (type >= 30 && type <= 33) || (type >= 35 && type <= 43))
        return {true, false};
    return {false, false};
}

// A picture fitted into a square, centred in its box.
std::shared_ptr<Image> fitted(const std::string& url, double size, Box& box) {
    auto picture = Component::create<Image>(url);
    picture->setWidth(size);
    picture->setHeight(size);
    // Half the spare room goes on either side: a 72 picture in a box 100 wide sits at x 14. A box
    // smaller than the picture gives a negative offset, so the overhang is even.
    picture->setX((box.width() - size) / 2);
    picture->setY((box.height() - size) / 2);
    return picture;
}
}  // namespace

std::shared_ptr<UIPackMapNew> UIPackMapNew::getInstance() {
    static const auto instance = Component::create<UIPackMapNew>();
    return instance;
}

UIPackMapNew::~UIPackMapNew() {
    App::clearJobsOf(this);
}

UIPackMapNew::Kind UIPackMapNew::kindOf(const MapItem& item) {
    // A pet's level separates the two pet kinds: level 0 is an egg, whatever its other fields
    // hold. The order of the Kind values also matters, as collect() sorts equal ids by it.
    if (const auto* pet = dynamic_cast<const PetVo*>(&item)) return pet->level == 0 ? Egg : GrownPet;
    if (dynamic_cast<const SegmentVo*>(&item)) return Fragment;
    if (dynamic_cast<const StoneVo*>(&item)) return Prop;
    return Other;
}

UIPackMapNew::Items UIPackMapNew::collect(DragMap& map, int tab) {
    // Ascending by id; equal ids by kind (the order tab 0 collects them in), then by the index of
    // a time-limited prop, so the order never depends on the sort.
    const auto before = [](const Item& a, const Item& b) {
        // Ids are text but compare as numbers, so "9" comes before "10".
        const double ia = numberOf(a->id), ib = numberOf(b->id);
        if (ia != ib) return ia < ib;
        const int ka = kindOf(*a), kb = kindOf(*b);
        if (ka != kb) return ka < kb;
        const auto* sa = dynamic_cast<const StoneVo*>(a.get());
        const auto* sb = dynamic_cast<const StoneVo*>(b.get());
        // False unless both are props, which leaves other ties equal; the stable sort then keeps
        // them in the order they were collected.
        return sa && sb && numberOf(sa->index) < numberOf(sb->index);
    };
    // Takes the list by reference, so tabs 1 to 3 reorder the map's own store and return a copy of
    // it. Tabs 0 and 4 gather into a new list and leave the stores' order alone.
    const auto sortedInPlace = [&before](auto& list) {
        std::stable_sort(list.begin(), list.end(), before);
        return Items(list.begin(), list.end());
    };
    switch (tab) {
        case 1:
            return sortedInPlace(map.storeZumbraEggs());
        case 2:
            return sortedInPlace(map.storeItems());
        case 3:
            return sortedInPlace(map.storeStones());
        default:
            break;
    }
    Items out;
    if (tab == 0) {
        out.insert(out.end(), map.storeZumbraEggs().begin(), map.storeZumbraEggs().end());
        out.insert(out.end(), map.storeItems().begin(), map.storeItems().end());
        out.insert(out.end(), map.storeStones().begin(), map.storeStones().end());
    }
    if (tab == 0 || tab == 4)
        for (const auto& [key, pet] : map.storeAdultpetsObj())
            if (pet) out.push_back(pet);
    // Has to come before the sort, since the comparison dereferences both items.
    std::erase(out, nullptr);
    std::stable_sort(out.begin(), out.end(), before);
    return out;
}

std::string UIPackMapNew::validityText(double left, double end) {
    // At or past the end there is no text at all, not even the end date.
    if (left <= 0) return "";
    // A whole day or more reads in days: exactly 86400 s is one day, not an empty text.
    const double days = std::floor(left / kDay);
    std::string text = "剩余时间";
    // Part days are dropped: 180000 s left is 2.08 days and reads as 2天. Below 86400 s,
    // turnTimeToChinaStr() words the remainder instead.
    text += days >= 1 ? std::to_string(platform::data::Value(days).toInt()) + "天"
                      : fw::utils::Sutil::turnTimeToChinaStr(left);
    const auto t = platform::runtime::DeviceClock::toLocal(platform::data::Value(end).toInt());
    // Minutes are padded to two digits and hours are not, so five past nine reads 9:05.
    const std::string minutes = (t.minutes < 10 ? "0" : "") + std::to_string(t.minutes);
    text +=
        "\n有效期至:" + fw::utils::Sutil::turnTimeToChinaymd2(end) + std::to_string(t.hours) + ":" + minutes;
    return text;
}

void UIPackMapNew::initialize() {
    cangkujiemiannewUI::initialize();
    // The x from the layout is the open position, and it must be read before the box is moved to
    // closedX_ at the end of this method.
    if (ItemAllInfoBox) openX_ = ItemAllInfoBox->x();
    // The closed position centres the box on the list: a list at x 100, 600 wide, with a box 200
    // wide gives 300.
    if (ItemAllInfoBox && ItemListBox)
        closedX_ = ItemListBox->x() + (ItemListBox->width() - ItemAllInfoBox->width()) / 2;
    if (itemList) {
        itemList->setSelectEnable(true);
        itemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (cell) renderCell(*cell, Handler::arg<int>(a, 1));
        });
        itemList->selectHandler =
            Handler::make([this](const HandlerArgs& a) { select(Handler::arg<int>(a, 0)); });
    }
    if (tabBtn)
        tabBtn->selectHandler = Handler::make([this](const HandlerArgs& a) {
            const int tab = Handler::arg<int>(a, 0);
            // selectTab() sets tab_ before it moves the tab bar, so a selection event caused by
            // that move finds tab equal to tab_ and stops here instead of building the list again.
            if (tab != tab_) selectTab(tab);
        });
    if (ItemAllInfoBox) {
        ItemAllInfoBox->setX(closedX_);
        ItemAllInfoBox->setVisible(false);
    }
}

void UIPackMapNew::say(const std::string& text) const {
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(text);
}

void UIPackMapNew::fillPanel() {
    setShown(emptyText, false);
    setShown(elementMC1, false);
    setShown(elementMC2, false);
    // The refresh answers through callbacks that may come after the panel is gone, so they hold it
    // weakly and do nothing if it no longer exists.
    std::weak_ptr<UIPackMapNew> weak = std::static_pointer_cast<UIPackMapNew>(shared_from_this());
    const auto land = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->selected_.reset();
        self->timedProp_.reset();
        if (self->ItemAllInfoBox) {
            // The box is put straight into its closed, hidden state; a slide still running would
            // go on moving it.
            App::tween().tweens().killTweensOf(self->ItemAllInfoBox.get());
            self->ItemAllInfoBox->setX(self->closedX_);
            self->ItemAllInfoBox->setVisible(false);
        }
        self->tab_ = -1;
        self->selectTab(0);
    };
    // Both outcomes open the list, so a failed refresh still shows the bag with the data already
    // held. On success the map takes the result first, because land() collects the items from it.
    me::model::proxy::BuildProxy::getInstance().refreshTimeStones(
        [land](const platform::data::Value& result) {
            UserProxy::getInstance().map->refreshTimeStone(result);
            land();
        },
        [land](const platform::data::Value&) { land(); });
}

void UIPackMapNew::selectTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    tab_ = tab;
    if (tabBtn && tabBtn->selectedIndex() != tab) tabBtn->setSelectedIndex(tab);
    const auto caption = [this](int i) { return getChildByName("tableText" + std::to_string(i)); };
    // shiftedTab_ remembers which caption was moved out, so just that one goes back to kCaptionX
    // before the new tab's caption moves.
    if (shiftedTab_ >= 0 && shiftedTab_ != tab)
        if (auto old = caption(shiftedTab_)) old->setX(kCaptionX);
    if (auto now = caption(tab)) now->setX(kSelectedCaptionX);
    shiftedTab_ = tab;
    buildList(false);
    slideBox(false);
}

// Keeps the tab and scroll position while the list is collected afresh, so the player stays at the
// same place in the bag. The box closes because the rebuild clears the selection it was showing.
void UIPackMapNew::sellCallBack() {
    slideBox(false);
    buildList(true);
}

void UIPackMapNew::buildList(bool keepScroll) {
    // The old selection is dropped with the old items_: the item it points to may no longer be in
    // the bag, and a press would still send it.
    selected_.reset();
    timedProp_.reset();
    items_ = collect(*UserProxy::getInstance().map, tab_);
    if (itemList) {
        itemList->stopTween();
        // Read before the list gets its new cells, so that the old position can be put back after
        // them when keepScroll is set.
        const double scroll = itemList->scrollBar() ? itemList->scrollBar()->value() : 0;
        platform::data::ValueArray cells;
        cells.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            cells.emplace_back(static_cast<double>(i));
        // Clears the highlight. If this reaches selectHandler, select(-1) fails its range check
        // and opens nothing.
        itemList->setSelectedIndex(-1);
        itemList->setArray(cells);
        if (keepScroll && itemList->scrollBar())
            itemList->scrollBar()->setValue(scroll);
        else
            itemList->scrollTo(0);
        itemList->refresh();
    }
    setShown(emptyText, items_.empty());
}

void UIPackMapNew::renderCell(Box& cell, int index) {
    const Item item = index >= 0 && static_cast<std::size_t>(index) < items_.size()
                          ? items_[static_cast<std::size_t>(index)]
                          : nullptr;
    // Cells are reused, so the old picture, level text and mark are cleared first; an item that
    // sets none of them would otherwise show those of the item before.
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    if (holder) holder->removeChildren();
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("txtName"));
    auto level = std::dynamic_pointer_cast<Label>(cell.getChildByName("lvTxt"));
    if (level) level->setText("");
    auto head = std::dynamic_pointer_cast<Image>(cell.getChildByName("head"));
    auto mark = cell.getChildByName("compoundClip");
    if (mark) mark->setVisible(false);
    auto numBox = std::dynamic_pointer_cast<Box>(cell.getChildByName("numBox"));
    auto num = numBox ? std::dynamic_pointer_cast<osvan::core::components::NumberClip>(
                            numBox->getChildByName("numClip"))
                      : nullptr;
    cell.setVisible(item != nullptr);
    if (!item) return;
    auto& build = me::model::proxy::BuildProxy::getInstance();
    // The default frame stays for items that are not pets and for a pet whose species
    // getDragonById() does not find.
    std::string frame = "png.common.img_dikuang105";
    std::string picture;
    std::string text = item->name;
    double size = 14;
    if (const auto* pet = dynamic_cast<const PetVo*>(item.get())) {
        if (const auto kind = build.getDragonById(pet->id))
            frame = "png.common2.pet_cangku_60" + kind->category;
        // A grown pet is drawn as itself with its level, whatever its stars; only an egg is an egg.
        if (kindOf(*pet) == GrownPet) {
            picture = pet->itemPicUrl();
            if (level) level->setText("Lv." + std::to_string(pet->petLvl()));
        } else {
            picture = pet->eggPicUrl();
        }
    } else if (const auto* seg = dynamic_cast<const SegmentVo*>(item.get())) {
        picture = seg->picUrl();
        // The mark needs a positive requirement as well as enough pieces: with rebirthcount 10 it
        // appears at count 10 but not at 9, and with 0 it stays hidden.
        if (mark) mark->setVisible(seg->rebirthcount > 0 && seg->count >= seg->rebirthcount);
    } else if (const auto* stone = dynamic_cast<const StoneVo*>(item.get())) {
        picture = stone->picUrl();
        // Elixirs from 45401 on break their name after the second character.
        if (numberOf(stone->id) >= 45401 && stone->name.find("元气丹") != std::string::npos) {
            // Splits into whole characters, since a Chinese character takes several bytes in UTF-8
            // and a break at a byte offset could cut one in half. 初级元气丹 becomes 初级 above 元气丹.
            const auto chars = fw::utils::Sutil::splitCharacters(stone->name);
            if (chars.size() > 2) {
                std::string two;
                for (std::size_t i = 0; i < chars.size(); ++i)
                    two += (i == 2 ? "\n" : "") + chars[i];
                text = two;
            }
            size = 12;
        }
    }
    if (head) head->setSkin(frame);
    if (name) {
        name->setText(text);
        // Set for all items, not just the elixirs, so a reused cell does not keep the smaller size
        // 12.
        name->setSize(size);
    }
    if (num) num->setLabels(std::to_string(item->count));
    if (holder && !picture.empty()) holder->addChild(fitted(picture, kPicture, *holder));
}

void UIPackMapNew::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
    if (!ItemAllInfoBox) return;
    const Item item = items_[static_cast<std::size_t>(index)];
    // With nothing selected the slide starts from the closed position. When the selection moves
    // from one item to another, the box keeps its present x.
    if (!selected_) ItemAllInfoBox->setX(closedX_);
    if (item != selected_) {
        // Must precede fillDetail(), which copies selected_ into timedProp_ for a timed prop. A
        // second tap on the same item skips the refill but still reopens the box.
        selected_ = item;
        fillDetail(*item);
    }
    // slideBox(true) moves the box without showing it, so it has to be made visible here.
    ItemAllInfoBox->setVisible(true);
    slideBox(true);
}

void UIPackMapNew::slideBox(bool open) {
    if (!ItemAllInfoBox) return;
    auto box = ItemAllInfoBox;
    // Two slides must not drive the same x, and an unfinished close left running would end by
    // hiding a box that has just been reopened.
    App::tween().tweens().killTweensOf(box.get());
    platform::tween::TweenVars vars;
    vars.ease = platform::tween::Ease::circOut;
    if (!open) {
        // A box already hidden has nothing to animate, so it is set straight to where the next
        // opening starts.
        if (!box->visible()) {
            box->setX(closedX_);
            return;
        }
        std::weak_ptr<Box> weak = box;
        // Hidden when the slide ends and not before, so the closing movement can be seen. The weak
        // pointer keeps this callback from extending the box's life.
        vars.onComplete = [weak] {
            if (auto b = weak.lock()) b->setVisible(false);
        };
    }
    platform::tween::DisplayTween::to(App::tween().tweens(), box, kSlideSeconds,
                                      {{"x", open ? openX_ : closedX_}}, std::move(vars));
}

void UIPackMapNew::fillDetail(const MapItem& item) {
    setShown(headBtn, false);
    setText(itemname, item.name);
    setText(cuntNum, "数量：" + std::to_string(item.count));
    const Kind kind = kindOf(item);
    std::string info, picture, price;
    if (const auto* pet = dynamic_cast<const PetVo*>(&item)) {
        info = pet->dragoninfo;
        picture = kind == Egg ? pet->eggPicUrl() : pet->itemPicUrl();
        price = pet->sell_price;
    } else if (const auto* seg = dynamic_cast<const SegmentVo*>(&item)) {
        info = seg->description;
        picture = seg->picUrl();
        price = seg->sell_price;
    } else if (const auto* stone = dynamic_cast<const StoneVo*>(&item)) {
        info = stone->tag;
        picture = stone->picUrl();
    }
    setText(itemInfo, info);
    if (ItemBg) {
        // Built once and then reskinned, keeping the size and centring worked out from ItemBg on
        // the first fill.
        if (!picture_) {
            picture_ = fitted(picture, kDetailPicture, *ItemBg);
            ItemBg->addChild(picture_);
        } else {
            picture_->setSkin(picture);
        }
    }
    // Props are the one kind without a price and a sell button; they show NoSellText instead.
    const bool sells = kind != Prop;
    for (const auto& c : {paceStaic, praceNum})
        setShown(c, sells);
    setShown(goldMc, sells);
    setShown(sellTextBg, sells);
    setShown(NoSellText, !sells);
    setText(praceNum, price);
    const bool pet = kind == Egg || kind == GrownPet;
    setShown(petinfoBtn, pet || kind == Fragment);
    setShown(stonInfoBtn, kind == Prop);
    setShown(fuhuaBtn, kind == Egg);
    setShown(putBtn, kind == GrownPet);
    setShown(sellBtn, sells);
    setShown(timeTxt, false);
    timedProp_.reset();
    if (const auto* stone = dynamic_cast<const StoneVo*>(&item)) {
        // A prop without a use or an info button shows neither (an avatar prop included), so
        // nothing is left from the prop shown before.
        const auto [use, sources] = propButtons(stone->type);
        setShown(useBtn, use);
        setShown(infoBtn, sources);
        if (stone->type == kAvatarProp) {
            setShown(headBtn, true);
            setShown(timeTxt, true);
            // The shared pointer is taken from selected_, as item is a plain reference and
            // refreshTxt() needs the prop to stay alive between ticks.
            timedProp_ = selected_;
            // Called at once so the text does not wait up to a second for the timer. timeTxt must
            // already be visible and timedProp_ set, or refreshTxt() returns early.
            refreshTxt();
        }
    }
    showElements(item);
}

void UIPackMapNew::showElements(const MapItem& item) {
    setShown(elementMC1, false);
    setShown(elementMC2, false);
    const auto* pet = dynamic_cast<const PetVo*>(&item);
    if (!pet) return;
    const std::shared_ptr<osvan::core::components::Clip> icons[] = {elementMC1, elementMC2};
    std::size_t used = 0;
    for (const auto& element : pet->elementArr()) {
        if (used == 2) break;
        const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(element);
        // An element without an icon frame is skipped and uses up no place: if the first of three
        // is unknown, the second and third fill the two icons.
        if (frame < 0 || !icons[used]) continue;
        icons[used]->setIndex(frame);
        icons[used]->setVisible(true);
        ++used;
    }
}

void UIPackMapNew::refreshTxt() {
    // The timer calls this every second whatever is selected, so it leaves early unless a timed
    // prop is on show.
    if (!timeTxt || !timeTxt->visible() || !timedProp_) return;
    const auto* stone = dynamic_cast<const StoneVo*>(timedProp_.get());
    if (!stone) return;
    // The id alone does not identify a timed prop; the index tells apart copies with the same id.
    const auto entry = UserProxy::getInstance().map->getTimeStoreStoneMapItemById(stone->id, stone->index);
    if (!entry.isObject()) return;
    // The end is the start plus the duration, in seconds: a start of 1000 and a duration of 500
    // end at 1500, so at server time 1200 there are 300 left.
    const double end = ConfigText::numberOf(entry, "startTime") + ConfigText::numberOf(entry, "timeLiness");
    timeTxt->setText(validityText(end - UserProxy::getInstance().user()->getNowServerTime(), end));
}

void UIPackMapNew::press(const std::string& button) {
    const auto send = [this](const char* name, std::int32_t count = 1, platform::data::Value row = {}) {
        // Reads selected_ at the moment of the press, so with nothing selected the body goes out
        // with a null item.
        if (onCallback) onCallback(name, PackBody{selected_, count, std::move(row)});
    };
    if (button == "closeBtn") {
        if (onCallback) onCallback(E::close_btn, PackBody{});
    } else if (button == "useBtn") {
        pressUse();
    } else if (button == "fuhuaBtn") {
        send(E::card_HatchingPetEgg);
    } else if (button == "putBtn") {
        send(E::card_placeAdultPets);
    } else if (button == "infoBtn") {
        send(E::card_Iteminfo);
    } else if (button == "sellBtn") {
        // Held by value because the count may be answered later, when a rebuild has already
        // cleared selected_; the sale must still name the item it was asked for.
        const Item item = selected_;
        const auto sell = [this, item](std::int32_t count) {
            if (onCallback) onCallback(E::card_sell, PackBody{item, count, {}});
        };
        // Without a count dialog, or without an item to show in it, the sale is sent straight away
        // with count 1.
        if (askCount && item)
            askCount("sell", item, sell);
        else
            sell(1);
    } else if (button == "headBtn") {
        if (onCallback) onCallback(E::open_Avatar, PackBody{});
    }
}

void UIPackMapNew::pressUse() {
    const Item item = selected_;
    if (!item) return;
    const auto& player = *UserProxy::getInstance().user();
    // Opens the count dialog for the item and sends the named action with the chosen count, or
    // with 1 when no dialog is hooked in. The level and stamina checks below run before it, so a
    // refused item never gets that far.
    const auto useWith = [this, item](const char* name) {
        const auto use = [this, item, name](std::int32_t count) {
            if (onCallback) onCallback(name, PackBody{item, count, {}});
        };
        if (askCount)
            askCount("use", item, use);
        else
            use(1);
    };
    const std::string& id = item->id;
    // The item's id decides the action, and an id that matches no branch does nothing.
    if (inRange(id, 45301, 45303)) {
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        // Use is refused within 150 of the maximum: with a maximum of 1000, 849 points pass and
        // 850 do not. Without the parameters max is 0, so the limit is -150 and a total of zero or
        // more is refused.
        const std::int32_t max = params ? params->BuyPoint_Max : 0;
        if (player.beyondPoint >= max - 150)
            say(kStaminaFull);
        else
            useWith(E::card_PowerRecover);
    } else if (inRange(id, 62001, 62004)) {
        // Refused at the top level itself, not just above it: level 8 may still use the item,
        // level 9 gets the message.
        if (player.liandanshiLevel >= kAlchemistTop)
            say(kAlchemistTopText);
        else
            useWith(E::card_DanJing);
    } else if (inRange(id, 64001, 64004)) {
        if (player.nurturingDivisionLevel >= kMasterTop)
            say(kBreederTopText);
        else
            useWith(E::card_Peiyu);
    } else if (inRange(id, 65001, 65004)) {
        if (player.plantingDivisionLevel >= kMasterTop)
            say(kPlanterTopText);
        else
            useWith(E::card_Zhongzhi);
    } else if (id == "45106") {
        const auto exchange = [this, item](const platform::data::Value& row) {
            // The count is fixed at 1 here; the picker supplies the row in place of a number.
            if (onCallback) onCallback(E::card_exchangePreciousPet, PackBody{item, 1, row});
        };
        if (askPreciousPet) askPreciousPet(exchange);
    }
}

void UIPackMapNew::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPackMapNew::onTap);
    // Repeats every 1000 ms to count the validity text down. distroyListeners() must name the same
    // object and method to stop it.
    App::timer().doLoop(1000, this, &UIPackMapNew::refreshTxt);
}

void UIPackMapNew::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPackMapNew::onTap);
    App::timer().clearTimer(this, &UIPackMapNew::refreshTxt);
}

void UIPackMapNew::onTap(MouseEvent& e) {
    // These names have to match the branches in press(): one missing here cannot be tapped, and
    // one missing there is tapped without effect.
    const std::string button =
        tappedButton(e, this, {"closeBtn", "useBtn", "fuhuaBtn", "putBtn", "infoBtn", "sellBtn", "headBtn"});
    if (!button.empty()) press(button);
}

}  // namespace me::view::panel::pack
