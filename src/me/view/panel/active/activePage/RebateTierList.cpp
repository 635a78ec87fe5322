/*
 * The list holds row numbers, while the tiers, the total and the claimed callback here decide what
 * each cell shows. The owner attaches the list, fills it and listens; a click passes from the
 * list's mouse handler to tap, which tests the tier again before reporting it. Claimed state is
 * asked for at each drawing and tap, not stored.
 */
#include "me/view/panel/active/activePage/RebateTierList.h"

#include "fw/utils/Sutil.h"
#include "me/controller/command/active/CmdPanelActive.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/panel/active/activePage/CellChild.h"
#include "me/view/panel/active/activePage/RewardPicture.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active::activePage {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::components::NumberClip;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

void RebateTierList::attach(osvan::core::components::List* list, Claimed claimed) {
    list_ = list;
    claimed_ = std::move(claimed);
    if (!list_) return;
    // The handler keeps a plain this pointer, so this object has to live as long as the list may
    // draw cells.
    list_->renderHandler = Handler::make([this](const HandlerArgs& a) {
        if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0)) render(*cell, Handler::arg<int>(a, 1));
    });
}

void RebateTierList::fill(std::vector<Tier> tiers, std::int32_t total) {
    // Tiers and total are replaced before the list is touched, because setting the array may draw
    // cells, and render reads both.
    tiers_ = std::move(tiers);
    total_ = total;
    if (!list_) return;
    list_->setArray({});
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < tiers_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    // The start goes back to 0 while the list is empty, so the new rows are shown from the first
    // one even if the old ones were scrolled.
    list_->setStartIndex(0);
    list_->setArray(rows);
}

void RebateTierList::render(Box& cell, int index) {
    auto button = child<osvan::core::components::ButtonBox>(cell, "canGetBtn");
    auto mark = child<platform::display::DisplayObject>(cell, "yilingquImg");
    auto text = child<Label>(cell, "contentText");
    // Button, mark and text are reset first, so a reused cell keeps none of them from its former
    // tier, and a cell without a tier ends with them hidden or blank.
    if (button) button->setVisible(false);
    if (mark) mark->setVisible(false);
    if (text) text->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= tiers_.size()) return;
    const auto& tier = *tiers_[static_cast<std::size_t>(index)];
    if (auto box = child<Box>(cell, "rmbBox"))
        if (auto level = child<NumberClip>(*box, "levelText")) level->setLabels(std::to_string(tier.cost));
    // With a total of 500, a tier of 500 is reached and one of 600 is not. Claimed tiers are
    // looked up by their id as text.
    const bool reached = tier.cost <= total_;
    const bool claimed = me::controller::command::active::CmdPanelActive::holds(
        claimed_ ? claimed_() : platform::data::Value(), std::to_string(tier.id));
    // The mark needs both conditions; an unreached tier shows the disabled button whatever the
    // claimed list says.
    if (reached && claimed) {
        if (mark) mark->setVisible(true);
    } else if (button) {
        button->setVisible(true);
        button->setDisabled(!reached);
    }
    const auto contents = tierContents(tier);
    // Gift boxes are numbered from 1 and contents from 0: three contents fill giftBox1 to giftBox3
    // and hide the other two. Contents past the fifth have no box but still appear in the text.
    for (int k = 1; k <= 5; ++k) {
        auto gift = child<Box>(cell, "giftBox" + std::to_string(k));
        if (!gift) continue;
        const bool has = static_cast<std::size_t>(k) <= contents.size();
        gift->setVisible(has);
        if (!has) continue;
        const auto& c = *contents[static_cast<std::size_t>(k - 1)];
        if (auto thumb = child<Box>(*gift, "thumb")) putPicture(*thumb, rewardPictureOf(c), 55);
        if (auto num = child<NumberClip>(*gift, "numTxT")) num->setLabels(std::to_string(c.count));
    }
    if (text) text->setText(rewardText(contents));
}

void RebateTierList::listen(Report report) {
    report_ = std::move(report);
    if (!list_) return;
    list_->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (!e || e->type() != MouseEvent::CLICK) return;
        bool onButton = false;
        // The climb from the target finds the button also when one of its children was hit. A
        // button hidden behind the claimed mark doesn't count; a greyed one does, and is turned
        // away in tap.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
            if (d->name() == "canGetBtn") onButton = d->visible();
        if (onButton) tap(Handler::arg<int>(a, 1));
    });
}

void RebateTierList::tap(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tiers_.size()) return;
    const auto& tier = tiers_[static_cast<std::size_t>(index)];
    // The rules of render are repeated here because tap is public and can be called without a
    // click, and the claimed list may have changed since the cell was drawn.
    if (tier->cost > total_) return;
    if (me::controller::command::active::CmdPanelActive::holds(
            claimed_ ? claimed_() : platform::data::Value(), std::to_string(tier->id)))
        return;
    if (report_) report_(tier);
}

void RebateTierList::unlisten() {
    // Both ends are cut: clicks no longer arrive, and a direct tap finds no report to call. The
    // render handler stays, so the list can still draw.
    report_ = nullptr;
    if (list_) list_->mouseHandler = nullptr;
}

}  // namespace me::view::panel::active::activePage
