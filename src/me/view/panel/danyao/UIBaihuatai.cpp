/*
 * Draws three platforms with their day counts and prices, and turns taps into callbacks for
 * whoever opened the panel. openPanel stores six prices in costIconArr_ and writes them on the
 * labels; tapWater later reads the same array, so the price it checks and reports is the one on
 * display. onTap finds the tapped child by name and hands it to tapWater, tapBox or tapHelp.
 * Nothing here changes the player's counts or gold, so fillPanel has to run again once they have
 * changed.
 */
#include "me/view/panel/danyao/UIBaihuatai.h"

#include "App.h"
#include "me/events/danyao/EventBaihuatai.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::danyao {

using me::model::vo::Player;
using platform::data::Value;
using platform::events::MouseEvent;

// The order of the rows is shared with other code: index p also picks the labels, the animation,
// the price slots p * 2 and p * 2 + 1, and the child names ending in p + 1. The last column is a
// pointer to member, which lets one expression read the right counter for each platform.
const std::array<UIBaihuatai::Platform, 3> UIBaihuatai::kPlatforms = {{
    {"银花台", "1", "s", "s1", "s10", &Player::yinhuataiCount},
    {"金花台", "2", "g", "g1", "g10", &Player::jinhuataiCount},
    {"玉花台", "3", "y", "j1", "j10", &Player::yuhuataiCount},
}};

namespace {

// Dereferences the user without a test, so a user must be loaded before the panel is filled or
// tapped.
Player& player() {
    return *me::model::proxy::UserProxy::getInstance().user();
}

std::int32_t capOf(std::size_t p) {
    return me::model::proxy::GameProxy::getInstance().params().getBaiHuaTai_MaxCount(
        UIBaihuatai::kPlatforms[p].capKey);
}

}  // namespace

std::shared_ptr<UIBaihuatai> UIBaihuatai::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBaihuatai>();
    return instance;
}

std::int32_t UIBaihuatai::priceOf(const std::string& key) {
    return me::model::proxy::GameProxy::getInstance().params().getBaiHuaTai_CostGoldArr(key);
}

// The day limit is tested before the gold, so a player short of both hears about the limit. With a
// cap of 20 and ten waterings, used 10 passes because 20 is not above 20, used 15 gives the "fewer
// than 10 left" text, and used 20 gives the "used up" text.
std::string UIBaihuatai::refusal(std::size_t p, std::int32_t times, std::int32_t used, std::int32_t cap,
                                 std::int32_t price, double gold) {
    const std::string name = kPlatforms[p].name;
    if (times == 1 && used + 1 > cap) return name + "今日浇灌次数已用完！";
    if (times == 10 && used + 10 > cap)
        return name + (used == cap ? "今日浇灌次数已用完！" : "今日浇灌次数不足10次！");
    // Gold equal to the price is enough.
    if (gold < price) return "没有足够的金币！";
    return "";
}

