/*
 * Keeps captured pet frames by resource path and state, with a separate count of their holders,
 * and the parsed resources the frames are drawn from. putResource turns bytes into a factory;
 * capture builds an armature from it and has M2B draw one state into a DragonFrames supplied by
 * the caller, storing nothing itself. hold and release move the count, and a release that leaves
 * no holder may dispose the pictures.
 */
#include "me/module/map/pet/DragonMoveCache.h"

#include "App.h"
#include "me/module/map/pet/M2B.h"
#include "platform/skeletal/ArmatureDisplay.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonFactory.h"

namespace me::module::map::pet {

DragonMoveCache& DragonMoveCache::shared() {
    // Never destroyed: views held by the program's singletons let go of their frames after the
    // function statics are gone at exit.
    static auto* cache = new DragonMoveCache;
    return *cache;
}

DragonMoveCache::DragonMoveCache() = default;
DragonMoveCache::~DragonMoveCache() = default;

// Makes the count row along with the frames; try_emplace leaves an existing count alone. The
// reference stays good while other entries are added, because std::map does not move its nodes.
DragonFrames& DragonMoveCache::entry(const std::string& path, const std::string& state) {
    numDic_[path].try_emplace(state, 0);
    return cacheOfImage_[path][state];
}

const DragonFrames* DragonMoveCache::find(const std::string& path, const std::string& state) const {
    const auto p = cacheOfImage_.find(path);
    if (p == cacheOfImage_.end()) return nullptr;
    const auto s = p->second.find(state);
    return s == p->second.end() ? nullptr : &s->second;
}

int DragonMoveCache::holds(const std::string& path, const std::string& state) const {
    const auto p = numDic_.find(path);
    if (p == numDic_.end()) return 0;
    const auto s = p->second.find(state);
    return s == p->second.end() ? 0 : s->second;
}

void DragonMoveCache::hold(const std::string& path, const std::string& state) {
    ++numDic_[path][state];
}

void DragonMoveCache::release(const std::string& path, const std::string& state, bool free) {
    int& n = numDic_[path][state];
    // With two holds the first release leaves 1 and returns, the second reaches 0 and goes on to
    // free. The count does not drop below 0.
    if (n > 0) --n;
    if (n > 0 || !free) return;
    auto& e = cacheOfImage_[path][state];
    for (auto& f : e.bmp)
        if (f.bmp) f.bmp->dispose();
    // Only the content is reset. The row stays, so find() then gives an empty entry, not null.
    e = DragonFrames{};
}

bool DragonMoveCache::knows(const std::string& path) const {
    return resources_.count(path) != 0;
}

bool DragonMoveCache::putResource(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Parsing goes into a fresh factory that is stored only on success, so bad bytes leave an
    // earlier resource of the same path in place.
    auto factory = std::make_shared<platform::skeletal::SkeletonFactory>();
    try {
        factory->parse(bytes);
    } catch (const platform::skeletal::SkeletalError& e) {
        App::log().warn("DragonMove", "bad pet animation", path, e.what());
        return false;
    }
    if (!factory->hasData()) return false;
    resources_[path] = std::move(factory);
    return true;
}

bool DragonMoveCache::capture(const std::string& path, const std::string& symbol, const std::string& state,
                              DragonFrames& out) {
    // A capture set by setCapture replaces the armature drawing entirely, including its check that
    // the resource is known.
    if (capture_) return capture_(path, symbol, state, out);
    return captureArmature(path, symbol, state, out);
}

bool DragonMoveCache::captureArmature(const std::string& path, const std::string& symbol,
                                      const std::string& state, DragonFrames& out) {
    const auto it = resources_.find(path);
    if (it == resources_.end()) return false;
    auto display = it->second->buildArmatureDisplay(symbol);
    // A resource without the class shows nothing.
    if (!display) return false;
    // Our armatures stand on their own origin (the pet's feet), so their frames keep it.
    out.isNew = true;
    out.frameRate = 12;
    out.bmp = M2B::transformM2B(*display, childOf(symbol, state), out.frameRate);
    if (out.bmp.empty()) return false;
    // The bound is taken from the first frame alone; later frames can have other sizes and
    // offsets.
    const auto& first = out.bmp.front();
    out.bound = {first.offset.x, first.offset.y, static_cast<double>(first.bmp->width()),
                 static_cast<double>(first.bmp->height())};
    return true;
}

std::string DragonMoveCache::childOf(const std::string& symbol, const std::string& state) {
    return symbol == "31015_zumbra_cl_3" && state == "attack" ? std::string("sttack") : state;
}

void DragonMoveCache::clear() {
    cacheOfImage_.clear();
    numDic_.clear();
    resources_.clear();
    capture_ = nullptr;
}

}  // namespace me::module::map::pet
