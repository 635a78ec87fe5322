/*
 * Fills one shared popup with a breeding result or a fruit harvest and carries it through to its
 * close. GetShow stores the start level, the fruit count and the callback that the later steps
 * rely on. A tap and the auto-close timer both end in complete, which runs the callback and then
 * hides the popup. hide in turn decides what else happens: closing the new-egg popup along with
 * this one, or opening the level-up steps.
 */
#include "me/view/panel/map/UIBreedGet.h"

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"
#include "me/view/panel/danyao/ResultBoxes.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::map {

using me::view::panel::danyao::ResultBoxes;

using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::events::MouseEvent;

std::shared_ptr<UIBreedGet> UIBreedGet::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBreedGet>();
    return instance;
}

void UIBreedGet::GetShow(std::int32_t startLevel, const std::string& message,
                         const std::shared_ptr<me::model::vo::PetVo>& pet, std::int32_t exp,
                         std::int32_t count, bool autoClose, std::function<void()> callback,
                         std::int32_t fruit) {
    for (const auto& fx : {winEffect1, loseEffect1})
        if (fx) fx->setVisible(false);
    _numXianlingguo = fruit;
    if (getBox) getBox->setVisible(fruit == 0);
    if (xianlingguo) xianlingguo->setVisible(fruit != 0);
    if (fruit != 0 && numText) numText->setText("仙灵果" + std::to_string(fruit) + "个");
    _starLeve = startLevel;
    // A callback still waiting from an earlier result is dropped here without being run.
    _callBack = std::move(callback);
    colsetypa = autoClose;
    for (const auto& fx : {winEffect, loseEffect})
        if (fx) fx->setVisible(false);
    if (wingText) {
        wingText->setIsHtml(true);
        wingText->setText(message);
    }
    // The popup is shared, so a timer left from the previous result would close this one early; it
    // is cleared even when the new result has no auto-close.
    App::timer().clearTimer(this, &UIBreedGet::complete);
    if (colsetypa) App::timer().doOnce(_delay, this, &UIBreedGet::complete);

    if (pet) {
        const auto chars = fw::utils::Sutil::splitCharacters(pet->name);
        std::string text = pet->name;
        int size = 14;
        if (chars.size() > 6) {
            text.clear();
            // A name of more than six characters is broken before its fifth: eight characters with
            // a count of 2 become four, a line break, the other four and "*2", in the smaller
            // size.
            for (std::size_t i = 0; i < chars.size(); ++i)
                text += (i == 4 ? "\n" : "") + chars[i];
            text += "*" + std::to_string(count);
            size = 13;
        }
        ResultBoxes::fill(getBox1, pet->eggPicUrl(), text, size, 70);
    } else if (getBox1) {
        getBox1->setVisible(false);
    }
    if (exp != 0)
        ResultBoxes::fill(getBox2, URI::gameitemUrl() + "80034_bag_4.png",
                          "培育师经验\n*" + std::to_string(exp), 13, 60);
    else if (getBox2)
        getBox2->setVisible(false);
    ResultBoxes::place(*this);
    const auto& fx = pet ? winEffect : loseEffect;
    if (fx) {
        fx->setVisible(true);
        fx->setIsAttemptGotoAndPlay("");
    }
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIBreedGet::complete() {
    App::timer().clearTimer(this, &UIBreedGet::complete);
    if (!isShown()) return;
    // Taken first: a callback that shows the next result sets its own.
    auto callback = std::move(_callBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly and cannot
    // run a second time.
    _callBack = nullptr;
    if (callback) callback();
    // The callback may have closed the popup already.
    if (isShown()) hide();
}

void UIBreedGet::closeWithTutorial() {
    if (isShown())
        complete();
    else
        App::timer().doFrameOnce(1, this, &UIBreedGet::completeShown);
}

// Tests again because the popup may still not be on screen one frame later.
void UIBreedGet::completeShown() {
    if (isShown()) complete();
}

void UIBreedGet::hide() {
    App::timer().clearTimer(this, &UIBreedGet::complete);
    if (closingPair_) return;  // the new-egg popup closing with this one; the outer hide goes on
    // A fruit harvest, or a popup that is not on screen, skips both the egg popup and the level
    // check.
    if (_numXianlingguo == 0 && isShown()) {
        // At the tutorial's first bred egg the two popups close together; the new-egg popup's own
        // close runs its callback, so the tutorial moves on whichever of the two was tapped.
        using me::view::panel::novice::UINovice;
        const auto egg = alert::useAlert::UIGainNewPetEggAlert::getInstance();
        if (UINovice::num == UINovice::getNewEgg1 && egg->isShown()) {
            // Set around the call because closing the egg popup runs its callback, which may come
            // back into hide; the flag turns that inner call away, so the dialog is closed once.
            closingPair_ = true;
            egg->tapElsewhere();
            closingPair_ = false;
        }
        const std::int32_t now = me::model::proxy::UserProxy::getInstance().user()->nurturingDivisionLevel;
        // With a start level of 3 and a current level of 4, this popup closes first and the
        // level-up steps then open from 3.
        if (_starLeve != now) {
            MyDialog::hide();
            UIBreedshiLeveup::getInstance()->ShowPanl(_starLeve);
            return;
        }
    }
    MyDialog::hide();
}

void UIBreedGet::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBreedGet::onTap);
}

void UIBreedGet::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBreedGet::onTap);
}

void UIBreedGet::onTap(MouseEvent&) {
    complete();
}

}  // namespace me::view::panel::map
