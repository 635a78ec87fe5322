#pragma once
// The banned-word list "warnningwords.txt": comma-separated entries that no player-written name
// or text may contain. Every panel that takes such a text loads it at each showing and tests
// with it. Until a list has arrived, or when none arrives, nothing is refused here: the server
// checks the words itself and answers with its own refusal.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw::utils {

class WarnningWords {
  public:
    static constexpr const char* kFile = "warnningwords.txt";

    WarnningWords() = default;
    WarnningWords(const WarnningWords&) = delete;
    WarnningWords& operator=(const WarnningWords&) = delete;

    // Asks the shared loader for the list at the address (the loader's cache answers a repeat).
    void load(const std::string& address);
    // Takes the text of the list; an empty text keeps the entries of the last load.
    void setText(std::string_view text);
    const std::vector<std::string>& entries() const { return entries_; }
    // Forgets the list (a test starts from a panel that never loaded one).
    void clear() { entries_.clear(); }

    // The first entry the text contains, or empty when it contains none. Each entry loses its first
    // blank only (line breaks stay); entries left empty are skipped; exact, case-sensitive.
    std::string findIn(std::string_view text) const;
    // True when the text contains no entry.
    bool checkUserNameIsLegal(std::string_view text) const { return findIn(text).empty(); }

  private:
    std::vector<std::string> entries_;
    // A load that ends after this list is gone finds this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fw::utils
