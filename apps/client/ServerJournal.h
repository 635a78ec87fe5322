#pragma once
// What the development server says it answered (its journal, one JSON line a gateway call), read
// as the run goes: which calls it accepted (applied, err 0) and whether a call came again with a
// msgid already answered. Only a resend after a lost or held-back reply may repeat one (the held
// original, answered after its resend, comes second).

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace client {

class ServerJournal {
  public:
    explicit ServerJournal(std::filesystem::path file) : file_(std::move(file)) {}

    struct News {
        std::size_t accepted = 0;          // calls applied with err 0 since the last read
        std::optional<std::string> fault;  // the first repeated msgid, named
    };
    // Reads the lines written since the last read (a line not yet ended waits for the next).
    News read();

  private:
    std::filesystem::path file_;
    std::streamoff offset_ = 0;
    // By account and msgid: the command first sent with it, and whether its reply was lost.
    std::map<std::pair<std::string, std::string>, std::pair<int, bool>> seen_;
};

}  // namespace client
