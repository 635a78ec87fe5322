/*
 * Turns the received catalog items into a flat list of entries and shows them as cells that grow
 * into place. initGetDisPlay does the whole setup: it renews the close cover, rebuilds the
 * entries, shapes the list for their number and starts the tweens. The list holds only placeholder
 * values, and renderCell looks up the real data in entries_ by index. A tap that hits the cover
 * goes through onTap to tapOn, which hides the popup and then runs the caller's callback. One
 * instance serves every popup, so each call must reset what the previous one left; showing the
 * popup is left to the caller.
 */
#include "me/view/panel/userface/UIShowAnyGetItem.h"

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::userface {

using me::constant::ItemIdConst;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr double kGrowX = 41;
constexpr double kGrowY = 49;
constexpr const char* kSplitName = "元气丹";
}  // namespace

std::shared_ptr<UIShowAnyGetItem> UIShowAnyGetItem::getInstance() {
    static const auto instance = Component::create<UIShowAnyGetItem>();
    return instance;
}

// The currency ids are tested before the types, so they win whatever class the item has. A pet
// without stars is still pictured as its egg, and anything unmatched gets an empty address.
std::string UIShowAnyGetItem::pictureOf(const me::model::vo::map::MapItem& item) {
    const std::string root = URI::picUrl() + "gameitem/";
    if (item.id == ItemIdConst::YuanBao) return root + "yuanbao1.png";
    if (item.id == ItemIdConst::Gold) return root + "80031_bag_1.png";
    if (item.id == ItemIdConst::Food) return root + "80032_bag_2.png";
    if (item.id == ItemIdConst::Cash) return root + "80033_bag_3.png";
    if (const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(&item))
        return pet->currStar > 0 ? pet->fullLengthPortraitPicUrl() : pet->eggPicUrl();
    if (const auto* stone = dynamic_cast<const me::model::vo::StoneVo*>(&item)) return stone->picUrl();
    return "";
}

// Null items and null things are skipped. Equal things are not merged: the same thing received
// twice makes two entries.
std::vector<UIShowAnyGetItem::Entry> UIShowAnyGetItem::entriesOf(const Items& items) {
    std::vector<Entry> out;
    for (const auto& g : items) {
        if (!g) continue;
        for (const auto& thing : g->getItems())
            if (thing) out.push_back({thing->name, std::to_string(thing->count), pictureOf(*thing)});
    }
    return out;
}

