/*
 * Turns an address into a shown picture. setUrl() first asks the asset store for bitmap data,
 * tries a second name for common pictures, and only then starts an asynchronous load that ends in
 * onLoaded(). These ways meet in setBitmapData(), which records the natural size, fits the bitmap
 * to the control and sends the events. url_ ties them together: it holds the name being waited
 * for, so a late result can be told from the current one.
 */
#include "osvan/core/components/Image.h"

#include "App.h"
#include "osvan/core/components/ListValues.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/utils/StringUtils.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;

// The address waits in initUrl_ because setUrl() may need bitmap_, which exists only after
// createChildren().
Image::Image(std::optional<std::string> url) : initUrl_(std::move(url)) {}

void Image::createChildren() {
    bitmap_ = std::make_shared<AutoBitmap>();
    addChild(bitmap_);
}

// An empty or null address is still stored, so a load in progress no longer matches and its result
// is dropped.
void Image::setUrl(const std::optional<std::string>& value) {
    if (value == url_) return;
    url_ = value;
    if (!value || value->empty()) return;
    std::string name = *value;
    if (auto defined = App::asset().definedBitmapData(name)) {
        setBitmapData(std::move(*defined));
        return;
    }
    static constexpr std::string_view kCommon = "png.common.";
    // A common picture not found under its first name is tried under another: "png.common.btn"
    // becomes "png.common3.btn".
    if (auto at = name.find(kCommon); at != std::string::npos) {
        name.replace(at, kCommon.size(), "png.common3.");
        // url_ must take the new name before the load starts, since onLoaded() compares it with
        // the name requested.
        url_ = name;
        if (auto defined = App::asset().definedBitmapData(name)) {
            setBitmapData(std::move(*defined));
            return;
        }
    }
    // The weak pointer keeps the pending load from owning the image; if the image is gone by then,
    // onLoaded() is not called.
    std::weak_ptr<platform::events::EventDispatcher> self = weak_from_this();
    App::mloader().loadBMD(name, 1,
                           handlers::Handler::make([self, this, name](const handlers::HandlerArgs& a) {
                               if (self.lock())
                                   onLoaded(name, handlers::Handler::arg<managers::ResContent>(a, 0));
                           }));
}

void Image::onLoaded(const std::string& requested, const managers::ResContent& content) {
    // Only the last address set is ever shown.
    if (url_ != requested || !content.bitmap()) return;
    setBitmapData(content.bitmap());
}

void Image::setBitmapData(AutoBitmap::BitmapDataPtr data) {
    if (!data) return;
    const double oldW = contentWidth_, oldH = contentHeight_;
    contentWidth_ = data->width();
    contentHeight_ = data->height();
    bitmap_->setBitmapData(data);
    // The bitmap takes the control's width and height, not those of the data.
    bitmap_->setWidth(width());
    bitmap_->setHeight(height());
    sendEvent(events::UIEvent::IMAGE_LOADED);
    // Listeners hear of a resize only when the natural size changes under a parent; swapping one
    // 40 by 20 picture for another sends IMAGE_LOADED alone.
    if (parent() && (oldW != contentWidth_ || oldH != contentHeight_)) {
        sendEvent(platform::events::Event::RESIZE);
        if (parent()->hasEventListener(platform::events::Event::RESIZE))
            parent()->dispatchEvent(platform::events::Event(platform::events::Event::RESIZE));
    }
}

void Image::setWidth(double v) {
    Component::setWidth(v);
    // Passes on what width() reports after the base has stored the value, so bitmap and control
    // agree.
    bitmap_->setWidth(width());
}

void Image::setHeight(double v) {
    Component::setHeight(v);
    bitmap_->setHeight(height());
}

std::optional<std::string> Image::sizeGrid() const {
    if (!bitmap_->sizeGrid()) return std::nullopt;
    return ListValues::join(*bitmap_->sizeGrid());
}

void Image::setSizeGrid(const std::optional<std::string>& value) {
    if (!value) {
        bitmap_->setSizeGrid(std::nullopt);
        return;
    }
    bitmap_->setSizeGrid(utils::StringUtils::fillArray(Styles::defaultSizeGrid, *value, PropKind::Int));
}

void Image::setDataSource(const Value& v) {
    Component::setDataSource(v);
    // A value that is not a string leaves the picture alone.
    if (v.isString()) setUrl(v.asString());
}

void Image::dispose(bool clearFromLoader) {
    bitmap_->dispose();
    if (!url_ || url_->empty()) return;
    // url_ may hold the rewritten common name, which is the one the data was found or loaded
    // under.
    App::asset().disposeBitmapData(*url_);
    if (clearFromLoader) App::mloader().clearResLoaded(*url_);
}

// Built once, on the first call, on top of the base component's table. "url" and "skin" both lead
// to setUrl().
const PropertyTable& Image::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using I = Image;
        p.add<I>("url", PropKind::Text, [](I& c, const Value& v) { c.setUrl(v.asString()); });
        p.add<I>("skin", PropKind::Text, [](I& c, const Value& v) { c.setUrl(v.asString()); });
        p.add<I>("sizeGrid", PropKind::Text, [](I& c, const Value& v) { c.setSizeGrid(v.asString()); });
        p.add<I>("smoothing", PropKind::Bool, [](I& c, const Value& v) { c.setSmoothing(v.asBool()); });
        p.add<I>("anchorX", PropKind::Real, [](I& c, const Value& v) { c.setAnchorX(v.asNumber()); });
        p.add<I>("anchorY", PropKind::Real, [](I& c, const Value& v) { c.setAnchorY(v.asNumber()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
