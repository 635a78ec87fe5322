/*
 * Lists the past winners from a server reply. show empties the rows, opens the dialog and then
 * asks PlantRankRewardProxy; fillPanel stores the answer in rows_ and showRows hands the list one
 * index per row. The render handler reads the names back from rows_, so rows_ must be replaced
 * before showRows is called.
 */
#include "me/view/panel/plantRank/UIZhongzhiLijieAlert.h"

#include <string>
#include <vector>

#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::plantRank {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIZhongzhiLijieAlert> UIZhongzhiLijieAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIZhongzhiLijieAlert>();
    return instance;
}

void UIZhongzhiLijieAlert::initialize() {
    zhongzhilijieUI::initialize();
    if (!rankList) return;
    rankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell) return;
        // Guards both labels: a cell outside the rows is blanked, so no earlier name stays in it.
        const bool in = index >= 0 && static_cast<std::size_t>(index) < rows_.size();
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("nametxt")))
            l->setText(in ? rows_[static_cast<std::size_t>(index)]["name"].toString() : "");
        // The term comes from the position, not from the reply: index 0 reads "第1届种植王". The
        // reply's order therefore decides the numbering.
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("stage")))
            l->setText(in ? "第" + std::to_string(index + 1) + "届种植王" : "");
    });
}

std::shared_ptr<UIZhongzhiLijieAlert> UIZhongzhiLijieAlert::show() {
    auto p = getInstance();
    p->rows_ = Value::array();
    p->showRows();
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    // The callback holds the alert weakly, so a waiting request doesn't keep it alive, and a reply
    // that comes after its end is dropped.
    const std::weak_ptr<UIZhongzhiLijieAlert> weak = p;
    me::model::proxy::PlantRankRewardProxy::getInstance().lijieRankArr([weak](const Value& reply) {
        if (auto self = weak.lock()) self->fillPanel(reply);
    });
    return p;
}

void UIZhongzhiLijieAlert::fillPanel(const Value& reply) {
    // Anything but an array is shown as an empty list.
    rows_ = reply.isArray() ? reply : Value::array();
    showRows();
}

// Builds the items anew from the size of rows_, so it serves both the emptying and the reply.
void UIZhongzhiLijieAlert::showRows() {
    if (!rankList) return;
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        items.emplace_back(static_cast<double>(i));
    rankList->setArray(items);
    rankList->refresh();
}

void UIZhongzhiLijieAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZhongzhiLijieAlert::onTap);
}

void UIZhongzhiLijieAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIZhongzhiLijieAlert::onTap);
}

void UIZhongzhiLijieAlert::onTap(MouseEvent& e) {
    PopupTap::closeOn(*this, e);
}

}  // namespace me::view::panel::plantRank
