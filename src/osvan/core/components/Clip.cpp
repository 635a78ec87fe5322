#include "osvan/core/components/Clip.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "Config.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/utils/StringUtils.h"

namespace osvan::core::components {

using platform::events::Event;

namespace {

int frameCount(int v) {
    return std::clamp(v, 0, Clip::kMaxFrames);
}

// Frames along a side of `side` pixels cut `frame` pixels apart; none when that is more than
// kMaxFrames or not a number (a frame width of 1e-300).
std::optional<int> framesAlong(double side, double frame) {
    double n = std::ceil(side / frame);
    if (!(n >= 1 && n <= Clip::kMaxFrames)) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace

Clip::Clip(std::optional<std::string> url, int clipX, int clipY)
    : clipX_(frameCount(clipX)), clipY_(frameCount(clipY)), initUrl_(std::move(url)) {}

void Clip::createChildren() {
    bitmap_ = std::make_shared<AutoBitmap>();
    addChild(bitmap_);
}

void Clip::setUrl(const std::optional<std::string>& value) {
    if (!value || value->empty() || value == url_) return;
    url_ = value;
    callLater(&Clip::changeClip);
}

void Clip::setClipX(int v) {
    v = frameCount(v);
    if (v == clipX_) return;
    clipX_ = v;
    callLater(&Clip::changeClip);
}

void Clip::setClipY(int v) {
    v = frameCount(v);
    if (v == clipY_) return;
    clipY_ = v;
    callLater(&Clip::changeClip);
}

void Clip::setClipWidth(double v) {
    clipWidth_ = v;
    callLater(&Clip::changeClip);
}

void Clip::setClipHeight(double v) {
    clipHeight_ = v;
    callLater(&Clip::changeClip);
}

void Clip::changeClip() {
    if (!url_) return;
    // Read where it lies: the library's answer is taken before anything can set another address.
    const std::string& name = *url_;
    if (App::asset().hasClass(name)) {
        // Frames cut before are shared by name: the library's picture is copied only to be cut.
        // Where a frame size in pixels sets the counts the strip's size is read from the copy.
        if (const auto* cut = App::asset().cutClips(name); cut && !sizedInPixels()) {
            if (!fitCounts(name, 0, 0)) {
                setClips({});
                return;
            }
            setClips(*cut);
            return;
        }
        loaded(name, App::asset().getBitmapData(name, false), true);
        return;
    }
    // A loaded answer may come at once, and whoever hears it may set another address.
    const std::string requested = name;
    std::weak_ptr<platform::events::EventDispatcher> self = weak_from_this();
    App::mloader().loadBMD(
        requested, 1, handlers::Handler::make([self, this, requested](const handlers::HandlerArgs& a) {
            if (self.lock())
                loaded(requested, handlers::Handler::arg<managers::ResContent>(a, 0).bitmap(), false);
        }));
}

bool Clip::fitCounts(const std::string& requested, double w, double h) {
    // A frame size given in pixels sets the count along its side.
    auto along = [&](double frame, double side, const char* what, int& count) {
        if (std::isnan(frame) || frame <= 0) return true;
        auto n = framesAlong(side, frame);
        if (!n) App::log().error(this, what, frame, "cuts", requested, "into too many frames");
        if (n) count = *n;
        return n.has_value();
    };
    bool fits = along(clipWidth_, w, "clipWidth", clipX_) && along(clipHeight_, h, "clipHeight", clipY_);
    if (fits && clipX_ * clipY_ > kMaxFrames) {
        App::log().error(this, "clipX", clipX_, "x clipY", clipY_, "cuts", requested, "into too many frames");
        fits = false;
    }
    return fits;
}

void Clip::loaded(const std::string& requested, AutoBitmap::BitmapDataPtr strip, bool fromLibrary) {
    if (!strip || url_ != requested) return;
    if (!fitCounts(requested, strip->width(), strip->height())) {
        setClips({});
        return;
    }
    // Cutting frees its source: a loaded strip is copied so the loader's cached one stays intact,
    // and a library picture is cut from a copy of its own (the one given may be the picture the
    // asset cache shares with images of the name).
    auto source = fromLibrary ? nullptr : strip->clone();
    setClips(App::asset().getClips(requested, clipX_, clipY_, true, source));
}

void Clip::setClips(const std::vector<AutoBitmap::BitmapDataPtr>& frames) {
    if (!frames.empty()) {
        bitmap_->setClips(frames);
        contentWidth_ = bitmap_->width();
        contentHeight_ = bitmap_->height();
    }
    sendEvent(events::UIEvent::IMAGE_LOADED);
}

void Clip::setFrame(int v) {
    bitmap_->setIndex(v);
    sendEvent(events::UIEvent::FRAME_CHANGED);
    if (to_ != -1 && bitmap_->index() == to_ && !bitmap_->clips().empty()) {
        stop();
        to_ = -1;
        auto done = std::move(complete_);
        complete_ = nullptr;
        if (done) done->execute();
    }
}

void Clip::playFromTo(int from, int to, handlers::HandlerPtr complete) {
    from_ = from == -1 ? 0 : from;
    to_ = to == -1 ? clipX_ * clipY_ - 1 : to;
    complete_ = std::move(complete);
    bitmap_->setIndex(from_);
    play();
}

int Clip::totalFrame() {
    exeCallLater(&Clip::changeClip);
    return static_cast<int>(bitmap_->clips().size());
}

void Clip::setWidth(double v) {
    Component::setWidth(v);
    bitmap_->setWidth(v);
}

void Clip::setHeight(double v) {
    Component::setHeight(v);
    bitmap_->setHeight(v);
}

void Clip::commitMeasure() {
    exeCallLater(&Clip::changeClip);
}

void Clip::setDataSource(const platform::data::Value& v) {
    Component::setDataSource(v);
    if (v.isInt() || v.isString()) setFrame(static_cast<int>(v.toInt()));
}

const PropertyTable& Clip::properties() const {
    static const PropertyTable t = [this] {
        PropertyTable p(&ClipBase::properties());
        using C = Clip;
        using platform::data::Value;
        using utils::PropKind;
        p.add<C>("url", PropKind::Text, [](C& c, const Value& v) { c.setUrl(v.asString()); });
        p.add<C>("skin", PropKind::Text, [](C& c, const Value& v) { c.setUrl(v.asString()); });
        p.add<C>("clipX", PropKind::Int,
                 [](C& c, const Value& v) { c.setClipX(static_cast<int>(v.asInt())); });
        p.add<C>("clipY", PropKind::Int,
                 [](C& c, const Value& v) { c.setClipY(static_cast<int>(v.asInt())); });
        p.add<C>("clipWidth", PropKind::Real, [](C& c, const Value& v) { c.setClipWidth(v.asNumber()); });
        p.add<C>("clipHeight", PropKind::Real, [](C& c, const Value& v) { c.setClipHeight(v.asNumber()); });
        p.add<C>("sizeGrid", PropKind::Text, [](C& c, const Value& v) {
            c.bitmap()->setSizeGrid(
                utils::StringUtils::fillArray(Styles::defaultSizeGrid, v.asString(), PropKind::Int));
        });
        p.add<C>("smoothing", PropKind::Bool,
                 [](C& c, const Value& v) { c.bitmap()->setSmoothing(v.asBool()); });
        p.add<C>("anchorX", PropKind::Real,
                 [](C& c, const Value& v) { c.bitmap()->setAnchorX(v.asNumber()); });
        p.add<C>("anchorY", PropKind::Real,
                 [](C& c, const Value& v) { c.bitmap()->setAnchorY(v.asNumber()); });
        return p;
    }();
    return t;
}

void Clip::dispose(bool clearFromLoader) {
    bitmap_->dispose();
    if (!url_) return;
    App::asset().destroyClips(*url_);
    if (clearFromLoader) App::mloader().clearResLoaded(*url_);
}

}  // namespace osvan::core::components