void UIShowAnyGetItem::initGetDisPlay(const Items& items, std::function<void()> onClosed) {
    // The cover is made anew on each call, so the old one has to leave the display or covers would
    // pile up.
    if (contentBox && cover_ && cover_->parent()) cover_->parent()->removeChild(cover_.get());
    cover_ = std::make_shared<platform::display::Sprite>();
    // With alpha 0 the cover stays invisible while still spanning the whole popup.
    cover_->graphics().beginFill(0x000000, 0);
    cover_->graphics().drawRect(0, 0, width(), height());
    if (contentBox) contentBox->addChildAt(cover_, 0);
    // The pictures and texts above the cover let a tap through to it.
    for (const auto& d : std::initializer_list<std::shared_ptr<platform::display::DisplayObject>>{
             bgImg, txt, tipText, img_huadongjiantou, moveEffectBox})
        if (d) d->setMouseEnabled(false);
    onClosed_ = std::move(onClosed);
    items_ = items;
    // Has to be filled before the list gets its array below, because the cells are drawn from it.
    entries_ = entriesOf(items);
    const int n = static_cast<int>(entries_.size());
    if (tipText) tipText->setVisible(n > kColumns * kRows);
    if (!resultList) return;
    resultList->stopTween();
    resultList->setArray({});
    // No entries at all takes the grid branch, with an empty array and no hint.
    if (n >= 1 && n <= kColumns) {
        resultList->setRepeatX(n);
        resultList->setRepeatY(1);
        // The row as wide as its cells, centred where the grid stands.
        const double cellW = (kGridWidth - (kColumns - 1) * resultList->spaceX()) / kColumns;
        // Cell sizes are worked back from the full grid, so a short row has cells as large as the
        // grid's. With a spacing of 10 a cell is (482 - 30) / 4 = 113 wide, and two cells need 2 *
        // 113 + 10 = 236.
        const double cellH = (kGridHeight - (kRows - 1) * resultList->spaceY()) / kRows;
        const double w = n * cellW + (n - 1) * resultList->spaceX();
        resultList->setX((width() - w) / 2);
        resultList->setWidth(w);
        resultList->setHeight(cellH);
    } else {
        resultList->setRepeatX(kColumns);
        resultList->setRepeatY(kRows);
        resultList->setX((width() - kGridWidth) / 2);
        resultList->setWidth(kGridWidth);
        resultList->setHeight(kGridHeight);
    }
    // Set once and kept: the handler reads entries_ when it runs, so it serves later popups too.
    if (!resultList->renderHandler)
        resultList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            renderCell(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
        });
    resultList->setArray(platform::data::ValueArray(entries_.size(), Value(0)));
    if (const auto& bar = resultList->scrollBar()) bar->setVisible(false);
    auto& tweens = App::tween().tweens();
    for (const auto& cell : resultList->cells()) {
        if (!cell) continue;
        // A second popup within the 0.3 seconds would otherwise leave two tweens moving the same
        // cell.
        tweens.killTweensOf(cell.get());
        const double x = cell->x(), y = cell->y();
        cell->setScaleX(0);
        cell->setScaleY(0);
        // Shifting the cell while its scale is 0 makes it grow around its inner point (41, 49).
        // Halfway, the cell stands at x + 20.5 with scale 0.5, so that point is at x + 20.5 + 20.5
        // = x + 41, as at the start and the end.
        cell->setX(x + kGrowX);
        cell->setY(y + kGrowY);
        platform::tween::TweenVars vars;
        vars.ease = platform::tween::Ease::linear;
        platform::tween::DisplayTween::to(
            tweens, cell, 0.3, {{"x", x}, {"y", y}, {"scaleX", 1.0}, {"scaleY", 1.0}}, std::move(vars));
    }
    // Setup runs once per popup on the same instance; the flag keeps a tap from being handled
    // several times.
    if (!listening_) {
        addEventListener(MouseEvent::CLICK, this, &UIShowAnyGetItem::onTap);
        listening_ = true;
    }
}

void UIShowAnyGetItem::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const auto& e = entries_[static_cast<std::size_t>(index)];
    if (auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"))) {
        // Cells are reused, so the previous picture must go before the new one is added.
        holder->removeAllChild();
        auto pic = Component::create<Image>(e.imgurl);
        pic->setWidth(50);
        pic->setHeight(50);
        pic->setX((holder->width() - 50) / 2);
        pic->setY((holder->height() - 50) / 2);
        pic->setMouseEnabled(false);
        holder->addChild(pic);
    }
    if (auto name = std::dynamic_pointer_cast<Label>(cell->getChildByName("itemName"))) {
        // These long names break after their second character: "高级元气丹" becomes "高级" over "元气丹".
        // The split goes by characters because a Chinese character takes several bytes in UTF-8.
        if (e.name.find(kSplitName) != std::string::npos) {
            const auto chars = fw::utils::Sutil::splitCharacters(e.name);
            std::string head, tail;
            for (std::size_t i = 0; i < chars.size(); ++i)
                (i < 2 ? head : tail) += chars[i];
            name->setText(head + "\n" + tail);
            name->setSize(12);
            name->setY(73);
        } else {
            // Size and height are set again here because the cell may last have held a two-line
            // name.
            name->setText(e.name);
            name->setSize(13);
            name->setY(77);
        }
    }
    if (auto count = std::dynamic_pointer_cast<Label>(cell->getChildByName("countName")))
        count->setText("X" + e.cunt);
}

void UIShowAnyGetItem::tapOn(platform::display::DisplayObject* target) {
    if (!cover_ || target != cover_.get() || !isShown()) return;
    // The local copy keeps the callback alive even if it prepares the popup again and so replaces
    // onClosed_. It runs after hide, when isShown already blocks a further tap.
    auto onClosed = onClosed_;
    hide();
    if (onClosed) onClosed();
}

void UIShowAnyGetItem::onTap(MouseEvent& e) {
    tapOn(dynamic_cast<platform::display::DisplayObject*>(e.target()));
}

}  // namespace me::view::panel::userface
