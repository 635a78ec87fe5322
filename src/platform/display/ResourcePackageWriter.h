#pragma once
// Builds a resource package (see ResourcePackage for the layout).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/ResourcePackage.h"

namespace platform::display {

class ResourcePackageWriter {
  public:
    // Throws ResourcePackageError for empty or over-long names, duplicates and oversize data.
    void addBitmap(const std::string& name, std::vector<std::uint8_t> encodedPicture);
    void addClip(const std::string& name, const ResourcePackage::Clip& clip);
    void addFont(const std::string& name, std::vector<std::uint8_t> fontFile);
    std::vector<std::uint8_t> bytes() const;

  private:
    struct Item {
        ResourcePackage::Kind kind;
        std::string name;
        std::vector<std::uint8_t> payload;
    };
    void add(ResourcePackage::Kind kind, const std::string& name, std::vector<std::uint8_t> payload);
    std::vector<Item> items_;
};

}  // namespace platform::display
