#pragma once
// Base of every node of the display tree: placement, appearance, bounds, coordinate conversion
// and hit testing. Nodes are held by std::shared_ptr; parent and stage are plain back pointers
// that are cleared on removal.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace platform::display {

class BitmapFilter;
class DisplayObjectContainer;
class RenderContext;
class Stage;

class DisplayObject : public events::EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    std::shared_ptr<DisplayObject> sharedFromThis() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

    // Placement. rotation is in degrees; scales may be negative (mirroring). The setters and
    // getters are not overridden: subclasses react through the hooks below, so that a call through
    // a base reference (a tween, a layout box, the tree) does the subclass's work too.
    double x() const {
        settlePlacement();
        return matrix_.tx;
    }
    void setX(double v);
    double y() const {
        settlePlacement();
        return matrix_.ty;
    }
    void setY(double v);
    double scaleX() const { return rare_ ? rare_->scaleX : 1; }
    void setScaleX(double v);
    double scaleY() const { return rare_ ? rare_->scaleY : 1; }
    void setScaleY(double v);
    double rotation() const { return rare_ ? rare_->rotation : 0; }
    void setRotation(double degrees);
    // On-screen size in the parent's space; setting it scales the node.
    double width() const;
    virtual void setWidth(double v);
    double height() const;
    virtual void setHeight(double v);
    // The extent a parent's measuring counts: the on-screen size here; a node with its own size
    // model answers that (times its scale).
    virtual double layoutWidth() { return width(); }
    virtual double layoutHeight() { return height(); }

    // The transform into the parent's space; setting it updates x, y, scale and rotation.
    const Matrix& transformMatrix() const { return matrix_; }
    void setTransformMatrix(const Matrix& m);
    const ColorTransform& colorTransform() const { return plain_ ? kIdentityColor : rare_->colorTransform; }
    void setColorTransform(const ColorTransform& ct);
    // The matrix from this node's space to the stage (or the root when off the stage).
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;

    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    // Always calls visibilityChanged, also when the value stays.
    void setVisible(bool v);
    const std::string& name() const { return name_ ? *name_ : noRareFields().name; }
    void setName(std::string n) {
        auto& rare = rareFields();
        rare.name = std::move(n);
        name_ = &rare.name;
    }
    // A name held elsewhere for longer than any node lives (a layout's, see View): the node only
    // points at it, so naming it makes no rare fields.
    void setLastingName(const std::string& n) { name_ = &n; }
    const std::string& blendMode() const { return rare_ ? rare_->blendMode : noRareFields().blendMode; }
    void setBlendMode(std::string m) { rareFields().blendMode = std::move(m); }
    bool cacheAsBitmap() const { return rare_ && rare_->cacheAsBitmap; }
    void setCacheAsBitmap(bool v) { rareFields().cacheAsBitmap = v; }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    DisplayObject* root() const;
    events::EventDispatcher* eventParent() const override;

    // Filters are copied in and out: changing the returned list changes nothing until set back.
    std::vector<std::shared_ptr<BitmapFilter>> filters() const;
    void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& f);
    const std::vector<std::shared_ptr<BitmapFilter>>& filtersRef() const {
        return plain_ ? kNoFilters : rare_->filters;
    }

    // Only the parts of this node under the mask's shape show and take the pointer.
    const std::shared_ptr<DisplayObject>& mask() const { return plain_ ? kNoMask : rare_->mask; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return !plain_ && rare_->maskOwner != nullptr; }
    // Clips to the rectangle and shows its top-left corner at the node's origin.
    const std::optional<Rectangle>& scrollRect() const { return plain_ ? kNoScrollRect : rare_->scrollRect; }
    void setScrollRect(std::optional<Rectangle> r);

    // Pointer handling (the interactive-object part of the runtime).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) {
        doubleClickEnabled_ = v;
        doubleClickChanged();
    }
    bool tabEnabled() const { return rare_ && rare_->tabEnabled; }
    void setTabEnabled(bool v) { rareFields().tabEnabled = v; }
    bool focusRect() const { return rare_ && rare_->focusRect; }
    void setFocusRect(bool v) { rareFields().focusRect = v; }
    // Shapes and bitmaps are not: hits on them go to the nearest interactive ancestor.
    virtual bool isInteractive() const { return false; }
    // Nodes that take the keyboard focus when pressed (input text fields).
    virtual bool acceptsFocus() const { return false; }
    // Typed text and editing keys delivered to the focused node after its events were not prevented.
    virtual void receiveText(const std::string& text) { (void)text; }
    // Text an input method is composing (not typed yet), with its cursor; empty ends it.
    virtual void receiveComposition(const std::string& text, int cursor) {
        (void)text;
        (void)cursor;
    }
    // A press on the node at a local point, after its mouse-down event.
    virtual void receivePress(const Point& local) { (void)local; }
    virtual void receiveKey(std::uint32_t keyCode, bool ctrl, bool shift) {
        (void)keyCode;
        (void)ctrl;
        (void)shift;
    }

    // Bounds of this node and its visible children in the space of `space` (nullptr: own space).
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const { return getBounds(space); }
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // Pointer position in this node's space.
    double mouseX() const;
    double mouseY() const;

    // Stage coordinates. shapeFlag tests the drawn shape rather than the bounding box.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Matrix into the parent's space including the scroll rectangle's offset.
    Matrix localMatrix() const;

    // --- used by containers, the stage, input routing and drawing ---
    // Own content (graphics, pixels, text) in local space, not counting children.
    virtual Rectangle contentBounds() const { return {}; }
    // Local bounds of content and visible children, clipped by scroll rectangle and mask.
    virtual Rectangle localBounds() const;
    // Shape hit of content and children in local space (ignores mouse enabling).
    virtual bool hitTestLocal(const Point& local) const;
    virtual bool hitContent(const Point& local) const { return contentBounds().containsPoint(local); }
    // Deepest interactive node under a point given in the parent's space, honouring mouse enabling.
    virtual DisplayObject* hitInteractive(const Point& parentPoint);
    // True when scroll rectangle and mask let a local point through.
    bool clipAccepts(const Point& local) const;
    // Draws this node; `m` maps local space to the target.
    virtual void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const;
    // Bumped whenever something that changes the drawing changes.
    std::uint64_t revision() const { return revision_; }
    // No colour transform, filters, mask or scroll rectangle, and not a mask itself: drawing needs
    // nothing of the node but its placement, alpha and visibility.
    bool plainAppearance() const { return plain_; }
    // The drawing bounds' record of this node (kept by DrawnBounds), reached from the node without
    // a look-up; it is the bounds' to set and clear.
    void* drawnRecord() const { return drawnRecord_; }
    void setDrawnRecord(void* record) const { drawnRecord_ = record; }

    void setStageInternal(Stage* s);
    void setParentInternal(DisplayObjectContainer* p);
    // Nodes of this subtree, this one included, listening for the stage event (added or removed):
    // a subtree where nobody listens is not walked when it joins or leaves the stage.
    std::uint32_t stageListenersBelow(bool added) const { return stageListeners_[added ? 0 : 1]; }
    // This node's own listening, in any phase, read without its listener table: for the stage event
    // (added or removed), for "removed" and for "added".
    bool listensForStage(bool added) const {
        return rare_ && (rare_->ownStageListening & (added ? 1 : 2)) != 0;
    }
    bool listensForRemoved() const { return rare_ && (rare_->ownStageListening & 4) != 0; }
    bool listensForAdded() const { return rare_ && (rare_->ownStageListening & 8) != 0; }

    // Sends a broadcast event (enter frame, render, activate...) to every listening node.
    static void broadcast(events::Event& event, bool onStageOnly = false);

  protected:
    void listenerCountChanged(const std::string& type, std::size_t count) override;
    // Also tells the drawing bounds, which check only the pictures whose revision moved.
    void invalidate();
    virtual void onStageChanged(Stage*, Stage*) {}

    // --- hooks: one per concern, called by the base setters after they changed the node ---
    // The position a subclass stands at when asked for `wanted` (a font's offsets); x and y setters
    // keep the matching axis.
    virtual Point placedAt(Point wanted) const { return wanted; }
    // x or y was set.
    virtual void placementChanged() {}
    // Runs before x or y is read: a subclass finishes pending placement work there.
    virtual void settlePlacement() const {}
    // The scale was set, so the node's on-screen size changed.
    virtual void sizeChanged() {}
    // doubleClickEnabled was set.
    virtual void doubleClickChanged() {}
    // visible was set; `was` is the value before.
    virtual void visibilityChanged(bool was) { (void)was; }
    // Changes visibility without the hook, for a subclass's own bookkeeping (drawing a snapshot).
    void setVisibleQuietly(bool v) { visible_ = v; }

  private:
    friend class DisplayObjectContainer;
    void rebuildMatrix();
    // Adds to the stage listener counts of this node and its ancestors.
    void countStageListeners(std::size_t which, std::int64_t delta);

    // What few nodes have, kept apart so that the fields every drawn node reads share its first
    // cache lines (and the node stays small).
    struct RareFields {
        double scaleX = 1, scaleY = 1, rotation = 0;
        ColorTransform colorTransform;
        std::vector<std::shared_ptr<BitmapFilter>> filters;
        std::shared_ptr<DisplayObject> mask;
        DisplayObject* maskOwner = nullptr;
        std::optional<Rectangle> scrollRect;
        std::string name;
        std::string blendMode = "normal";
        bool cacheAsBitmap = false;
        bool tabEnabled = false;
        bool focusRect = false;
        // Bit 0: this node listens for added-to-stage, bit 1 for removed-from-stage, bit 2 for
        // removed, bit 3 for added.
        std::uint8_t ownStageListening = 0;
        // Per broadcast type (enter frame, exit frame, render, activate, deactivate), this node's
        // place in the type's list of listening nodes plus one; 0 when not listed.
        std::uint32_t broadcastPlace[5] = {};
    };
    friend struct BroadcastLists;
    static constexpr ColorTransform kIdentityColor{};
    static constexpr std::optional<Rectangle> kNoScrollRect{};
    static inline const std::shared_ptr<DisplayObject> kNoMask{};
    static inline const std::vector<std::shared_ptr<BitmapFilter>> kNoFilters{};
    static const RareFields& noRareFields();
    RareFields& rareFields();
    // After a change of anything plainAppearance() looks at.
    void refreshPlainAppearance();

    // Read by drawing, in this order, for every node it reaches.
    Matrix matrix_;
    double alpha_ = 1;
    bool visible_ = true;
    bool plain_ = true;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    // Scratch of DisplayObjectContainer::orderChildren.
    mutable std::uint32_t orderSlot_ = 0;
    // Beside the matrix: a move writes one and reads the other.
    mutable void* drawnRecord_ = nullptr;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::uint64_t revision_ = 1;
    std::unique_ptr<RareFields> rare_;
    std::uint32_t stageListeners_[2] = {0, 0};
    // The rare fields' name or a lasting one; none: the empty name.
    const std::string* name_ = nullptr;
};

}  // namespace platform::display
