/*
 * Shows the species named in the global parameter Luck_Box, each with its name and egg picture.
 * show splits the text into ids_ and gives the list as many placeholders; the renderer then finds
 * each species by its index in ids_. The ids must therefore be complete before the list is set.
 */
#include "me/view/panel/map/UIPeiyuSuijiAlert.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

std::shared_ptr<UIPeiyuSuijiAlert> UIPeiyuSuijiAlert::getInstance() {
    static const auto instance = Component::create<UIPeiyuSuijiAlert>();
    return instance;
}

void UIPeiyuSuijiAlert::initialize() {
    UICloseTip::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // The list holds only placeholders, so the index is checked against ids_, where the
        // content is.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= ids_.size()) return;
        const auto pet =
            me::model::proxy::BuildProxy::getInstance().getDragonById(ids_[static_cast<std::size_t>(index)]);
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("nameTxt")))
            l->setText(pet ? pet->name : std::string());
        auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("showBox"));
        if (!box) return;
        // Emptied before the species check, so a redrawn cell keeps no earlier egg, even for an id
        // the catalog lacks.
        box->removeAllChild();
        if (!pet) return;
        auto egg = Component::create<Image>(pet->eggPicUrl());
        egg->setWidth(80);
        egg->setHeight(80);
        egg->setCenterX(0);
        egg->setCenterY(0);
        box->addChild(egg);
    });
}

std::shared_ptr<UIPeiyuSuijiAlert> UIPeiyuSuijiAlert::show() {
    auto p = getInstance();
    // The panel is shared between shows, so the ids of the last one are dropped first.
    p->ids_.clear();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const std::string list = params ? params->Luck_Box : std::string();
    std::size_t from = 0;
    // Splits at commas: "12,34" gives "12" from position 0, then "34" from position 3, where no
    // further comma ends the loop. A comma at the end adds one empty id. An empty text skips the
    // loop and leaves the list empty.
    while (!list.empty()) {
        const auto cut = list.find(',', from);
        p->ids_.push_back(list.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    // Only the length matters here; the zeros are never read by the renderer.
    if (p->petList) p->petList->setArray(platform::data::ValueArray(p->ids_.size(), Value(0)));
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

}  // namespace me::view::panel::map
