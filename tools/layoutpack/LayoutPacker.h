#pragma once
// Packs layout XML files into the layout database "ui.sth": one zlib stream of one AMF3 dynamic
// object whose members map each layout path to its document as an AMF3 XML value.

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace layoutpack {

class LayoutPackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LayoutPacker {
  public:
    // Every "*.xml" under root, by its path relative to root with "/" between folders. Throws
    // LayoutPackError for a layout nested more than two folders deep or not well-formed.
    static std::map<std::string, std::string> collect(const std::filesystem::path& root);
    // The bytes of "ui.sth" for the layouts, in path order.
    static std::vector<std::uint8_t> pack(const std::map<std::string, std::string>& layouts);
};

}  // namespace layoutpack
