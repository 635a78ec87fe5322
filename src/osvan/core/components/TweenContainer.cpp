/*
 * Plays appear, disappear, refresh and custom effects by tweening a bitmap of the container inside
 * the container's parent. Each play method first asks canPlay, then takes a snapshot, inserts it,
 * kills the running tween and starts a new one whose completion callback drops the bitmap and
 * reports the end. Where no effect can play, the end is reported all the same, so callers may wait
 * for it. A refresh has two halves: refreshEffectLock runs before the content changes and
 * playRefreshEffect after it.
 */
#include "osvan/core/components/TweenContainer.h"

#include <cmath>

#include "App.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawnBounds.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {
// The order matches the DIRECTION_ constants, so "left" at position 3 is DIRECTION_LEFT;
// reordering one side alone would send effects the wrong way.
const char* const kDirections[] = {"none", "top", "bottom", "left", "right", "inside", "outside"};
// A name's position is the ease number handed to the tween.
const char* const kEases[] = {"ease_smooth", "ease_backin", "ease_backout", "ease_backinout"};
// Shown or hidden without the hook: the drawing bounds above it still change.
void shownQuietly(const platform::display::DisplayObject* node) {
    platform::display::drawn::placementChanged(node);
}
}  // namespace

TweenContainer::~TweenContainer() {
    // The completion callbacks capture this, so the tween is killed before the members go. The
    // snapshots are children of the parent and would stay on display if they were not dropped
    // here.
    if (tween_) tween_->kill();
    drop(snapshot_);
    drop(oldSnapshot_);
}

int TweenContainer::directionIndex(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kDirections[i]) return i;
    return 0;
}

int TweenContainer::easeIndex(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kEases[i]) return i;
    return 0;
}

std::string TweenContainer::directionName(int index) {
    return kDirections[(index >= 0 && index < 7) ? index : 0];
}

std::string TweenContainer::easeName(int index) {
    return kEases[(index >= 0 && index < 4) ? index : 0];
}

// The parent is needed because the snapshot is placed in it as a sibling.
bool TweenContainer::canPlay(const Effect& e) const {
    return e.direction != DIRECTION_NONE && stage() && parent();
}

void TweenContainer::snapshotSize(double& w, double& h) {
    w = width();
    h = height();
}

std::shared_ptr<Bitmap> TweenContainer::takeSnapshot() {
    double w = 0, h = 0;
    snapshotSize(w, h);
    const int q = qualityLevel > 0 ? qualityLevel : 1;
    // Bitmap side in pixels for a displayed length: 300 at quality 2 gives 300 / 2 + 1 = 151. A
    // negative, infinite or NaN length counts as 0 and gives 1, so neither side is ever zero, and
    // kMaxSide caps large ones.
    const auto side = [q](double v) {
        const double s = (std::isfinite(v) && v > 0 ? v : 0) / q + 1;
        return static_cast<int>(std::min<double>(s, BitmapData::kMaxSide));
    };
    auto pixels = BitmapData::create(side(w), side(h), true, 0);
    platform::display::Matrix m;
    // Drawn q times smaller and shown q times larger below, so a higher qualityLevel means fewer
    // pixels and a coarser picture of the same size on screen.
    m.scale(scaleX() / q, scaleY() / q);
    const double a = alpha();
    const bool v = visible();
    // Drawn at full opacity; a hidden container would draw nothing.
    DisplayObject::setAlpha(1);
    // The quiet setter matters here: going through visibilityChanged would start another effect in
    // the middle of taking a snapshot.
    setVisibleQuietly(true);
    shownQuietly(this);
    pixels->draw(*this, m, nullptr, std::nullopt, false);
    DisplayObject::setAlpha(a);
    setVisibleQuietly(v);
    shownQuietly(this);
    auto snap = std::make_shared<Bitmap>(pixels);
    snap->setX(transformMatrix().tx);
    snap->setY(transformMatrix().ty);
    snap->setScaleX(q);
    snap->setScaleY(q);
    return snap;
}

// Empties the caller's field as well, so dropping twice does nothing. The pixels are disposed at
// once, and not when the last owner of the bitmap lets go.
void TweenContainer::drop(std::shared_ptr<Bitmap>& snap) {
    if (!snap) return;
    if (auto* p = snap->parent()) p->removeChild(snap.get());
    if (snap->bitmapData()) snap->bitmapData()->dispose();
    snap.reset();
}

// Leaves the snapshot alone; callers drop or replace it themselves.
void TweenContainer::stopTween() {
    if (tween_) tween_->kill();
    tween_.reset();
}

void TweenContainer::insertAbove(const std::shared_ptr<Bitmap>& snap, const DisplayObject* over) {
    auto* p = parent();
    if (!p) return;
    const int at = p->getChildIndex(over);
    // With the reference node at index 2 the snapshot goes in at 3, directly over it; if the node
    // is not found, the snapshot goes on top of all children.
    p->addChildAt(snap, at < 0 ? p->numChildren() : at + 1);
}

