/*
 * Leads the player from a wanted kind to two parents to breed. show empties the panel, opens it
 * and opens the chooser above it; the chooser hands the picked kind back to fillPanel, and
 * drawPanel settles petVo1_ and petVo2_ from a direct pair or from the ladder kept in rows_. Taps
 * on the guide's buttons and on those in a ladder row end in act, which passes that pair to the
 * callback. The list renderer reads rows_ by index, so rows_ and the list's array must keep the
 * same length.
 */
#include "me/view/panel/map/UIPeiyuXiangdaoAlert.h"

#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/view/panel/map/UIPeiyuXuanzeAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::ButtonBox;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr const char* kButtons[] = {"peiyuBtn", "changeBtn", "buyBtn", "activitiesBtn", "closeBtn"};

// A category without a name gives an empty string, so pet1Txt and pet2Txt then show only their
// fixed prefix.
std::string categoryName(const me::model::vo::PetVo& p) {
    return me::model::proxy::ZumbraProxy::getPetCategoryName(p.category).value_or("");
}
}  // namespace

std::shared_ptr<UIPeiyuXiangdaoAlert> UIPeiyuXiangdaoAlert::getInstance() {
    static const auto instance = Component::create<UIPeiyuXiangdaoAlert>();
    return instance;
}

void UIPeiyuXiangdaoAlert::initialize() {
    peiyuxiangdaoUI::initialize();
    if (!peiyuList) return;
    // The list's array holds only zeros; what a cell shows comes from rows_ at the same index.
    peiyuList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
        const auto& row = rows_[static_cast<std::size_t>(index)];
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("pet1Txt")))
            l->setText(BreedGuide::rowCountText(row));
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("pet2Txt")))
            l->setText(BreedGuide::rowElementText(row));
        const bool last = static_cast<std::size_t>(index) + 1 == rows_.size();
        const auto breed = std::dynamic_pointer_cast<ButtonBox>(cell->getChildByName("peiyuBtn"));
        const auto buy = cell->getChildByName("buyBtn");
        const auto activities = cell->getChildByName("activitiesBtn");
        // Only the last row can offer a way to get pets, and only while its num is not 2. With
        // rows of num 1, 1, 0 the first two show a disabled peiyuBtn and the third shows buyBtn or
        // activitiesBtn instead; with a last num of 2 it would show an enabled peiyuBtn.
        const bool way = last && row.num != 2;
        if (breed) {
            breed->setVisible(!way);
            breed->setDisabled(row.num != 2);
        }
        if (buy) buy->setVisible(way && !BreedGuide::wantsActivities(row));
        if (activities) activities->setVisible(way && BreedGuide::wantsActivities(row));
    });
}

std::shared_ptr<UIPeiyuXiangdaoAlert> UIPeiyuXiangdaoAlert::show(PairCallback callback) {
    auto p = getInstance();
    p->initComponent();
    p->callback_ = std::move(callback);
    p->fillPanel(nullptr);
    // MyDialog:: is needed because the static show of this class hides the inherited one. The
    // guide goes up first so that the chooser ends on top.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), false);
    UIPeiyuXuanzeAlert::show();
    return p;
}

// wanted must not be a reference got from petVo1() or petVo2(): the resets would empty it before
// it is read.
void UIPeiyuXiangdaoAlert::fillPanel(const Pet& wanted) {
    petVo1_.reset();
    petVo2_.reset();
    rows_.clear();
    for (const auto& c :
         {std::static_pointer_cast<Component>(peiyuBtn), std::static_pointer_cast<Component>(changeBtn),
          std::static_pointer_cast<Component>(peiyuList)})
        if (c) c->setVisible(wanted != nullptr);
    if (!wanted) {
        for (const auto& l : {petTxt, elementTxt, pet1Txt, pet2Txt})
            if (l) l->setText("");
        if (peiyuList) peiyuList->setArray({});
        return;
    }
    drawPanel(*wanted);
}

