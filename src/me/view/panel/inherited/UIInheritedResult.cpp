/*
 * Plays the two result screens after an exchange, one pass of startScreen() for each pet. A pass
 * shows the figure of second_ and starts two timers: fadeStep() brings in the tap hint and then
 * turns the click listener on, while loopTick() later changes the figure's pose. tap() either
 * swaps the two pets and runs the second pass or hides the window. show() sets both pets and
 * zeroes screen_ before the first pass; beforeHide() stops the timers, the listener and the
 * figure, as the single instance is reused.
 */
#include "me/view/panel/inherited/UIInheritedResult.h"

#include <algorithm>
#include <utility>

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/inherited/UIInheritedPanel.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::inherited {

using me::module::map::pet::DragonMove;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::events::MouseEvent;

namespace {
void setText(const std::shared_ptr<osvan::core::components::Box>& box, const char* name,
             const std::string& text) {
    if (!box) return;
    if (auto l = std::dynamic_pointer_cast<Label>(box->getChildByName(name))) l->setText(text);
}

// Clamping keeps the index within the three pictures of PkImageUrls, whatever number is passed.
void setMark(const std::shared_ptr<osvan::core::components::Box>& box, const char* name, int index) {
    if (!box) return;
    if (auto i = std::dynamic_pointer_cast<Image>(box->getChildByName(name)))
        i->setSkin(UIInheritedPanel::PkImageUrls[static_cast<std::size_t>(std::clamp(index, 0, 2))]);
}
}  // namespace

std::shared_ptr<UIInheritedResult> UIInheritedResult::getInstance() {
    static const auto instance = Component::create<UIInheritedResult>();
    return instance;
}

UIInheritedResult::~UIInheritedResult() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIInheritedResult> UIInheritedResult::show(const Pet& first, const Pet& second,
                                                           double modalAlpha) {
    auto p = getInstance();
    p->first_ = first;
    p->second_ = second;
    // startScreen() increments this, so the first pass runs as screen 1 and the one after the swap
    // as screen 2, where tap() closes.
    p->screen_ = 0;
    p->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true, modalAlpha);
    p->startScreen();
    return p;
}

void UIInheritedResult::startScreen() {
    // Taps are turned off until this screen's own hint has faded in; otherwise a quick second tap
    // would skip screen 2.
    listen(false);
    ++screen_;
    if (clickText) clickText->setAlpha(0);
    App::timer().doLoop(kFadeStepMs, this, &UIInheritedResult::fadeStep);
    clearFigure();
    if (second_ && mcDragonContainer) {
        figure_ = std::make_shared<DragonMove>(second_->nowSwfUrl(), second_->nowSwfClassStr(),
                                               DragonMove::STATE_STAND);
        figure_->start();
        mcDragonContainer->addChild(figure_);
        figure_->fitToFrame(mcDragonContainer.get());
    }
    // Counted afresh for each screen, so the second figure also stands for its full wait.
    ticks_ = 0;
    App::timer().doLoop(kLoopMs, this, &UIInheritedResult::loopTick);
    showInfoOf();
    if (effectClip) {
        effectClip->setVisible(true);
        effectClip->setIsAttemptContinuePlay(true);
    }
}

// Each tick adds 40 / 1200, one thirtieth, so the hint takes about 30 ticks to become opaque. The
// timer then stops itself and taps are accepted.
void UIInheritedResult::fadeStep() {
    if (!clickText) return;
    const double alpha = std::min(1.0, clickText->alpha() + kFadeStepMs / kFadeMs);
    clickText->setAlpha(alpha);
    if (alpha >= 1.0) {
        App::timer().clearTimer(this, &UIInheritedResult::fadeStep);
        listen(true);
    }
}

// Five ticks of 1000 ms leave the figure standing for about five seconds; the timer then ends, so
// the special state is set once per screen.
void UIInheritedResult::loopTick() {
    if (++ticks_ < kLoopTicks) return;
    App::timer().clearTimer(this, &UIInheritedResult::loopTick);
    if (figure_) figure_->setState(DragonMove::STATE_special);
}

// Both records are read after the exchange, so first_ holds what the displayed pet had before and
// second_ what it has now. The marks compare old with new: level 30 to 40 gives index 1.
void UIInheritedResult::showInfoOf() {
    if (!first_ || !second_) return;
    const auto& a = *first_;
    const auto& b = *second_;
    setText(showInfo, "startLv", std::to_string(a.petLvl()));
    setText(showInfo, "endLv", std::to_string(b.petLvl()));
    setMark(showInfo, "lvArrow", UIInheritedPanel::compareIndex(a.petLvl(), b.petLvl()));
    setText(showInfo, "startStar", std::to_string(a.currStar));
    setText(showInfo, "endStar", std::to_string(b.currStar));
    setMark(showInfo, "starArrow", UIInheritedPanel::compareIndex(a.currStar, b.currStar));
    setText(showInfo, "startPractice", a.getPracticeStr());
    setText(showInfo, "endPractice", b.getPracticeStr());
    setMark(showInfo, "practiceArrow", UIInheritedPanel::comparePractice(a, b));
}

void UIInheritedResult::tap() {
    if (!listening_) return;
    if (screen_ >= 2) {
        hide();
        return;
    }
    // The pose timer may still be running if the tap comes before its fifth tick. The fade timer
    // needs no stop here, as listening starts only after it has ended.
    App::timer().clearTimer(this, &UIInheritedResult::loopTick);
    clearFigure();
    // After the swap the other pet's figure is shown, and the start and end values trade places
    // with it.
    std::swap(first_, second_);
    startScreen();
}

void UIInheritedResult::onTap(MouseEvent&) {
    tap();
}

// The early return keeps listening_ in step with the registration, so repeated calls neither add
// the handler twice nor remove it when absent.
void UIInheritedResult::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        addEventListener(MouseEvent::CLICK, this, &UIInheritedResult::onTap);
    else
        removeEventListener(MouseEvent::CLICK, this, &UIInheritedResult::onTap);
}

// The figure is disposed before its pointer is dropped, and the container is emptied too, so the
// next figure starts alone. Calling this with no figure is allowed.
void UIInheritedResult::clearFigure() {
    if (figure_) figure_->dispose();
    figure_.reset();
    if (mcDragonContainer) mcDragonContainer->removeAllChild();
}

// Closing can happen in the middle of a fade or a wait, so both timers are cleared before the
// figure goes, and the base class runs last.
void UIInheritedResult::beforeHide() {
    App::timer().clearTimer(this, &UIInheritedResult::loopTick);
    App::timer().clearTimer(this, &UIInheritedResult::fadeStep);
    listen(false);
    clearFigure();
    if (effectClip) effectClip->setIsAttemptContinuePlay(false);
    inheritedResultUI::beforeHide();
}

}  // namespace me::view::panel::inherited
