#pragma once
// The failure lines of the game's loaders (pictures, packages, layouts, skeletons, sounds, videos)
// and the display runtime's errors (undecodable pictures, missing fonts). A scripted run fails on
// the first one its script does not expect by an expect-miss pattern.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class LoadMisses {
  public:
    explicit LoadMisses(std::vector<std::string> expected = {}) : expected_(std::move(expected)) {}

    // Whether a game log line reports something that could not be loaded.
    static bool isMiss(std::string_view line);
    // The first unexpected miss among lines[from...]; `from` moves past the lines read. A log that
    // has been emptied since starts over.
    std::optional<std::string> scan(const std::vector<std::string>& lines, std::size_t& from) const;
    // A display runtime error (always a miss) unless expected.
    std::optional<std::string> display(const std::string& message) const;

  private:
    bool expected(std::string_view line) const;
    std::vector<std::string> expected_;
};

}  // namespace client
