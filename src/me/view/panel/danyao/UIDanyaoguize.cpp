/*
 * Shows one of several rule texts in a single reused popup. showTextInfo asks textOf for the text
 * and its height, fills the label, refreshes the scroll box and shows the panel. Most texts are
 * constants here; the team sizes and the inheritance rules are read from the game parameters at
 * each call. Taps run from onTap to tapOn, which decides whether to stay, to move the guide on, or
 * just to close.
 */
#include "me/view/panel/danyao/UIDanyaoguize.h"

#include <algorithm>
#include <vector>

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::danyao {

using me::model::vo::ConfigText;
using me::view::panel::novice::UITriggerGuide;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// The constant texts get a fixed label height in textOf, so adding or removing lines here means
// adjusting that number too.
constexpr const char* kFurnace =
    "1.丹炉是炼制丹药的地方，炼丹所需的材料可在百花池浇灌获得。\n"
    "2.集齐材料后即可在丹炉中炼制，有一定几率获得丹药。\n"
    "3.炼丹师是灵珀争锋2中炼制丹药的职业，每次炼丹都能获得炼丹师经验。\n"
    "4.炼丹师等级越高，解锁的丹方越多、品质越高，炼丹成功率也越高。\n"
    "5.在丹炉界面选择已解锁的丹方，集齐所需的基础材料即可炼丹，有一定几率获得丹药。\n"
    "6.丹炉有耐久度，每次炼丹消耗一定耐久，耐久为0时需修理后才能继续炼丹，修理需要花费一定费用。\n"
    "7.丹炉的耐久上限随丹炉等级提升。\n"
    "8.丹药师等级和金币满足条件时，点击丹炉升级界面的【升级】按钮即可升级丹炉。";
constexpr const char* kFlowers =
    "1.百花池产出炼制丹药所需的材料。\n"
    "2.百花池分为三个等级：银花台、金花台和玉花台，点击花台可查看可能获得的材料。\n"
    "3.花台等级越高，获得高品质材料的几率越大。\n"
    "4.每个花台可以浇灌1次或10次，获得相应数量的材料。";
constexpr const char* kCultivation =
    "1.战力=（攻击+防御+血量+加成）/10\n"
    "2.修炼共有10个阶段：练气期、筑基期、结丹期、元婴期、化神期、练虚期、合体期、大乘期、渡劫期和真仙期。\n"
    "3.每个阶段有9个注灵点，点击小球依次解锁。\n"
    "4.神兽只能注入与自身属性相对应的元素元气。\n"
    "5.元气注满后，消耗对应的突破丹即可突破。\n"
    "6.9个注灵点全部点亮后，消耗对应的飞升丹即可飞升到下一阶段。\n"
    "7.每次突破和飞升都会为攻击、防御或血量增加一定百分比。";
// Adjacent literals join into one string, so the lone "3." and the sentence after it form a single
// line.
constexpr const char* kBlood =
    "1.灵兽及其以上品质的神兽兽蛋可以进行萃取操作，获得对应神兽品质的神血\n"
    "2.神兽兽蛋与神血之间的转化比例为1:1，即1个神兽兽蛋萃取可获得1滴对应品质神兽神血\n"
    "3."
    "神兽萃取除消耗神兽兽蛋外，还需要消耗一定数量的金币或钻石，消耗金币或钻石数量随神兽品质的提升而成比例增加"
    "\n"
    "4.玩家可点击【神血仓库】，查看神兽萃取获得的神血信息。";
constexpr const char* kAwake =
    "1、觉醒塔每级解锁一定种类的神兽，已解锁的神兽可以进行觉醒。\n"
    "2、神兽觉醒后会强化属性，并将原有技能替换为更加厉害的觉醒技能，玩家点击技能图标可查看技能介绍。\n"
    "3、只有等级达到25级的神兽才可以觉醒。\n"
    "4、觉醒方式：神兽觉醒需要消耗兽蛋和钻石，当玩家满足觉醒条件时，点击界面内“觉醒”按钮即可。";
constexpr std::size_t kTeamLines = 6;

}  // namespace

std::shared_ptr<UIDanyaoguize> UIDanyaoguize::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIDanyaoguize>();
        p->setName("danyaoguize");
        return p;
    }();
    return instance;
}

