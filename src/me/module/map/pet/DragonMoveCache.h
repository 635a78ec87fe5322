#pragma once
// The frame cache of the pet animations, shared by every DragonMove for the whole run: per
// resource path and state the captured frames (cacheOfImage) and how many views hold them
// (numDic), plus the parsed resources themselves (the registry of known clip classes).
//
// A picture is freed only when the last view holding it lets go; the count always equals the
// number of views that hold the frames.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/module/map/pet/DragonFrames.h"

namespace platform::skeletal {
class SkeletonFactory;
}

namespace me::module::map::pet {

class DragonMoveCache {
  public:
    // Makes the frames of one state of a known resource; false when it cannot.
    using Capture = std::function<bool(const std::string& path, const std::string& symbol,
                                       const std::string& state, DragonFrames& out)>;

    static DragonMoveCache& shared();
    DragonMoveCache();
    ~DragonMoveCache();

    // The entry of a path and state, made empty when missing.
    DragonFrames& entry(const std::string& path, const std::string& state);
    const DragonFrames* find(const std::string& path, const std::string& state) const;
    int holds(const std::string& path, const std::string& state) const;
    void hold(const std::string& path, const std::string& state);
    // One hold less; when none is left and `free` is set, the pictures are freed and the entry cleared.
    void release(const std::string& path, const std::string& state, bool free = true);

    // The registry: a resource is known once its bytes were parsed (bad bytes leave it unknown).
    bool knows(const std::string& path) const;
    bool putResource(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Frames of a known resource through the capture (the armature of the class name, drawn).
    bool capture(const std::string& path, const std::string& symbol, const std::string& state,
                 DragonFrames& out);
    void setCapture(Capture c) { capture_ = std::move(c); }
    // Forgets every entry, count and resource (tests; logout keeps them).
    void clear();

    // The child action of a state: one resource names its "attack" "sttack".
    static std::string childOf(const std::string& symbol, const std::string& state);

  private:
    bool captureArmature(const std::string& path, const std::string& symbol, const std::string& state,
                         DragonFrames& out);

    std::map<std::string, std::map<std::string, DragonFrames>> cacheOfImage_;
    std::map<std::string, std::map<std::string, int>> numDic_;
    std::map<std::string, std::shared_ptr<platform::skeletal::SkeletonFactory>> resources_;
    Capture capture_;
};

}  // namespace me::module::map::pet
