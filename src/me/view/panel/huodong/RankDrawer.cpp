/*
 * Drives a sliding drawer as a four-state machine. open and close set the passing state and start
 * a tween; its end calls settleOpen or settleClosed, which put every part into its final place.
 * Only one tween exists at a time, and each part may be missing.
 */
#include "me/view/panel/huodong/RankDrawer.h"

#include "App.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::huodong {

// The tween's completion callback captures this object, so it must not outlive it.
RankDrawer::~RankDrawer() {
    killSlide();
}

void RankDrawer::bind(Parts parts, std::function<void()> opened) {
    killSlide();
    parts_ = std::move(parts);
    opened_ = std::move(opened);
    // Read before settleClosed moves the image; the content's x is preferred, then the image's
    // own.
    restX_ = parts_.showSprite ? parts_.showSprite->x() : parts_.showImage ? parts_.showImage->x() : 0;
    settleClosed();
}

void RankDrawer::killSlide() {
    if (tween_) tween_->kill();
    tween_.reset();
}

void RankDrawer::slide(double seconds, bool in) {
    killSlide();
    const double width = parts_.showSprite ? parts_.showSprite->width() : 0;
    // Nothing to animate, so the end state is applied at once.
    if (!parts_.showImage) {
        in ? settleOpen() : settleClosed();
        return;
    }
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::linear;
    vars.onComplete = [this, in] {
        // Released before settling, because the opened callback may start another slide whose
        // tween must not be dropped.
        tween_.reset();
        in ? settleOpen() : settleClosed();
    };
    // With restX_ 100 and width 200, opening goes from x 300, width 0 to x 100, width 200, so the
    // right edge stays at 300.
    tween_ = platform::tween::DisplayTween::to(
        App::tween().tweens(), parts_.showImage, seconds,
        {{"x", in ? restX_ : restX_ + width}, {"width", in ? width : 0.0}}, std::move(vars));
}

void RankDrawer::open() {
    if (isOpen()) return;
    // Only a closed drawer is put at the start position; one caught while closing turns back from
    // where it is.
    if (state_ == State::Closed && parts_.showImage) {
        parts_.showImage->setX(restX_ + (parts_.showSprite ? parts_.showSprite->width() : 0));
        parts_.showImage->setWidth(0);
    }
    state_ = State::Opening;
    if (parts_.rankGrayImage) parts_.rankGrayImage->setVisible(true);
    if (parts_.showImage) parts_.showImage->setVisible(true);
    slide(kOpenSec, true);
}

void RankDrawer::close() {
    if (!isOpen()) {
        // Reapplies the closed look; a slide already closing is left to finish.
        if (state_ == State::Closed) settleClosed();
        return;
    }
    state_ = State::Closing;
    if (parts_.showSprite) parts_.showSprite->setVisible(false);
    slide(kCloseSec, false);
}

void RankDrawer::toggle() {
    isOpen() ? close() : open();
}

void RankDrawer::interrupt() {
    // A closing slide is also cut short and finished here.
    if (state_ == State::Opening || state_ == State::Closing) {
        killSlide();
        settleClosed();
    }
}

void RankDrawer::settleOpen() {
    state_ = State::Open;
    if (parts_.showImage) {
        parts_.showImage->setX(restX_);
        if (parts_.showSprite) parts_.showImage->setWidth(parts_.showSprite->width());
    }
    if (parts_.stateLabel) parts_.stateLabel->setText(kOpenCaption);
    if (parts_.showSprite) parts_.showSprite->setVisible(true);
    // Last, so the callback finds the drawer fully open.
    if (opened_) opened_();
}

void RankDrawer::settleClosed() {
    state_ = State::Closed;
    if (parts_.stateLabel) parts_.stateLabel->setText(kClosedCaption);
    if (parts_.showImage) {
        parts_.showImage->setVisible(false);
        parts_.showImage->setX(restX_ + (parts_.showSprite ? parts_.showSprite->width() : 0));
        parts_.showImage->setWidth(0);
    }
    if (parts_.rankGrayImage) parts_.rankGrayImage->setVisible(false);
    if (parts_.showSprite) parts_.showSprite->setVisible(false);
}

}  // namespace me::view::panel::huodong
