/*
 * Lists the eggs of one tab, shows the selected egg with its price and passes an affordable
 * extraction to onCallback. A tap travels from onTap through press to selectTab, chooseAmount or
 * extract, while a tap on a list cell goes straight to select. These methods change the shared
 * state (tab_, eggs_, index_, selected_, count_, amount_) first and redraw from it afterwards, so
 * the draw methods take no arguments. eggs_ is a list built at one moment, so upDataPanel has to
 * run once the warehouse has changed.
 */
#include "me/view/panel/map/UIPanelSacrificeBlood.h"

#include <algorithm>
#include <array>
#include <utility>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/map/EventSacrificeBlood.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlMarks.h"

namespace me::view::panel::map {

using E = me::events::map::EventSacrificeBlood;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using osvan::core::components::Box;
using osvan::core::components::ButtonBox;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr std::int32_t kRulesType = 4;
constexpr std::int32_t kTen = 10;
constexpr double kCellPicture = 53;

// Only a one-character category is converted. An empty text or one such as "10" counts as 0, which
// lies outside the 2 to 8 that the list accepts.
std::int32_t categoryOf(const PetVo& egg) {
    return egg.category.size() == 1 ? ConfigText::toInt(egg.category) : 0;
}

void setText(const std::shared_ptr<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

template <class T>
void setShown(const std::shared_ptr<T>& c, bool visible) {
    if (c) c->setVisible(visible);
}

}  // namespace

std::shared_ptr<UIPanelSacrificeBlood> UIPanelSacrificeBlood::getInstance() {
    static const auto instance = Component::create<UIPanelSacrificeBlood>();
    return instance;
}

UIPanelSacrificeBlood::~UIPanelSacrificeBlood() {
    App::clearJobsOf(this);
}

std::vector<UIPanelSacrificeBlood::Egg> UIPanelSacrificeBlood::eggsOf(me::model::vo::map::DragMap& map,
                                                                      int tab) {
    std::vector<Egg> out;
    for (const auto& egg : map.storeZumbraEggs()) {
        // An egg with a count of 0 stays out of the list, so a listed egg had at least one to
        // extract when the list was built.
        if (!egg || egg->count <= 0) continue;
        const std::int32_t c = categoryOf(*egg);
        if (c < 2 || c > 8) continue;
        // Tabs above 0 are offset by one from the categories: tab 1 holds category 2 and tab 7
        // holds category 8.
        if (tab == 0 || c == tab + 1) out.push_back(egg);
    }
    // Within a category the ids are compared as numbers, so 9 comes before 10, which a text
    // comparison would reverse. Equal ids keep the order of the warehouse.
    std::stable_sort(out.begin(), out.end(), [](const Egg& a, const Egg& b) {
        const std::int32_t ca = categoryOf(*a), cb = categoryOf(*b);
        if (ca != cb) return ca > cb;
        return ConfigText::toInt(a->id) < ConfigText::toInt(b->id);
    });
    return out;
}

// Category 5 gives "63004"; the possible results run from "63001" to "63007".
std::optional<std::string> UIPanelSacrificeBlood::bloodIdOf(const PetVo& egg) {
    const std::int32_t c = categoryOf(egg);
    if (c < 2 || c > 8) return std::nullopt;
    return std::to_string(63000 + c - 1);
}

// The result is for a single egg, and the callers multiply it by amount_. "g" is looked up before
// "c", so a cost that names both is priced by "g".
std::optional<UIPanelSacrificeBlood::Price> UIPanelSacrificeBlood::priceOf(const PetVo& egg) {
    const auto row =
        me::model::proxy::ZumbraProxy::getInstance().GetPetCategory(std::to_string(categoryOf(egg) - 1));
    if (!row) return std::nullopt;
    const Value cost = row->GetCost();
    for (const char* kind : {"g", "c"})
        if (cost.isObject() && cost.has(kind)) return Price{kind, ConfigText::intOf(cost, kind)};
    return std::nullopt;
}

void UIPanelSacrificeBlood::initialize() {
    jixuejiemianUI::initialize();
    // The tab picture holds its normal, pressed and selected faces stacked; the selected tab
    // shows the third face.
    for (const auto& t : {menu0, menu1, menu2, menu3, menu4, menu5, menu6, menu7}) {
        if (!t) continue;
        // Each tab box holds two buttons, one per look. Both are set up here once, and drawTabs
        // later only switches which of them is visible.
        for (const char* face : {"normal", "select"})
            if (auto b =
                    std::dynamic_pointer_cast<osvan::core::components::Button>(t->getChildByName(face))) {
                b->setStateNum(3);
                b->setSelected(face == std::string("select"));
            }
    }
    if (!petList) return;
    // The list's own values are placeholders. A cell takes its content from eggs_ by index, so
    // eggs_ must be up to date before the list is redrawn.
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // eggs_ is replaced before the list gets its new array, so a cell drawn in between could
        // carry an index past the end.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= eggs_.size()) return;
        const auto& egg = eggs_[static_cast<std::size_t>(index)];
        if (auto frame = std::dynamic_pointer_cast<Image>(cell->getChildByName("dikuang")))
            frame->setSkin(PetVo::getZumbraCategoryFrame(egg->category).value_or(""));
        setText(std::dynamic_pointer_cast<Label>(cell->getChildByName("count")), std::to_string(egg->count));
        putCentredPicture(std::dynamic_pointer_cast<Box>(cell->getChildByName("holder")), egg->eggPicUrl(),
                          kCellPicture);
        // The selected cell is opaque and the others are dimmed, so a change of index_ shows only
        // after the list is redrawn.
        cell->setAlpha(index == index_ ? 1.0 : 0.7);
    });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        // Mouse events other than a click leave the selection alone. The index is checked in
        // select.
        if (e && e->type() == MouseEvent::CLICK) select(Handler::arg<int>(a, 1));
    });
}

