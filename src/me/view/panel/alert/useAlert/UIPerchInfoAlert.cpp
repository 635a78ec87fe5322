/*
 * Turns a building record into the texts of one shared habitat tip. show() works out the texts
 * first, stores a callback that writes them into the labels and then opens the dialog; UICloseTip
 * handles closing.
 */
#include "me/view/panel/alert/useAlert/UIPerchInfoAlert.h"

#include <cmath>
#include <string>

#include "fw/utils/Sutil.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::alert::useAlert {

std::shared_ptr<UIPerchInfoAlert> UIPerchInfoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPerchInfoAlert>();
    return instance;
}

std::shared_ptr<UIPerchInfoAlert> UIPerchInfoAlert::show(const me::model::vo::map::ItemBuild& record,
                                                         bool modal,
                                                         platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // All values are read from the record here and captured as strings, so the callback never
    // touches the record, which may be gone by then. The gold is rounded down before formatting:
    // 1500.9 is passed on as 1500.
    const std::string name = record.name, help = record.help;
    const std::string gold = fw::utils::Sutil::getHabitatTipChineseNum(std::floor(record.getMaxGold()));
    const std::string pets = std::to_string(record.buildSpace());
    std::weak_ptr<UIPerchInfoAlert> weak = p;
    p->showCallback = [weak, name, help, gold, pets] {
        // Each label is checked on its own, so a layout that lacks one still gets the other texts.
        auto self = weak.lock();
        if (!self) return;
        if (self->txName) self->txName->setText(name);
        if (self->txGoldCapacity) self->txGoldCapacity->setText(gold);
        if (self->txDesc) self->txDesc->setText(help);
        if (self->txDragonCapacity) self->txDragonCapacity->setText(pets);
    };
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal, 0.5);
    return p;
}

}  // namespace me::view::panel::alert::useAlert
