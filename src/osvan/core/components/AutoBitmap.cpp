#include "osvan/core/components/AutoBitmap.h"

#include <algorithm>

#include "App.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/utils/BitmapUtils.h"

namespace osvan::core::components {

namespace {
double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
}  // namespace

AutoBitmap::AutoBitmap() : smoothing_(Styles::smoothing) {}

namespace {
handlers::CallbackKey resizeKey(const AutoBitmap* bitmap) {
    return handlers::CallbackKey::of(bitmap, &AutoBitmap::resize);
}
}  // namespace

AutoBitmap::~AutoBitmap() {
    freeCopies();
    // The queued resize names this bitmap by its address alone: it goes with the bitmap.
    auto* queue = App::renderIfLive();
    if (queue && queue->pendingCount() != 0 && queue->pending(resizeKey(this))) queue->forget(this);
}

double AutoBitmap::width() const {
    if (!std::isnan(width_)) return width_;
    if (const auto& d = Bitmap::bitmapData()) return d->width();
    return DisplayObject::width();
}

double AutoBitmap::height() const {
    if (!std::isnan(height_)) return height_;
    if (const auto& d = Bitmap::bitmapData()) return d->height();
    return DisplayObject::height();
}

void AutoBitmap::setWidth(double v) {
    if (same(v, width_)) return;
    width_ = v;
    scheduleResize();
}

void AutoBitmap::setHeight(double v) {
    if (same(v, height_)) return;
    height_ = v;
    scheduleResize();
}

void AutoBitmap::setSizeGrid(std::optional<platform::data::Value> grid) {
    grid_ = std::move(grid);
    scheduleResize();
}

void AutoBitmap::setBitmapData(BitmapDataPtr data) {
    if (!data) {
        freeCopies();
        sources_.clear();
        frames_.clear();
        framesAreSources_ = false;
        Bitmap::setBitmapData(nullptr);
        return;
    }
    freeCopies();
    frames_.clear();
    sources_.assign(1, std::move(data));
    showSources();
}

void AutoBitmap::setClips(const std::vector<BitmapDataPtr>& sources) {
    freeCopies();
    frames_.clear();
    framesAreSources_ = false;
    sources_ = sources;
    if (sources_.empty() || !sources_.front()) return;
    showSources();
}

void AutoBitmap::showSources() {
    framesAreSources_ = true;
    Bitmap::setBitmapData(sources_.front());
    setScaleX(1);
    setScaleY(1);
    scheduleResize();
}

void AutoBitmap::setIndex(int i) {
    index_ = i;
    const auto& frames = shownFrames();
    if (frames.empty()) return;  // kept as given until frames exist
    if (index_ < 0 || index_ >= static_cast<int>(frames.size())) index_ = 0;
    show(index_);
}

void AutoBitmap::setSmoothing(bool v) {
    smoothing_ = v;
    Bitmap::setSmoothing(v);
}

void AutoBitmap::show(int i) {
    const auto& frames = shownFrames();
    if (i < 0 || i >= static_cast<int>(frames.size())) i = 0;
    Bitmap::setBitmapData(frames[static_cast<std::size_t>(i)]);
    Bitmap::setSmoothing(smoothing_);
}

void AutoBitmap::scheduleResize() {
    // A size, a picture and an anchor set together make one resize: the pending one stays. The call
    // is the method itself, no closure (a heap block); the destructor drops one still pending.
    App::render().callLater(resizeKey(this), &handlers::CallbackKey::callMember<AutoBitmap>);
}

void AutoBitmap::freeCopies() {
    // Sources belong to the caches that share them; only our own nine-slice copies are freed.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const bool isSource = i < sources_.size() && frames_[i] == sources_[i];
        if (!isSource && frames_[i]) frames_[i]->dispose();
    }
}

void AutoBitmap::resize() {
    if (!sources_.empty()) {
        const double w = roundHalfUp(width());
        const double h = roundHalfUp(height());
        freeCopies();
        frames_.clear();
        const auto copied = [&](const BitmapDataPtr& s) {
            return grid_ && s && w > 0 && h > 0 && (s->width() != w || s->height() != h);
        };
        framesAreSources_ = std::none_of(sources_.begin(), sources_.end(), copied);
        if (!framesAreSources_) {
            // Nine-slice copies of all frames together stay within a budget; a smaller copy is
            // stretched by this node, as a copy past what a screen shows would be anyway.
            const long perCopy = std::min(kCopyPixels, kAllCopiesPixels / long(sources_.size()));
            frames_.reserve(sources_.size());
            for (const auto& s : sources_)
                frames_.push_back(copied(s) ? utils::BitmapUtils::scale9Bmd(s, *grid_, w, h, perCopy) : s);
        }
        if (index_ < 0 || index_ >= static_cast<int>(sources_.size())) index_ = 0;
        show(index_);
        // The node stretches what it shows to w x h (a nine-slice copy already has that size).
        const auto& shown = Bitmap::bitmapData();
        if (shown && shown->width() > 0 && shown->height() > 0) {
            setScaleX(w / shown->width());
            setScaleY(h / shown->height());
        }
    }
    if (!std::isnan(anchorX_)) setX(-roundHalfUp(anchorX_ * width()));
    if (!std::isnan(anchorY_)) setY(-roundHalfUp(anchorY_ * height()));
}

}  // namespace osvan::core::components
