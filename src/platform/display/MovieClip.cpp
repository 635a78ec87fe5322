/*
 * Each change of frame goes through show(), which takes out the children the last frame put in and
 * adds those of the new one. play() registers one enter-frame listener that moves the timeline on,
 * and stop() removes it; tick_ holds its id and is 0 while there is none. The stepping methods and
 * gotoAndStop stop before they show, while gotoAndPlay shows and then plays.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/display/DisplayLog.h"
#include "platform/display/DrawnBounds.h"

namespace platform::display {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

void MovieClip::setFrames(std::vector<Frame> frames, std::vector<FrameLabel> labels) {
    frames_ = std::move(frames);
    labels_ = std::move(labels);
    // currentLabel() relies on this order by frame.
    std::sort(labels_.begin(), labels_.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    show(1);
    // A timeline of several frames starts by itself, even after an earlier stop().
    if (frames_.size() > 1 && !tick_) play();
}

void MovieClip::show(int frame) {
    if (frames_.empty()) {
        current_ = 1;
        return;
    }
    current_ = std::clamp(frame, 1, totalFrames());
    // A node that code has since moved to another parent is left there.
    for (auto& n : shown_)
        if (n->parent() == this) removeChild(n.get());
    shown_.clear();
    int at = 0;
    for (auto& n : frames_[std::size_t(current_ - 1)]) {
        if (!n) continue;
        addChildAt(n, at++);
        shown_.push_back(n);
    }
    invalidate();
    drawn::noteChange(this);
}

int MovieClip::frameOf(const std::string& label) const {
    for (auto& l : labels_)
        if (l.name == label) return l.frame;
    return 0;
}

std::string MovieClip::currentLabel() const {
    std::string out;
    // The last match wins: with labels at 1 and 10, frame 12 gives the one at 10.
    for (auto& l : labels_)
        if (l.frame <= current_) out = l.name;
    return out;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& l : labels_)
        if (l.frame == current_) return l.name;
    return {};
}

void MovieClip::play() {
    playing_ = true;
    if (tick_) return;
    tick_ = addEventListener(events::Event::ENTER_FRAME, [this](events::Event&) {
        if (!playing_ || frames_.size() < 2) return;
        show(current_ >= totalFrames() ? 1 : current_ + 1);
    });
}

void MovieClip::stop() {
    playing_ = false;
    if (tick_) removeEventListener(events::Event::ENTER_FRAME, tick_);
    tick_ = 0;
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    // With no frames the total is 0, so every number is refused here.
    if (frame < 1 || frame > totalFrames()) {
        DisplayLog::warn("gotoAndStop: frame " + std::to_string(frame) + " out of range");
        return;
    }
    show(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOf(label);
    if (!f) {
        stop();
        DisplayLog::warn("gotoAndStop: no frame label " + label);
        return;
    }
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    if (frame >= 1 && frame <= totalFrames()) show(frame);
    play();
}

void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = frameOf(label)) show(f);
    play();
}

void MovieClip::nextFrame() {
    stop();
    if (current_ < totalFrames()) show(current_ + 1);
}

void MovieClip::prevFrame() {
    stop();
    if (current_ > 1) show(current_ - 1);
}

}  // namespace platform::display