// With {"5":1,"10":2,"20":3} the lines say: before level 6 one pet, before level 11 two, from
// level 11 to the top three. A single key gives one line starting at level 1.
std::string UIDanyaoguize::teamSizeText(const std::string& fightMaxTeamNum) {
    const Value sizes = ConfigText::object(fightMaxTeamNum, "Fight_MaxTeamNum");
    std::vector<std::int32_t> keys;
    // Anything but an object leaves the keys empty, and the result is an empty string.
    if (sizes.isObject())
        for (const auto& k : sizes.asObject().keys())
            keys.push_back(ConfigText::toInt(k));
    // Sorted as numbers, since as text "10" would come before "5".
    std::sort(keys.begin(), keys.end());
    // Keeps the six lowest keys; the sixth then becomes the closing "到满级" line.
    if (keys.size() > kTeamLines) keys.resize(kTeamLines);
    const auto size = [&](std::int32_t k) {
        // The number is turned back into text for the lookup, so keys have to be written as plain
        // decimals.
        return std::to_string(ConfigText::intOf(sizes, std::to_string(k)));
    };
    std::string out;
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const std::string number = std::to_string(n + 1) + ". ";
        if (n + 1 < keys.size()) {
            out += number + "玩家等级" + std::to_string(keys[n] + 1) + "级之前可出战" + size(keys[n]) +
                   "只神兽。\n";
        } else {
            // The last line runs from the level after the key before it to the top level.
            const std::int32_t from = n == 0 ? 1 : keys[n - 1] + 1;
            out +=
                number + "玩家等级" + std::to_string(from) + "级到满级可出战" + size(keys[n]) + "只神兽。\n";
        }
    }
    return out;
}

UIDanyaoguize::Text UIDanyaoguize::textOf(std::int32_t type) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    switch (type) {
        case 0:
            return {kFurnace, 516};
        case 1:
            return {kFlowers, 256};
        case 3:
            return {teamSizeText(params.Fight_MaxTeamNum), 180};
        case 4:
            return {kBlood, 256};
        case 5:
            return {kAwake, 200};
        case 6:
            // Height 0 goes with the html flag: showTextInfo measures this text instead of using a
            // fixed height.
            return {params.InheritedRule, 0, true};
        default:
            return {kCultivation, 300};
    }
}

void UIDanyaoguize::showTextInfo(std::int32_t type) {
    // The popup is a single instance, so without this a new text would open at the scroll position
    // of the last one.
    if (playerInfoBox) playerInfoBox->scrollTo(0, 0);
    const Text t = textOf(type);
    if (infoText) {
        // The label is shared by all types; the mode is reset so that a plain text after the
        // inheritance rules isn't read as HTML.
        infoText->setIsHtml(false);
        if (t.html) {
            infoText->setIsHtml(true);
            infoText->setText(t.text);
            // Measured only once the text is in place, plus a margin of 8: a text 300 high gives a
            // label of 308.
            infoText->setHeight(infoText->textField()->textHeight() + 8);
        } else {
            infoText->setText(t.text);
            infoText->setHeight(t.height);
        }
    }
    // Comes after the label has its new height, so that the scroll box works from the final size.
    if (playerInfoBox) playerInfoBox->refresh();
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIDanyaoguize::tapOn(const std::string& name) {
    if (name == "playerInfoBox") return;
    // Elsewhere in the guide, or with no guide running, the arrow closes the popup like any other
    // spot. The guide moves on before the popup hides.
    if (name == "arrow" && UITriggerGuide::isOpenNovice &&
        (UITriggerGuide::num == UITriggerGuide::LotuspondStep4 ||
         UITriggerGuide::num == UITriggerGuide::AwakeStepEnd ||
         UITriggerGuide::num == UITriggerGuide::BloodSacrificeStep4))
        UITriggerGuide::continuePlay();
    hide();
}

void UIDanyaoguize::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanyaoguize::onTap);
}

void UIDanyaoguize::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanyaoguize::onTap);
}

void UIDanyaoguize::onTap(MouseEvent& e) {
    // Only the panel itself is inside: a tap on the text counts as outside.
    const auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // A target that isn't a display object gives an empty name, which closes the popup.
    tapOn(target ? target->name() : std::string());
}

}  // namespace me::view::panel::danyao