// Gives the far end of the movement, in the parent's coordinates: appear, refresh and custom
// effects start there, a disappear effect ends there. It reads the size of snapshot_, so the
// snapshot has to be taken first.
std::vector<std::pair<std::string, double>> TweenContainer::directionValues(int direction) const {
    const double w = snapshot_ ? snapshot_->width() : 0, h = snapshot_ ? snapshot_->height() : 0;
    const double x = transformMatrix().tx, y = transformMatrix().ty;
    double pw = 0, ph = 0;
    if (auto* p = parent()) {
        if (auto* c = dynamic_cast<Component*>(p)) {
            pw = c->width();
            ph = c->height();
        } else {
            pw = p->width();
            ph = p->height();
        }
    }
    switch (direction) {
        case DIRECTION_TOP:
            return {{"y", -h}};
        case DIRECTION_BOTTOM:
            return {{"y", ph}};
        case DIRECTION_LEFT:
            return {{"x", -w}};
        case DIRECTION_RIGHT:
            return {{"x", pw}};
        case DIRECTION_INSIDE:
            // Both cases keep the centre in place. For x = 100 and w = 40, inside shrinks to
            // nothing at 120, while outside puts a triple-size picture at 60, covering 60 to 180
            // and centred on 120 again (at quality 1).
            return {{"x", x + w / 2}, {"y", y + h / 2}, {"scaleX", 0}, {"scaleY", 0}};
        case DIRECTION_OUTSIDE:
            return {{"x", x - w}, {"y", y - h}, {"scaleX", 3}, {"scaleY", 3}};
        default:
            return {};
    }
}

void TweenContainer::playAppearEffect() {
    if (!canPlay(appear)) {
        sendEvent(events::TweenComponentEvent::AppearComplete);
        return;
    }
    setVisibleQuietly(true);
    shownQuietly(this);
    // An effect started during another replaces it: the old snapshot goes here and the old tween
    // is killed below.
    drop(snapshot_);
    snapshot_ = takeSnapshot();
    insertAbove(snapshot_, this);
    stopTween();
    auto values = directionValues(appear.direction);
    values.emplace_back("alpha", 0.5);
    tween_ =
        App::tween().from(snapshot_, appear.time, {values, appear.ease, [this] {
                                                       tween_.reset();
                                                       drop(snapshot_);
                                                       setVisibleQuietly(true);
                                                       shownQuietly(this);
                                                       setAlpha(1);
                                                       // Sent last, because a listener may start another
                                                       // effect at once; clearing tween_ and snapshot_
                                                       // after that would wipe out the new run.
                                                       sendEvent(events::TweenComponentEvent::AppearComplete);
                                                   }});
    // Hidden quietly, since the normal setter would report a hide and set off the disappear
    // effect.
    setVisibleQuietly(false);
    shownQuietly(this);
}

// Leaves the container itself visible beneath the moving snapshot; visibilityChanged hides it
// after this returns.
void TweenContainer::playDisappearEffect() {
    if (!canPlay(disappear)) {
        sendEvent(events::TweenComponentEvent::DisappearComplete);
        return;
    }
    setVisibleQuietly(true);
    shownQuietly(this);
    drop(snapshot_);
    snapshot_ = takeSnapshot();
    snapshot_->setAlpha(1);
    insertAbove(snapshot_, this);
    stopTween();
    auto values = directionValues(disappear.direction);
    values.emplace_back("alpha", 0.5);
    tween_ = App::tween().to(snapshot_, disappear.time,
                             {values, disappear.ease, [this] {
                                  tween_.reset();
                                  drop(snapshot_);
                                  sendEvent(events::TweenComponentEvent::DisappearComplete);
                              }});
}

// Freezes the current picture over the container, so that the content can change beneath it
// unseen. Calling it again replaces the frozen picture instead of stacking a second one.
void TweenContainer::refreshEffectLock() {
    if (!canPlay(refresh)) return;
    drop(oldSnapshot_);
    oldSnapshot_ = takeSnapshot();
    insertAbove(oldSnapshot_, this);
}

// Common part of the refresh and custom effects. The container stays hidden until done runs, so
// done has to show it again and drop the snapshots.
void TweenContainer::slideIn(const Effect& e, std::function<void()> done) {
    setVisibleQuietly(true);
    shownQuietly(this);
    drop(snapshot_);
    snapshot_ = takeSnapshot();
    // With a frozen old picture present, the new one goes above it and slides in over the old
    // content.
    insertAbove(snapshot_, oldSnapshot_ ? static_cast<const DisplayObject*>(oldSnapshot_.get()) : this);
    stopTween();
    tween_ = App::tween().from(snapshot_, e.time, {directionValues(e.direction), e.ease, std::move(done)});
    setVisibleQuietly(false);
    shownQuietly(this);
}

