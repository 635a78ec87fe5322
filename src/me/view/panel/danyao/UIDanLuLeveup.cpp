/*
 * Compares a new furnace level with the one before it and reports Close at any tap. setInitData
 * does the work: it finds both buildings, fills the labels and shows the popup, and gives up
 * before touching a label if either building is missing. Callers learn from its result whether the
 * popup was filled.
 */
#include "me/view/panel/danyao/UIDanLuLeveup.h"

#include "me/events/danyao/EventDanluLeveup.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::danyao {

using platform::events::MouseEvent;

std::shared_ptr<UIDanLuLeveup> UIDanLuLeveup::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIDanLuLeveup>();
    return instance;
}

std::string UIDanLuLeveup::bonusText(double bonus) {
    return platform::data::formatNumber(bonus) + "%";
}

bool UIDanLuLeveup::setInitData(const std::shared_ptr<me::model::vo::map::ItemBuild>& next) {
    if (!next) return false;
    const std::int32_t id = me::model::vo::ConfigText::toInt(next->id);
    // Levels are neighbours by numeric id, so a next id of "12" looks up "11". The first level of
    // a series relies on no building having the id just below it.
    const auto before = me::model::proxy::BuildProxy::getInstance().getItemBuildById(std::to_string(id - 1));
    if (!before) return false;
    // The first half of each pair is a reference to the panel's own label pointer, so the table
    // must not outlive this call.
    const std::pair<const std::shared_ptr<osvan::core::components::Label>&, std::string> texts[] = {
        {TitleNameText, next->name},
        {curLianzhiText, bonusText(before->bonus())},
        {NextLianzhiText, bonusText(next->bonus())},
        {curNajiuText, std::to_string(before->durability())},
        {NextNajiuText, std::to_string(next->durability())},
    };
    // Labels the layout does not have are passed over.
    for (const auto& [label, text] : texts)
        if (label) label->setText(text);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    return true;
}

void UIDanLuLeveup::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanLuLeveup::onTap);
}

void UIDanLuLeveup::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanLuLeveup::onTap);
}

void UIDanLuLeveup::onTap(MouseEvent&) {
    runCallbackWith(me::events::danyao::EventDanluLeveup::Close, platform::data::Value::array());
}

}  // namespace me::view::panel::danyao
