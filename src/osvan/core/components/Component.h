#pragma once
// The base of every element of the interface: a container node with a deferred size and layout
// model (explicit, content and measured size; anchors against the parent), a disabled state,
// free data, a tooltip and the layout node it was built from.
//
// Components are made with Component::create<T>(...): the constructors give every field its
// initial value, then the hooks preinitialize, createChildren and initialize run as the most
// derived class overrides them, then constructed() for the rest of a subclass's construction.

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "osvan/core/components/PropertyTable.h"
#include "osvan/core/handlers/CallbackKey.h"
#include "osvan/editor/core/IComponent.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace osvan::core::components {

class Component : public platform::display::Sprite, public virtual editor::core::IComponent {
  public:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    Component();
    ~Component() override;

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        c->runHooks();
        return c;
    }

    // Deferred calls of this component's methods, one pending call per method.
    template <class C>
    void callLater(void (C::*method)()) {
        callLaterKeyed(handlers::CallbackKey::of(static_cast<C*>(this), method),
                       &handlers::CallbackKey::callMember<C>);
    }
    template <class C>
    void exeCallLater(void (C::*method)()) {
        exeCallLaterKeyed(handlers::CallbackKey::of(static_cast<C*>(this), method));
    }

    // Dispatches a non-bubbling UIEvent when this very component listens for the type.
    void sendEvent(const std::string& type, std::any data = {});
    // Takes the component off its parent.
    virtual void remove();

    // Position: setting x or y (through any reference) moves at once and sends one "move" per
    // pass; reading first runs the pending anchoring.
    void setPosition(double x, double y);
    // On (the default): a move no one listens for queues no call; a listener added before the
    // pass that would have run it still gets its "move". Off: every move queues its call.
    static void setUnheardMovesQueued(bool queued);

    // Size: explicit, else the content size, else measured from the visible children.
    virtual double width();
    virtual double height();
    void setWidth(double v) override;
    void setHeight(double v) override;
    double displayWidth() { return width() * scaleX(); }
    double displayHeight() { return height() * scaleY(); }
    double layoutWidth() override { return displayWidth(); }
    double layoutHeight() override { return displayHeight(); }
    double measureWidth();
    double measureHeight();
    double explicitWidth() const { return width_; }
    double explicitHeight() const { return height_; }
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    // Setting scaleX or scaleY (through any reference) queues changeSize.
    void setScale(double v);
    double scale() const { return scaleX(); }
    virtual void commitMeasure() {}
    virtual void changeSize();
    virtual void setSize(double w, double h);
    void setBorder(int x, int y, int w, int h);

    // Pointer input and the disabled state.
    bool disabled() const { return disabled_; }
    virtual void setDisabled(bool v);

    // Data.
    const platform::data::Value& tag() const { return tag_; }
    void setTag(platform::data::Value v) { tag_ = std::move(v); }
    pugi::xml_node comXml() const override { return comXml_; }
    void setComXml(pugi::xml_node xml) override { comXml_ = xml; }
    const platform::data::Value& dataSource() const { return dataSource_; }
    virtual void setDataSource(const platform::data::Value& v);
    // A text, a HandlerPtr or a std::function<void()>; one that counts as true shows on roll-over.
    const std::any& toolTip() const { return toolTip_; }
    void setToolTip(std::any v);

    // Anchors; unset is not-a-number.
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    double left() const { return left_; }
    double right() const { return right_; }
    double centerX() const { return centerX_; }
    double centerY() const { return centerY_; }
    double centerDivX() const { return centerDivX_; }
    double centerDivY() const { return centerDivY_; }
    void setTop(double v) { setAnchor(top_, v); }
    void setBottom(double v) { setAnchor(bottom_, v); }
    void setLeft(double v) { setAnchor(left_, v); }
    void setRight(double v) { setAnchor(right_, v); }
    void setCenterX(double v) { setAnchor(centerX_, v); }
    void setCenterY(double v) { setAnchor(centerY_, v); }
    void setCenterDivX(double v) { setAnchor(centerDivX_, v); }
    void setCenterDivY(double v) { setAnchor(centerDivY_, v); }
    void resetPosition();
    bool layoutEnabled() const { return layOutEabled_; }

    // Letters that tell AdaptView and AdaptBox how to move or stretch this child.
    std::string posBehavior;

    // Sets a writable property by name from a value, converted to the property's type. False when
    // the component has no such property.
    bool setProperty(std::string_view name, const platform::data::Value& v);
    // The properties of this class, for the layout builder.
    virtual const PropertyTable& properties() const;
    static const PropertyTable& componentProperties();

    // Stores the value without assigning its keys (for subclasses that take it differently).
    void setDataSourceValue(const platform::data::Value& v) { dataSource_ = v; }

    // True for a full-screen dialog: anchoring inside it divides its size by its scale.
    virtual bool anchorsInUnscaledUnits() const { return false; }

  protected:
    void placementChanged() override;
    // Knows when "move" gains or loses its listeners (see placementChanged).
    void listenerCountChanged(const std::string& type, std::size_t count) override;
    void settlePlacement() const override;
    void sizeChanged() override;
    void mouseChildrenChanged() override { mouseChildrenWish_ = mouseChildren(); }
    // The flag goes to the current children that take pointer input too.
    void doubleClickChanged() override;
    // A child added (by any caller) gets the double-click flag, and resize notices go to this
    // component's and its parent's listeners.
    void childAdded(DisplayObject& child) override;

    virtual void preinitialize() {}
    virtual void createChildren() {}
    virtual void initialize() {}
    // The rest of a subclass's construction, after the hooks.
    virtual void constructed() {}

    double contentWidth_ = 0;
    double contentHeight_ = 0;

  private:
    void runHooks();
    void callLaterKeyed(const handlers::CallbackKey& key, void (*call)(const handlers::CallbackKey&));
    void exeCallLaterKeyed(const handlers::CallbackKey& key);
    void setAnchor(double& slot, double v);
    void sendMove() { sendEvent("move"); }
    void onAddedOrRemoved(platform::events::Event& e);
    void onParentResize(platform::events::Event& e);
    void onRollOver(platform::events::Event& e);
    void onRollOut(platform::events::Event& e);
    void notifyResize();

    double width_ = kUnset;
    double height_ = kUnset;
    bool disabled_ = false;
    platform::data::Value tag_;
    pugi::xml_node comXml_;
    platform::data::Value dataSource_;
    std::any toolTip_;
    bool mouseChildrenWish_ = false;
    double top_ = kUnset, bottom_ = kUnset, left_ = kUnset, right_ = kUnset;
    double centerX_ = kUnset, centerY_ = kUnset;
    double centerDivX_ = kUnset, centerDivY_ = kUnset;
    bool layOutEabled_ = false;
    // Someone listens for "move" here.
    bool moveHeard_ = false;
    // A move no one listened for, not sent: the render pass its call would have run in (0: none).
    std::uint64_t moveUnsentFor_ = 0;
    // The parent whose resizes this component follows.
    std::weak_ptr<platform::events::EventDispatcher> watchedParent_;
};

}  // namespace osvan::core::components
