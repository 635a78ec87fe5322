#pragma once
// Read access to the files below one root folder, by relative name ("iso/configuration.xml").
// Names are checked by PathGuard, so a name from the server cannot reach outside the root, and
// neither can a symbolic link inside it.

#include "platform/data/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::fs {

class FileFolder {
  public:
    explicit FileFolder(std::filesystem::path root) : root_(std::move(root)) {}
    virtual ~FileFolder() = default;

    const std::filesystem::path& root() const { return root_; }
    // Absolute path of a name; throws FileError for an unsafe name or one that links lead out of
    // the root.
    std::filesystem::path path(std::string_view name) const;
    // False for unsafe names and for anything that is not a regular file.
    bool exists(std::string_view name) const;
    // nullopt when the file is missing; FileError for an unsafe name or a read failure.
    std::optional<data::Bytes> read(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

}  // namespace platform::fs