void TweenContainer::playRefreshEffect() {
    if (!canPlay(refresh)) {
        // The lock may have been taken while the effect could still play, for instance before the
        // container left the stage, so its picture is removed here too.
        drop(oldSnapshot_);
        sendEvent(events::TweenComponentEvent::RefreshComplete);
        return;
    }
    slideIn(refresh, [this] {
        tween_.reset();
        setVisibleQuietly(true);
        shownQuietly(this);
        drop(snapshot_);
        drop(oldSnapshot_);
        sendEvent(events::TweenComponentEvent::RefreshComplete);
    });
}

void TweenContainer::playCustomEffect(const handlers::HandlerPtr& done) {
    if (!canPlay(custom)) {
        // Still asynchronous: on the next frame. Not keyed by this container, so that a second
        // call in the same frame does not take the place of the first.
        App::timer().doFrameOnce(
            1, handlers::CallbackKey::of(this, &TweenContainer::playCustomEffect),
            [done] {
                // Holds the handler and not the container, so nothing here touches the container
                // when the frame comes.
                if (done) done->execute();
            },
            false);
        return;
    }
    // Removes a picture left by a pending refresh; the callback below drops only snapshot_, so it
    // would otherwise stay on display.
    drop(oldSnapshot_);
    slideIn(custom, [this, done] {
        tween_.reset();
        setVisibleQuietly(true);
        shownQuietly(this);
        drop(snapshot_);
        if (done) done->execute();
    });
}

void TweenContainer::visibilityChanged(bool was) {
    const bool v = visible();
    // With nothing to animate, a running effect is still cut short and its snapshot taken away, as
    // when a hide arrives while the appear effect already keeps the container hidden.
    if (!autoTriggerEffect || v == was) {
        stopTween();
        drop(snapshot_);
        return;
    }
    if (v) {
        if (canPlay(appear)) {
            playAppearEffect();
            return;
        }
        stopTween();
        drop(snapshot_);
        sendEvent(events::TweenComponentEvent::AppearComplete);
    } else {
        if (canPlay(disappear)) {
            playDisappearEffect();
            // playDisappearEffect made the container visible for its snapshot, so it has to be
            // hidden again.
            setVisibleQuietly(false);
            shownQuietly(this);
            return;
        }
        stopTween();
        drop(snapshot_);
        sendEvent(events::TweenComponentEvent::DisappearComplete);
    }
}

// Null when there is no such child or it is not a Component; data and size then go to the
// container itself.
Component* TweenContainer::innerView() {
    return dynamic_cast<Component*>(getChildByName("innerView").get());
}

void TweenContainer::setDataSource(const Value& v) {
    // The order matters: the old picture is taken before the data changes, the new one after.
    // RefreshComplete is sent for each data change, even with no refresh direction set.
    refreshEffectLock();
    if (auto* inner = innerView())
        inner->setDataSource(v);
    else
        Box::setDataSource(v);
    playRefreshEffect();
}

void TweenContainer::setSize(double width, double height) {
    if (auto* inner = innerView())
        inner->setSize(width, height);
    else
        AdaptView::setSize(width, height);
}

const PropertyTable& TweenContainer::properties() const {
    // Built once, at the first call, and shared by all instances.
    static const PropertyTable t = [] {
        PropertyTable p(&AdaptView::adaptProperties());
        using T = TweenContainer;
        // Adds three properties for one effect; the prefix "appear" gives appearEffectDirection,
        // appearEaseFunc and appearEffectTime. The setters copy slot, as they outlive this lambda.
        auto effect = [&p](const std::string& prefix, Effect T::*slot) {
            p.add<T>(prefix + "EffectDirection", utils::PropKind::Text,
                     [slot](T& c, const Value& v) { (c.*slot).direction = directionIndex(v.asString()); });
            p.add<T>(prefix + "EaseFunc", utils::PropKind::Text,
                     [slot](T& c, const Value& v) { (c.*slot).ease = easeIndex(v.asString()); });
            p.add<T>(prefix + "EffectTime", utils::PropKind::Real,
                     [slot](T& c, const Value& v) { (c.*slot).time = v.asNumber(); });
        };
        effect("appear", &T::appear);
        effect("disappear", &T::disappear);
        effect("refresh", &T::refresh);
        effect("custom", &T::custom);
        p.add<T>("autoTriggerEffect", utils::PropKind::Bool,
                 [](T& c, const Value& v) { c.autoTriggerEffect = v.asBool(); });
        // Values below 1 are stored as given and count as 1 when a snapshot is taken.
        p.add<T>("qualityLevel", utils::PropKind::Int,
                 [](T& c, const Value& v) { c.qualityLevel = static_cast<std::int32_t>(v.asInt()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
