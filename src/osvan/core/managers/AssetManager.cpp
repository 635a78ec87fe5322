/*
 * Holds resource packages in the order they were added and answers lookups by name from them,
 * newest first. Pictures handed out are clones, so a caller can dispose of one without touching
 * the package. Two maps sit in front of the packages: one keeps whole pictures, the other strips
 * of frames cut from a picture. An entry stays until its dispose or destroy call, which also
 * releases the pixels for everyone still holding the same pointer.
 */
#include "osvan/core/managers/AssetManager.h"

#include "App.h"
#include "osvan/core/utils/BitmapUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ResourcePackage.h"

namespace osvan::core::managers {

using platform::display::ResourcePackage;

void AssetManager::addPackage(std::shared_ptr<ResourcePackage> package) {
    if (package) packages_.push_back(std::move(package));
}

// A failed parse returns before the fonts are registered or the package is added, so bad bytes
// leave the manager as it was.
bool AssetManager::loadPackage(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    auto p = ResourcePackage::parse(bytes.data(), bytes.size(), what);
    if (!p) return false;
    p->registerFonts();
    addPackage(std::move(p));
    return true;
}

// The quiet check: unlike getClass it logs nothing for a missing name, so it suits names that may
// be absent.
bool AssetManager::hasClass(const std::string& name) const {
    for (const auto& p : packages_)
        if (p->hasDefinition(name)) return true;
    return false;
}

std::shared_ptr<ResourcePackage> AssetManager::getClass(const std::string& name) const {
    // Walks from the newest package back, so when two packages define the same name the one added
    // last answers.
    for (auto it = packages_.rbegin(); it != packages_.rend(); ++it)
        if ((*it)->hasDefinition(name)) return *it;
    App::log().error(this, "Miss Asset:", name);
    return nullptr;
}

std::shared_ptr<platform::display::DisplayObject> AssetManager::getAsset(const std::string& name) const {
    auto p = getClass(name);
    return p ? p->createInstance(name) : nullptr;
}

AssetManager::Bmd AssetManager::freshBitmap(const std::string& name) const {
    auto p = getClass(name);
    // A name that is defined but is no bitmap gives nullptr here, without a log line.
    if (!p || p->kind(name) != ResourcePackage::Kind::Bitmap) return nullptr;
    auto shared = p->bitmapData(name);
    // A copy of its own: releasing it must not take the package's picture away.
    return shared ? shared->clone() : nullptr;
}

AssetManager::Bmd AssetManager::getBitmapData(const std::string& name, bool cache) {
    // A hit returns the shared cached picture whatever the cache flag says; the flag only decides
    // whether a new clone is kept.
    if (auto it = bitmaps_.find(name); it != bitmaps_.end()) return it->second.bitmap;
    Bmd b = freshBitmap(name);
    // A fresh picture comes from a package only.
    if (b && cache) bitmaps_[name] = Cached{b, true};
    return b;
}

std::optional<AssetManager::Bmd> AssetManager::definedBitmapData(const std::string& name, bool cache) {
    if (auto it = bitmaps_.find(name); it != bitmaps_.end() && it->second.defined) return it->second.bitmap;
    // An empty optional means that no package defines the name, even if a picture was cached under
    // it by hand. A defined name that is no bitmap gives an optional holding nullptr.
    if (!hasClass(name)) return std::nullopt;
    Bmd b = getBitmapData(name, cache);
    // Marks the entry so that later calls skip the package search; without an entry there is
    // nothing to mark.
    if (auto it = bitmaps_.find(name); it != bitmaps_.end()) it->second.defined = true;
    return b;
}

std::shared_ptr<platform::display::Bitmap> AssetManager::getBitmap(const std::string& name, bool cache) {
    auto b = getBitmapData(name, cache);
    return b ? std::make_shared<platform::display::Bitmap>(b) : nullptr;
}

AssetManager::Strip AssetManager::getClips(const std::string& name, int xNum, int yNum, bool cache,
                                           Bmd source) {
    // The grid is not part of the key: a strip cut 4 by 1 also answers a later request for 2 by 2.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // Takes a fresh clone and not getBitmapData, because the source is disposed after the cut and
    // a cached picture would be lost with it.
    Bmd src = source ? source : freshBitmap(name);
    if (!src) return {};
    Strip strip = utils::BitmapUtils::createClips(src, xNum, yNum);
    src->dispose();
    if (cache) clips_[name] = strip;
    return strip;
}

// The pointer leads into the map, so it must not be used after destroyClips for that name.
const AssetManager::Strip* AssetManager::cutClips(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? &it->second : nullptr;
}

void AssetManager::cacheBitmapData(const std::string& name, Bmd bitmap) {
    // Replaces only the picture and keeps the entry's defined mark; a null picture creates no
    // entry.
    if (bitmap) bitmaps_[name].bitmap = std::move(bitmap);
}

void AssetManager::cacheClips(const std::string& name, Strip strip) {
    if (!strip.empty()) clips_[name] = std::move(strip);
}

void AssetManager::disposeBitmapData(const std::string& name) {
    auto it = bitmaps_.find(name);
    if (it == bitmaps_.end()) return;
    if (it->second.bitmap) it->second.bitmap->dispose();
    bitmaps_.erase(it);
}

void AssetManager::destroyClips(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    // Copies of the strip share these frames, so strips handed out earlier lose their pixels too.
    for (auto& f : it->second)
        if (f) f->dispose();
    clips_.erase(it);
}

}  // namespace osvan::core::managers
