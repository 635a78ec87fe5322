#pragma once
// An action field of the battle tables: a code, then ":" and its arguments separated by ",".
// "5:10,20" is code 5 with ["10", "20"]; "5" and "5:1:2" are code 5 without arguments.

#include <cstdint>
#include <string>
#include <vector>

namespace me::module::fight::config {

class ActionConfig {
  public:
    std::string action;
    std::vector<std::string> args;

    void readConfig(const std::string& text);
    // Several actions joined by "|"; none for "".
    static std::vector<ActionConfig> readActions(const std::string& text);

    // The code as a number (a text of digits equals the number it spells); 0 for no number.
    std::int32_t code() const { return code_; }
    // Argument i as a number; 0 when absent or no number.
    double arg(std::size_t i) const { return i < numbers_.size() ? numbers_[i] : 0; }
    std::int32_t intArg(std::size_t i) const { return i < ints_.size() ? ints_[i] : 0; }

  private:
    // Read once: the rules ask for them at every hit.
    std::int32_t code_ = 0;
    std::vector<double> numbers_;
    std::vector<std::int32_t> ints_;
};

}  // namespace me::module::fight::config
