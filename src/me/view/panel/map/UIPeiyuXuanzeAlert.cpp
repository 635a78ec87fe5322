/*
 * Lists the kinds that can be wanted in the guide and hands over the one tapped. fillPanel groups
 * the catalog through kindsByCategory and builds a fresh block, with its own list and handlers,
 * for each category from 7 to 1 that has kinds; tapping a cell runs choose, which hides the panel
 * and fills the guide. _bool, toggled by selectBtn, decides whether owned kinds are left out, and
 * a toggle rebuilds the blocks. They are dropped again in beforeHide, so an opening has to go
 * through fillPanel.
 */
#include "me/view/panel/map/UIPeiyuXuanzeAlert.h"

#include <algorithm>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/map/UIPeiyuXiangdaoAlert.h"
#include "me/view/ui/peiyuxuanze1UI.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr int kPerRow = 5;
constexpr double kCellHeight = 64, kRowSpace = 6, kHeader = 36, kBlockSpace = 8;

// With no map loaded nothing counts as owned, so the filter then lets every kind through.
bool owned(const std::string& species) {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    return map && map->getDragonById(species);
}
}  // namespace

std::map<int, std::vector<UIPeiyuXuanzeAlert::Pet>> UIPeiyuXuanzeAlert::kindsByCategory(
    const std::vector<Pet>& catalog) {
    static const std::vector<std::string> left{"30701", "30702", "30703", "30704", "30708", "30709",
                                               "30710", "30711", "31012", "31013", "31014", "31015"};
    std::map<int, std::vector<Pet>> out;
    for (const auto& p : catalog) {
        // The empty id is ruled out before id[0] is read. An id such as 40101 falls to the
        // first-character test, 30701 to the list below.
        if (!p || p->id.empty() || p->id[0] == '4' || p->id[0] == '8') continue;
        if (std::find(left.begin(), left.end(), p->id) != left.end()) continue;
        const int c = me::model::vo::ConfigText::toInt(p->category);
        if (c == 8) continue;
        out[c].push_back(p);
    }
    return out;
}

std::shared_ptr<UIPeiyuXuanzeAlert> UIPeiyuXuanzeAlert::getInstance() {
    static const auto instance = Component::create<UIPeiyuXuanzeAlert>();
    return instance;
}

std::shared_ptr<UIPeiyuXuanzeAlert> UIPeiyuXuanzeAlert::show() {
    auto p = getInstance();
    p->initComponent();
    p->fillPanel();
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), false);
    return p;
}