void UIPeiyuXiangdaoAlert::drawPanel(const me::model::vo::PetVo& wanted) {
    const auto& breedPanel = *UIPetBreedMap::getInstance();
    const auto& building = breedPanel.breedBuild();
    if (petTxt) petTxt->setText(wanted.name);
    if (elementTxt) elementTxt->setText(BreedGuide::elementText(BreedGuide::elementsOf(wanted)));
    if (levelTxt) {
        std::string name = building ? building->itemName : std::string();
        levelTxt->setText(name);
    }
    if (changeBtn) changeBtn->setVisible(true);
    // The ladder is worked out only when there is no direct pair. In the direct case rows_ stays
    // empty from fillPanel and the list is hidden, so the guide's own peiyuBtn carries the pair.
    const auto pairs = BreedGuide::directPairs(breedPanel.dragons(), wanted);
    if (!pairs.empty()) {
        petVo1_ = pairs[0].first;
        petVo2_ = pairs[0].second;
        if (pet1Txt) pet1Txt->setText("一只" + categoryName(*petVo1_));
        if (pet2Txt) pet2Txt->setText("一只" + categoryName(*petVo2_));
        if (peiyuList) peiyuList->setVisible(false);
        if (image1) image1->setVisible(false);
        if (peiyuBtn) peiyuBtn->setVisible(true);
        return;
    }
    if (pet1Txt) pet1Txt->setText("");
    if (pet2Txt) pet2Txt->setText("");
    if (peiyuBtn) peiyuBtn->setVisible(false);
    if (image1) image1->setVisible(true);
    rows_ = BreedGuide::ladder(breedPanel.dragons(), wanted);
    // act is not told which row was tapped, so the pair of a row with num 2 is stored here for it.
    // With no such row both pets stay null and act ignores peiyuBtn.
    for (const auto& r : rows_)
        if (r.num == 2) {
            petVo1_ = r.pair.first;
            petVo2_ = r.pair.second;
        }
    if (peiyuList) {
        peiyuList->setArray(platform::data::ValueArray(rows_.size(), Value(0)));
        peiyuList->setVisible(true);
    }
}

void UIPeiyuXiangdaoAlert::act(const std::string& name) {
    if (name == "peiyuBtn") {
        // Copies, so the callback gets both pets whole even if it refills the guide, which resets
        // the members.
        const auto a = petVo1_, b = petVo2_;
        if (!a || !b) return;
        if (callback_) callback_(a, b);
        hide();
    } else if (name == "changeBtn") {
        UIPeiyuXuanzeAlert::show();
    } else if (name == "buyBtn") {
        UIPetBreedMap::getInstance()->openMall();
        hide();
    } else if (name == "activitiesBtn") {
        UIPetBreedMap::getInstance()->openActivitie();
        hide();
    } else if (name == "closeBtn") {
        hide();
    }
}

void UIPeiyuXiangdaoAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPeiyuXiangdaoAlert::onTap);
}

void UIPeiyuXiangdaoAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPeiyuXiangdaoAlert::onTap);
}

void UIPeiyuXiangdaoAlert::onTap(MouseEvent& e) {
    // The guide's buttons and the rows' act by their names; a disabled one takes no tap.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        for (const char* n : kButtons)
            if (d->name() == n) {
                if (auto* b = dynamic_cast<ButtonBox*>(d); b && b->disabled()) return;
                act(n);
                return;
            }
    }
}

// A negative row, the default, goes straight to act by name. A row's control must be a visible,
// enabled ButtonBox in its cell, as the renderer left it; otherwise nothing happens.
void UIPeiyuXiangdaoAlert::press(const std::string& control, int row) {
    if (row < 0) {
        act(control);
        return;
    }
    if (!peiyuList) return;
    const auto cell = peiyuList->getCell(row);
    if (!cell) return;
    const auto b = std::dynamic_pointer_cast<ButtonBox>(cell->getChildByName(control));
    if (b && b->visible() && !b->disabled()) act(control);
}

}  // namespace me::view::panel::map
