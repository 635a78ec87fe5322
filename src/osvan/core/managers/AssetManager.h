#pragma once
// Named pictures, clips and fonts of the loaded resource packages, with caches of bitmaps and
// of cut frame strips by name. A missing name logs "Miss Asset:" and gives nothing.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::display {
class BitmapData;
class Bitmap;
class DisplayObject;
class ResourcePackage;
}  // namespace platform::display

namespace osvan::core::managers {

class AssetManager {
  public:
    using Bmd = std::shared_ptr<platform::display::BitmapData>;
    using Strip = std::vector<Bmd>;

    // Adds a package's definitions to the shared domain (later packages win for a name).
    void addPackage(std::shared_ptr<platform::display::ResourcePackage> package);
    // Parses package bytes and adds them; false (logged) for bytes that are no package.
    bool loadPackage(const std::vector<std::uint8_t>& bytes, const std::string& what);

    bool hasClass(const std::string& name) const;
    // The package that defines the name; nullptr (logged) when none does.
    std::shared_ptr<platform::display::ResourcePackage> getClass(const std::string& name) const;
    std::shared_ptr<platform::display::DisplayObject> getAsset(const std::string& name) const;
    Bmd getBitmapData(const std::string& name, bool cache = true);
    // hasClass and then getBitmapData in one: no value when no package defines the name. A name
    // whose picture is cached from a package is answered by the cache alone (packages are only
    // ever added, so a name once defined stays defined).
    std::optional<Bmd> definedBitmapData(const std::string& name, bool cache = true);
    std::shared_ptr<platform::display::Bitmap> getBitmap(const std::string& name, bool cache = true);
    // The frames of a picture, xNum across and yNum down, cached by name alone. A given source is
    // cut instead of the named picture and released after the cut.
    Strip getClips(const std::string& name, int xNum, int yNum, bool cache = true, Bmd source = nullptr);
    // The frames cut from the name before, without a copy; nullptr when none are kept.
    const Strip* cutClips(const std::string& name) const;
    void cacheBitmapData(const std::string& name, Bmd bitmap);
    void cacheClips(const std::string& name, Strip strip);
    void disposeBitmapData(const std::string& name);
    void destroyClips(const std::string& name);

  private:
    Bmd freshBitmap(const std::string& name) const;

    std::vector<std::shared_ptr<platform::display::ResourcePackage>> packages_;
    struct Cached {
        Bmd bitmap;
        // Known to be a package's name (a picture cached by name alone may be none).
        bool defined = false;
    };
    std::unordered_map<std::string, Cached> bitmaps_;
    std::unordered_map<std::string, Strip> clips_;
};

}  // namespace osvan::core::managers
