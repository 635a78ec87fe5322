/*
 * Loads an island's background picture and answers questions about its size and its drawn pixels.
 * The constructor builds the picture paths, and loadOwnIslands walks through them by loadIndex_:
 * loadNext asks the loader, pictureArrived puts up a scaled holder and asks for the next, and the
 * completion runs after the last. islandWidth and islandHeight measure the first holder, while
 * drawnAt reads the unscaled pixels of the same picture.
 */
#include "me/view/scene/map/BackgroundItem.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace me::view::scene::map {

BackgroundItem::BackgroundItem(std::string id, std::vector<std::string> version, int /*islandNum*/,
                               double scale)
    : id_(std::move(id)),
      version_(std::move(version)),
      scale_(std::isfinite(scale) && scale > 0 ? scale : 1),
      path_(URI::islandUrl()) {
    buildPaths();
}

void BackgroundItem::buildPaths() {
    // One island picture only: the count given is not used.
    picPaths_.clear();
    if (!id_.empty()) picPaths_.push_back(path_ + getIdByOrder(1) + ".png");
}

void BackgroundItem::setIslandNum(int /*islandNum*/) {
    buildPaths();
}

// Replaces the last digit of the id by that digit plus order - 1, so order 1 gives the id itself:
// "bg1" with order 3 gives "bg3", and "bg9" with order 2 gives "bg10". An id that does not end in
// a digit comes back unchanged.
std::string BackgroundItem::getIdByOrder(int order) const {
    if (id_.empty()) return id_;
    const char last = id_.back();
    if (last < '0' || last > '9') return id_;
    return id_.substr(0, id_.size() - 1) + std::to_string(last - '0' + order - 1);
}

void BackgroundItem::loadOwnIslands(bool /*isTween*/, std::function<void()> complete) {
    if (picPaths_.empty()) return;
    complete_ = std::move(complete);
    ++loadToken_;
    loadIndex_ = 0;
    loadNext();
}

void BackgroundItem::loadNext() {
    const std::size_t index = loadIndex_;
    const int token = loadToken_;
    std::weak_ptr<platform::events::EventDispatcher> alive = weak_from_this();
    App::mapLoader().loadBMD(
        picPaths_[index], osvan::core::handlers::Handler::make([this, alive, index, token](const auto& args) {
            // The expiry test has to stand first: loadToken_ is a member, and the item may be gone
            // when the loader answers.
            if (alive.expired() || token != loadToken_) return;
            const auto content =
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0);
            pictureArrived(index, content.bitmap());
        }));
}

void BackgroundItem::pictureArrived(std::size_t index,
                                    const std::shared_ptr<platform::display::BitmapData>& data) {
    // A cover put up while a background was waited for comes down with it.
    me::view::panel::start::UIWaitLoadPopup::hide();
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->setScaleX(scale_);
    holder->setScaleY(scale_);
    // A failed load leaves the holder empty; what follows runs as usual.
    if (data) holder->addChild(std::make_shared<platform::display::Bitmap>(data));
    const int number = static_cast<int>(index) + 1;
    if (number == 1) firstPicture_ = data;
    // A repeated load finds the holder of the earlier one under the same number and takes it off,
    // so two pictures never lie on each other.
    if (auto old = bgMcDic_.find(number); old != bgMcDic_.end() && old->second->parent())
        old->second->parent()->removeChild(old->second.get());
    bgMcDic_[number] = holder;
    addChild(holder);
    holder->setX(0);
    holder->setY(0);
    loadIndex_ = index + 1;
    if (loadIndex_ < picPaths_.size()) {
        loadNext();
        return;
    }
    // Moved out before the call, so a completion that starts another load can store a new one
    // without losing it here.
    if (auto done = std::move(complete_)) {
        complete_ = nullptr;
        done();
    }
}

double BackgroundItem::islandWidth() const {
    auto it = bgMcDic_.find(1);
    return it == bgMcDic_.end() ? 0 : it->second->width();
}

bool BackgroundItem::drawnAt(double x, double y) const {
    if (!firstPicture_ || !(scale_ > 0)) return true;
    const double w = firstPicture_->width(), h = firstPicture_->height();
    const double u = x / scale_, v = y / scale_;
    // The edges (within rounding) belong to the first and last columns and rows.
    constexpr double kEdge = 1e-6;
    // Written as a negated test so that a NaN coordinate, which fails each comparison, counts as
    // outside.
    if (!(u >= -kEdge && v >= -kEdge && u <= w + kEdge && v <= h + kEdge)) return false;
    // On a picture 100 pixels wide, u = 100 would name column 100; the clamp takes it back to 99,
    // the last one.
    const double px = std::clamp(std::floor(u), 0.0, w - 1), py = std::clamp(std::floor(v), 0.0, h - 1);
    return (firstPicture_->getPixel32(static_cast<int>(px), static_cast<int>(py)) >> 24) >= 128;
}

double BackgroundItem::islandHeight() const {
    auto it = bgMcDic_.find(1);
    return it == bgMcDic_.end() ? 0 : it->second->height();
}

}  // namespace me::view::scene::map
