/*
 * Shows the breeder levels as a list with one row each. initialize installs the row renderer, and
 * show sets a callback that fills the list with plain level numbers. Each number then reaches
 * renderLevel, which looks up the level's data itself, so the rows carry nothing that could go
 * stale.
 */
#include "me/view/panel/map/UIPeiyuLevelAlert.h"

#include <string>
#include <vector>

#include "URI.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {
// A cell without a label of that name is passed over.
void setLabel(Box& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}

// One row: the level's texts and icon, or an empty row for a level the table lacks.
void renderLevel(Box& cell, int level) {
    const auto info = me::model::proxy::DanMedicineProxy::getInstance().getPeiyuInfoByLeve(level);
    setLabel(cell, "levelTxt", info ? "LV." + std::to_string(level) : "");
    setLabel(cell, "infoTxt", info ? "培育成功率+" + UIBreedshiLeveup::bonusText(level) : "");
    setLabel(cell, "numTxt", info ? info->exp : "");
    // The mark is set on every draw, visible or not, so it leaves a row that is no longer the
    // player's level.
    if (auto now = cell.getChildByName("nowTxt"))
        now->setVisible(info &&
                        level == me::model::proxy::UserProxy::getInstance().user()->nurturingDivisionLevel);
    auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("showBox"));
    if (!box) return;
    // Emptied before the checks below, so redrawing a cell neither stacks a second icon nor keeps
    // the icon of another level.
    box->removeAllChild();
    if (!info || info->ImgPath.empty()) return;
    // The subtype may come with or without its dot: "png" and ".png" both give ".png", and an
    // empty one adds nothing. The test for empty stands first because the next one reads the first
    // character.
    const std::string ext =
        info->subtype.empty() || info->subtype[0] == '.' ? info->subtype : "." + info->subtype;
    auto icon = osvan::core::components::Component::create<Image>(URI::peiyuIcon() + info->ImgPath + ext);
    icon->setName("peiyuIcon");
    icon->setCenterX(0);
    icon->setCenterY(0);
    box->addChild(icon);
}
}  // namespace

std::shared_ptr<UIPeiyuLevelAlert> UIPeiyuLevelAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPeiyuLevelAlert>();
    return instance;
}

void UIPeiyuLevelAlert::initialize() {
    UICloseTip::initialize();
    if (!levelList) return;
    levelList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || !levelList || index < 0 || static_cast<std::size_t>(index) >= levelList->array().size())
            return;
        // The level is the value in the row, not its index: row 0 holds level 1.
        renderLevel(*cell, static_cast<int>(levelList->array()[static_cast<std::size_t>(index)].toInt()));
    });
}

std::shared_ptr<UIPeiyuLevelAlert> UIPeiyuLevelAlert::show() {
    auto p = getInstance();
    // The callback is stored in the panel itself, so a shared pointer captured in it would keep
    // the panel alive for ever.
    std::weak_ptr<UIPeiyuLevelAlert> weak = p;
    p->showCallback = [weak] {
        auto self = weak.lock();
        if (!self || !self->levelList) return;
        platform::data::ValueArray levels;
        for (int level = 1; level <= kLevels; ++level)
            levels.emplace_back(level);
        self->levelList->setArray(levels);
    };
    // The static show of this class hides the inherited one, so the base class is named.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), false);
    return p;
}

}  // namespace me::view::panel::map