// Puts the detail area in its empty state. It leaves the list and the selection alone, and
// drawDetail also comes here when the tab has no egg.
void UIPanelSacrificeBlood::resetDetail() {
    for (const auto& l : {PetType, PetName, PetNum})
        setShown(l, false);
    setShown(headBox, false);
    setShown(petHolder, false);
    setShown(BloodGainBox, false);
    setShown(costBox, false);
    for (const auto& b : {OneBtn, TenBtn, ExtractionBtn})
        if (b) b->setDisabled(true);
    setText(zumbraBloodCount, "1");
    count_ = 0;
}

void UIPanelSacrificeBlood::fillPanel() {
    resetDetail();
    selectTab(0);
}

// Starts the tab at its first egg, whatever was selected before. The list, the index and the
// selection are all set before the first draw call because the cell renderer and drawDetail read
// them. A tab number outside 0 to 7 changes nothing.
void UIPanelSacrificeBlood::selectTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    tab_ = tab;
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    eggs_ = map ? eggsOf(*map, tab_) : std::vector<Egg>{};
    index_ = 0;
    selected_ = eggs_.empty() ? nullptr : eggs_.front();
    drawTabs();
    drawList();
    drawDetail();
}

// Rebuilds the current tab and looks the selected egg up again by id, as its position may have
// moved. If eggs A, B and C were listed with B selected and only A and C remain, the selection
// falls back to A. The amount returns to 1 through drawDetail.
void UIPanelSacrificeBlood::upDataPanel() {
    // The id is copied before eggs_ and selected_ are replaced.
    const std::string kept = selected_ ? selected_->id : std::string();
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    eggs_ = map ? eggsOf(*map, tab_) : std::vector<Egg>{};
    const auto it = std::find_if(eggs_.begin(), eggs_.end(), [&](const Egg& e) { return e->id == kept; });
    index_ = it == eggs_.end() ? 0 : static_cast<int>(it - eggs_.begin());
    // index_ is 0 for an empty list too, so emptiness is tested before indexing.
    selected_ = eggs_.empty() ? nullptr : eggs_[static_cast<std::size_t>(index_)];
    drawList();
    drawDetail();
}

void UIPanelSacrificeBlood::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= eggs_.size()) return;
    index_ = index;
    selected_ = eggs_[static_cast<std::size_t>(index)];
    // The eggs are unchanged, so redrawing the cells is enough to move the highlight.
    if (petList) petList->refresh();
    drawDetail();
}

void UIPanelSacrificeBlood::drawTabs() {
    const std::array<std::shared_ptr<ButtonBox>, kTabs> tabs = {menu0, menu1, menu2, menu3,
                                                                menu4, menu5, menu6, menu7};
    for (int i = 0; i < kTabs; ++i) {
        const auto& t = tabs[static_cast<std::size_t>(i)];
        if (!t) continue;
        const bool on = i == tab_;
        if (auto n = t->getChildByName("normal")) n->setVisible(!on);
        if (auto s = t->getChildByName("select")) s->setVisible(on);
        // The tab on show takes no mouse input, so tapping it again does not reset the selection.
        t->setMouseEnabled(!on);
        platform::render::ControlMarks::markInert(*t, on ? "the tab shown" : "");
    }
}

void UIPanelSacrificeBlood::drawList() {
    if (!petList) return;
    // Two tabs with equally many eggs would produce identical placeholder arrays. Setting an empty
    // array in between makes every call a real change of the list's data.
    petList->setArray({});
    petList->setArray(platform::data::ValueArray(eggs_.size(), Value(0)));
}

