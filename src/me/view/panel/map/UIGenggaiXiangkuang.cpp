/*
 * Draws the same frame pictures into two lists and tracks the choice by file name in chosen_.
 * Opening the window stores the callback and refills both lists. A tap is matched to a row of the
 * unlocked list, which changes chosen_ and redraws that list so its marks follow. Confirming runs
 * the callback without arguments, so a caller that wants the choice reads it from the shared
 * instance.
 */
#include "me/view/panel/map/UIGenggaiXiangkuang.h"

#include <utility>

#include "URI.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/List.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using me::view::panel::guild::GuildCell;
using osvan::core::components::Box;
using platform::events::MouseEvent;

namespace {
// A row outside the frames leaves the cell's picture as it is, which also keeps the index into
// kFrames within range.
void framePicture(Box& cell, int row) {
    if (row < 0 || row >= UIGenggaiXiangkuang::kFrameCount) return;
    if (auto img =
            std::dynamic_pointer_cast<osvan::core::components::Image>(cell.getChildByName("headFrameImag")))
        img->setUrl(URI::headFrameUrl() + UIGenggaiXiangkuang::kFrames[row]);
}
}  // namespace

std::shared_ptr<UIGenggaiXiangkuang> UIGenggaiXiangkuang::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGenggaiXiangkuang>();
    return instance;
}

// All callers share one window, so a later callback replaces the earlier one. The lists must exist
// before fillPanel, which skips a missing one.
void UIGenggaiXiangkuang::show(Callback callback, platform::display::DisplayObjectContainer* parent,
                               bool modal) {
    auto w = getInstance();
    w->callback_ = std::move(callback);
    w->initComponent();
    w->fillPanel();
    // The qualified name is needed because the static show of this class hides the inherited one.
    w->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
}

void UIGenggaiXiangkuang::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGenggaiXiangkuang::onTap);
}

void UIGenggaiXiangkuang::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGenggaiXiangkuang::onTap);
}

void UIGenggaiXiangkuang::initialize() {
    genggaitouxiangkuangUI::initialize();
    if (unlockList) GuildCell::bind(*unlockList, [this](Box& cell, int row) { renderUnlocked(cell, row); });
    if (lockList) GuildCell::bind(*lockList, [](Box& cell, int row) { framePicture(cell, row); });
}

void UIGenggaiXiangkuang::fillPanel() {
    if (headPanel) headPanel->scrollTo(0, 0);
    if (unlockList) GuildCell::refill(*unlockList, kFrameCount);
    if (lockList) GuildCell::refill(*lockList, kFrameCount);
    if (headPanel) headPanel->refresh();
}

void UIGenggaiXiangkuang::renderUnlocked(Box& cell, int row) {
    framePicture(cell, row);
    // The range check comes first because kFrames is indexed by row. With the starting choice
    // img_headframe2.png, row 1 is the one marked.
    const bool mine = row >= 0 && row < kFrameCount && chosen_ == kFrames[row];
    GuildCell::setShown(cell, "selectedImg", mine);
    GuildCell::setShown(cell, "selectedTxt", mine);
    if (mine) marked_ = row;
}

void UIGenggaiXiangkuang::choose(int row) {
    if (row < 0 || row >= kFrameCount) return;
    // The choice takes effect on the tap itself, so it stays even if the window closes without a
    // confirm.
    chosen_ = kFrames[row];
    // Every row redrawn: the old mark goes, the new one shows.
    if (unlockList) unlockList->refresh();
    marked_ = row;
}

void UIGenggaiXiangkuang::confirm() {
    if (callback_) callback_();
    hide();
}

void UIGenggaiXiangkuang::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "frameOkBtn")) return confirm();
    if (!unlockList) return;
    for (int row = 0; row < kFrameCount; ++row) {
        auto cell = unlockList->getCell(row);
        // Climbs from the tapped object through its parents, so a tap on the picture inside a cell
        // still finds the cell's row.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); cell && d;
             d = d->parent())
            if (d == cell.get()) return choose(row);
    }
}

}  // namespace me::view::panel::map