void UIBaihuatai::openPanel() {
    // Prices are stored in pairs, single then ten, and the label array below follows the same
    // order, so one index serves both.
    for (std::size_t p = 0; p < kPlatforms.size(); ++p) {
        costIconArr_[p * 2] = priceOf(kPlatforms[p].price1);
        costIconArr_[p * 2 + 1] = priceOf(kPlatforms[p].price10);
    }
    const std::shared_ptr<osvan::core::components::Label>* labels[] = {
        &needIconText1, &needTenText1, &needIconText2, &needTenText2, &needIconText3, &needTenText3};
    for (std::size_t i = 0; i < costIconArr_.size(); ++i)
        if (*labels[i]) (*labels[i])->setText(std::to_string(costIconArr_[i]));
    fillPanel();
    // A panel already on screen is only refreshed, not shown a second time.
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIBaihuatai::fillPanel() {
    auto& u = player();
    const std::shared_ptr<osvan::core::components::Label>* labels[] = {&infotext1, &infotext2, &infotext3};
    for (std::size_t p = 0; p < kPlatforms.size(); ++p)
        if (*labels[p])
            (*labels[p])
                ->setText("今日已浇灌次数:" + std::to_string(u.*kPlatforms[p].count) + "/" +
                          std::to_string(capOf(p)));
}

// The timer call in tapWater is given a member function without arguments, so the platform number
// is a template argument. Each platform then has its own function, which can be scheduled and
// cleared apart from the others.
template <std::size_t N>
void UIBaihuatai::hideWater() {
    const std::shared_ptr<osvan::core::components::SkelvanePlugin>* views[] = {&waterMc1, &waterMc2,
                                                                               &waterMc3};
    if (*views[N]) (*views[N])->setVisible(false);
}

void UIBaihuatai::tapWater(std::size_t p, std::int32_t times) {
    if (p >= kPlatforms.size()) return;
    auto& u = player();
    // For example, ten waterings on platform 1 read slot 1 * 2 + 1 = 3.
    const auto price = costIconArr_[p * 2 + (times == 10 ? 1 : 0)];
    if (const std::string why = refusal(p, times, u.*kPlatforms[p].count, capOf(p), price, u.gold());
        !why.empty()) {
        alert::useAlert::UIWarnMsgPopup::show(why);
        return;
    }
    const auto& scene = me::view::scene::SceneBase::getInstance();
    const auto build = scene && scene->lotuspondBuilding ? scene->lotuspondBuilding->itemBuild() : nullptr;
    // The callback needs the building's index, so without a building the tap ends here, before any
    // animation starts.
    if (!build) return;
    // The animation starts at the tap, whatever the server answers.
    const std::shared_ptr<osvan::core::components::SkelvanePlugin>* views[] = {&waterMc1, &waterMc2,
                                                                               &waterMc3};
    if (const auto& view = *views[p]) {
        view->setVisible(true);
        view->setIsAttemptGotoAndPlay("");
    }
    static constexpr void (UIBaihuatai::*kHide[])() = {&UIBaihuatai::hideWater<0>, &UIBaihuatai::hideWater<1>,
                                                       &UIBaihuatai::hideWater<2>};
    // Hides the animation again after kWaterMs, 1200 ms, through the function made for this
    // platform.
    App::timer().doOnce(kWaterMs, this, kHide[p]);
    // The receiver reads these by position: building index, platform id, times as text, price as a
    // number.
    runCallbackWith(me::events::danyao::EventBaihuatai::JiaoguanBtn_Click,
                    Value::array({build->index, kPlatforms[p].id, std::to_string(times), price}));
}

void UIBaihuatai::tapBox(std::int32_t number) {
    runCallbackWith(me::events::danyao::EventBaihuatai::Box_Click, Value::array({number}));
}

void UIBaihuatai::tapHelp() {
    using me::view::panel::novice::UITriggerGuide;
    // The guide is moved on before the rules window opens. Page 1 holds this panel's rules; the
    // furnace panel opens page 0.
    UITriggerGuide::continueAt(UITriggerGuide::LotuspondStep3);
    UIDanyaoguize::getInstance()->showTextInfo(1);
}

void UIBaihuatai::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBaihuatai::onTap);
}

void UIBaihuatai::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBaihuatai::onTap);
    // Each hide is run at once as well as taken off the timer. With the timer cleared alone, an
    // animation cut short by closing would still be visible at the next opening.
    for (auto fn : {&UIBaihuatai::hideWater<0>, &UIBaihuatai::hideWater<1>, &UIBaihuatai::hideWater<2>}) {
        App::timer().clearTimer(this, fn);
        (this->*fn)();
    }
}

// Climbs from the tapped object towards the panel, so a tap on a picture or label inside a button
// counts for that button. The first known name ends the search; a target that is no display object
// does nothing.
void UIBaihuatai::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        for (std::size_t p = 0; p < kPlatforms.size(); ++p) {
            // Child names count from 1 and the table from 0: "box2" is found at p = 1 and reported
            // as 2.
            const std::string k = std::to_string(p + 1);
            if (n == "jiaoguanBtn" + k) return tapWater(p, 1);
            if (n == "jiaoguanTenBtn" + k) return tapWater(p, 10);
            if (n == "box" + k) return tapBox(static_cast<std::int32_t>(p + 1));
        }
        if (n == "helpBtn") return tapHelp();
        if (n == "closeBtn")
            return runCallbackWith(me::events::danyao::EventBaihuatai::Close_btn, Value::array());
    }
}

}  // namespace me::view::panel::danyao