void UIPeiyuXuanzeAlert::fillPanel() {
    clearBlocks();
    if (selectBtn)
        if (auto mark = selectBtn->getChildByName("duigou")) mark->setVisible(_bool);
    const auto kinds = kindsByCategory(me::model::proxy::BuildProxy::getInstance().dragonArr());
    double y = 0;
    for (int c = 7; c >= 1; --c) {
        const auto it = kinds.find(c);
        // A category is skipped only when the catalog has no kinds for it. If the filter takes all
        // its kinds, the block still appears as a bare header.
        if (it == kinds.end() || it->second.empty()) continue;
        Block b;
        b.category = c;
        for (const auto& k : it->second)
            if (!_bool || !owned(k->id)) b.kinds.push_back(k);
        b.view = Component::create<me::view::ui::peiyuxuanze1UI>();
        auto& v = *b.view;
        if (v.imgPet) v.imgPet->setSkin("png.common3.img_cate" + std::to_string(c));
        // Rounds up to whole rows: 12 kinds give (12 + 4) / 5 = 3 rows and a list height of 3 * 64
        // + 2 * 6 = 204. No kinds give 0 rows, where the plain formula would come to -6.
        const int rows = (static_cast<int>(b.kinds.size()) + kPerRow - 1) / kPerRow;
        const double listHeight = rows > 0 ? rows * kCellHeight + (rows - 1) * kRowSpace : 0;
        if (v.rewardList) {
            // The handlers keep their own copies of the kinds and the filter, as b is a local that
            // is moved into blocks_ below.
            const auto shown = b.kinds;
            const bool filtered = _bool;
            v.rewardList->renderHandler = Handler::make([shown, filtered](const HandlerArgs& a) {
                const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
                const int index = Handler::arg<int>(a, 1);
                if (!cell || index < 0 || static_cast<std::size_t>(index) >= shown.size()) return;
                const auto& kind = shown[static_cast<std::size_t>(index)];
                if (auto badge = std::dynamic_pointer_cast<Image>(cell->getChildByName("specialImage")))
                    badge->setSkin("png.common2.pet_peiyu" + kind->category);
                if (auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("showBox"))) {
                    box->removeAllChild();
                    auto pic = Component::create<Image>(kind->nowPicUrl());
                    pic->setWidth(50);
                    pic->setHeight(50);
                    box->addChild(pic);
                }
                if (auto name = std::dynamic_pointer_cast<Label>(cell->getChildByName("nameTxt")))
                    name->setText(kind->name);
                // With the filter on, owned kinds were already left out, so the mark is needed
                // only in the full list.
                if (auto mark = cell->getChildByName("getBox"))
                    mark->setVisible(!filtered && owned(kind->id));
            });
            // A strong pointer here would form a ring: the panel holds the block, the block its
            // list, the list this handler.
            const std::weak_ptr<UIPeiyuXuanzeAlert> weak =
                std::static_pointer_cast<UIPeiyuXuanzeAlert>(shared_from_this());
            v.rewardList->setSelectEnable(true);
            v.rewardList->selectHandler = Handler::make([weak, shown](const HandlerArgs& a) {
                const int index = Handler::arg<int>(a, 0);
                auto self = weak.lock();
                if (self && index >= 0 && static_cast<std::size_t>(index) < shown.size())
                    self->choose(shown[static_cast<std::size_t>(index)]);
            });
            v.rewardList->setHeight(listHeight);
            v.rewardList->setArray(platform::data::ValueArray(b.kinds.size(), Value(0)));
        }
        v.setHeight(kHeader + listHeight);
        v.setY(y);
        // For 12 kinds the block is 36 + 204 = 240 high and the next one starts 248 further down.
        y += kHeader + listHeight + kBlockSpace;
        if (panel && panel->content()) panel->content()->addChild(b.view);
        blocks_.push_back(std::move(b));
    }
    if (panel) {
        panel->refresh();
        panel->scrollTo(0, 0);
    }
}

void UIPeiyuXuanzeAlert::clearBlocks() {
    for (auto& b : blocks_)
        if (b.view && b.view->parent()) b.view->parent()->removeChild(b.view.get());
    blocks_.clear();
}

void UIPeiyuXuanzeAlert::choose(const Pet& kind) {
    if (!kind) return;
    hide();
    // Calls fillPanel on the open guide, not show, which would replace its callback and open this
    // chooser again.
    UIPeiyuXiangdaoAlert::getInstance()->fillPanel(kind);
}

// The listeners sit on the two buttons themselves, so onTap can tell them apart by currentTarget
// even when the tap lands on a child such as the duigou mark.
void UIPeiyuXuanzeAlert::registListeners() {
    for (const auto& b : {closeBtn, selectBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPeiyuXuanzeAlert::onTap);
}

void UIPeiyuXuanzeAlert::distroyListeners() {
    for (const auto& b : {closeBtn, selectBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPeiyuXuanzeAlert::onTap);
}

// Sends a real click, so it takes the same way as a tap and reaches onTap only while the listeners
// are registered.
void UIPeiyuXuanzeAlert::press(const std::string& control) {
    for (const auto& b : {closeBtn, selectBtn})
        if (b && b->name() == control) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIPeiyuXuanzeAlert::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeBtn && target == closeBtn.get()) {
        hide();
    } else if (selectBtn && target == selectBtn.get()) {
        _bool = !_bool;
        fillPanel();
    }
}

void UIPeiyuXuanzeAlert::beforeHide() {
    clearBlocks();
}

}  // namespace me::view::panel::map
