/*
 * Shows an Armature as a display node by drawing its visible slots as pieces of one atlas bitmap.
 * A change of pose reaches the node through the armature's observer, which marks it for redrawing,
 * while relay listeners pass armature events on as display events. Bounds and rendering both ask
 * the armature for a fresh item list and share items_ as a scratch buffer, so neither may rely on
 * its contents from an earlier call.
 */
#include "platform/skeletal/ArmatureDisplay.h"

#include "platform/display/DrawnBounds.h"
#include "platform/display/RenderContext.h"
#include "platform/skeletal/SkeletalEvent.h"

namespace platform::skeletal {

ArmatureDisplay::ArmatureDisplay(std::shared_ptr<Armature> armature,
                                 std::shared_ptr<display::BitmapData> atlas, bool smoothing)
    : armature_(std::move(armature)), atlas_(std::move(atlas)), smoothing_(smoothing) {
    if (!armature_) return;
    // The observer and the relays capture this node's raw pointer, which is why the destructor has
    // to take them off again.
    armature_->setPoseObserver([this] {
        invalidate();
        display::drawn::noteChange(this);
    });
    for (int k = 0; k < ArmatureEvent::kKinds; ++k) {
        const auto kind = static_cast<ArmatureEvent::Kind>(k);
        relays_.push_back(armature_->addListener(kind, [this, kind](const ArmatureEvent& e) {
            // Checked at each event, so listeners added to the node later are served and no event
            // object is built when nobody listens.
            if (hasEventListener(ArmatureEvent::typeName(kind))) dispatchEvent(SkeletalEvent(e));
        }));
    }
}

ArmatureDisplay::~ArmatureDisplay() {
    // The armature may live on elsewhere; its relays to this node must not.
    if (!armature_) return;
    armature_->setPoseObserver({});
    for (auto id : relays_)
        armature_->removeListener(id);
}

display::Rectangle ArmatureDisplay::contentBounds() const {
    if (!armature_) return {};
    items_.clear();
    armature_->draw(items_);
    display::Rectangle out;
    bool any = false;
    for (const DrawItem& item : items_) {
        const display::Rectangle r =
            item.matrix.transformRect({0, 0, double(item.region->width), double(item.region->height)});
        // The first rectangle is taken as it is, so the empty default never enters the union. Slot
        // colours are not looked at: a fully transparent slot still counts here, though render()
        // skips it.
        out = any ? out.unite(r) : r;
        any = true;
    }
    return out;
}

void ArmatureDisplay::render(display::RenderContext& ctx, const display::Matrix& m,
                             const display::ColorTransform& ct) const {
    if (!armature_ || !atlas_ || atlas_->disposed()) return;
    items_.clear();
    armature_->draw(items_);
    for (const DrawItem& item : items_) {
        const SkeletonData::Region& r = *item.region;
        // Atlas pixels to the region's own corner, then the slot's placement, then the node's.
        display::Matrix placed(1, 0, 0, 1, -r.x, -r.y);
        placed.concat(item.matrix);
        placed.concat(m);
        display::ColorTransform tint = ct;
        tint.concat(display::ColorTransform(item.colour.r, item.colour.g, item.colour.b, item.colour.a));
        // Tested after combining the node's and the slot's colours, so either one at zero alpha
        // skips the draw call.
        if (tint.alphaMultiplier <= 0) continue;
        ctx.drawBitmap(*atlas_, {double(r.x), double(r.y), double(r.width), double(r.height)}, placed, tint,
                       smoothing_);
    }
}

}  // namespace platform::skeletal