void UIPanelSacrificeBlood::drawDetail() {
    if (!selected_) {
        resetDetail();
        return;
    }
    // chooseAmount tests this copy when ten are asked for.
    count_ = selected_->count;
    for (const auto& l : {PetType, PetName, PetNum})
        setShown(l, true);
    setShown(headBox, true);
    setShown(petHolder, true);
    setShown(BloodGainBox, true);
    setShown(costBox, true);
    // The buttons are enabled before chooseAmount runs, because drawPrice at its end may disable
    // ExtractionBtn again for an egg without a price.
    for (const auto& b : {OneBtn, TenBtn, ExtractionBtn})
        if (b) b->setDisabled(false);
    // Row, name and picture all use the category minus one: an egg of category 5 reads row "4" and
    // shows img_godblood_4.
    const std::int32_t c = categoryOf(*selected_);
    const auto row = me::model::proxy::ZumbraProxy::getInstance().GetPetCategory(std::to_string(c - 1));
    setText(PetType,
            row ? row->name
                : me::model::proxy::ZumbraProxy::getPetCategoryName(selected_->category).value_or(""));
    setText(PetName, selected_->name);
    setText(PetNum, "数量：" + std::to_string(count_));
    if (zumbraBloodImg) zumbraBloodImg->setSkin("png.common2.img_godblood_" + std::to_string(c - 1));
    putCentredPicture(petHolder, selected_->eggPicUrl(), petHolder ? petHolder->width() / 2 : 0);
    chooseAmount(1);
}

// Any amount other than ten is taken as one. With 9 eggs a request for ten only shows the message,
// and the earlier amount and its mark stay.
void UIPanelSacrificeBlood::chooseAmount(std::int32_t amount) {
    if (!selected_) return;
    if (amount == kTen && count_ < kTen) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kTooFewForTen);
        return;
    }
    amount_ = amount == kTen ? kTen : 1;
    if (OneBtn)
        if (auto s = OneBtn->getChildByName("select")) s->setVisible(amount_ == 1);
    if (TenBtn)
        if (auto s = TenBtn->getChildByName("select")) s->setVisible(amount_ == kTen);
    setText(zumbraBloodCount, std::to_string(amount_));
    drawPrice();
}

void UIPanelSacrificeBlood::drawPrice() {
    const auto price = selected_ ? priceOf(*selected_) : std::nullopt;
    if (!price) {
        setText(cost, "-");
        // Nothing in this method enables the button again; that happens in drawDetail when an egg
        // is next shown.
        if (ExtractionBtn) ExtractionBtn->setDisabled(true);
        return;
    }
    if (costImg) costImg->setFrame(price->kind == "g" ? 2 : 0);
    // The product is formed as a double because it can exceed 32 bits: 300,000,000 times 10 is
    // 3,000,000,000, above the limit of 2,147,483,647.
    setText(cost, fw::utils::Sutil::getChineseNum(static_cast<double>(price->each) * amount_));
}

// Works the price out again from the table instead of reading the label. It changes no counts
// itself; the receiver of the callback gets the egg and the amount.
void UIPanelSacrificeBlood::extract() {
    if (!selected_) return;
    const auto price = priceOf(*selected_);
    if (!price) return;
    const double total = static_cast<double>(price->each) * amount_;
    auto& pay = me::model::proxy::PayProxy::getInstance();
    // A "g" price is tested as the first argument of checkUser and a "c" price as the second, with
    // 0 for the first. A failed test ends here without a callback.
    if (!(price->kind == "g" ? pay.checkUser(total) : pay.checkUser(0, total))) return;
    if (onCallback) onCallback(E::extract_btn, selected_, amount_);
}

void UIPanelSacrificeBlood::press(const std::string& name) {
    // Accepts exactly "menu0" to "menu7". A name such as "menu8" or "menu10" matches no branch and
    // does nothing.
    if (name.size() == 5 && name.rfind("menu", 0) == 0 && name[4] >= '0' && name[4] < '0' + kTabs) {
        selectTab(name[4] - '0');
    } else if (name == "OneBtn") {
        // The disabled state is tested here because press can also be called directly, without a
        // tap.
        if (OneBtn && !OneBtn->disabled()) chooseAmount(1);
    } else if (name == "TenBtn") {
        if (TenBtn && !TenBtn->disabled()) chooseAmount(kTen);
    } else if (name == "ExtractionBtn") {
        if (ExtractionBtn && !ExtractionBtn->disabled()) extract();
    } else if (name == "MsgBtn") {
        using me::view::panel::novice::UITriggerGuide;
        // The guide moves on only if it is waiting at this very step; the rules text opens in
        // either case.
        if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::BloodSacrificeStep3)
            UITriggerGuide::continuePlay();
        me::view::panel::danyao::UIDanyaoguize::getInstance()->showTextInfo(kRulesType);
    } else if (name == "zumbraBloodStore") {
        if (onCallback) onCallback(E::zumbraBloodStore_btn, nullptr, 0);
    } else if (name == "CloseBtn") {
        if (onCallback) onCallback(E::close_btn, nullptr, 0);
    }
}

void UIPanelSacrificeBlood::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSacrificeBlood::onTap);
}

void UIPanelSacrificeBlood::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSacrificeBlood::onTap);
}

// A control needs its name both in this list and in a branch of press, otherwise its tap has no
// effect.
void UIPanelSacrificeBlood::onTap(MouseEvent& e) {
    const std::string name = me::view::panel::pack::tappedButton(
        e, this,
        {"menu0", "menu1", "menu2", "menu3", "menu4", "menu5", "menu6", "menu7", "OneBtn", "TenBtn",
         "ExtractionBtn", "MsgBtn", "zumbraBloodStore", "CloseBtn"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::map
