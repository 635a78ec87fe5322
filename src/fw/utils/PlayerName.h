#pragma once
// What the client does to a player's name before sending it: direction controls are taken out
// (they would make the name display reversed to other players), and a name that shows nothing
// (only blanks, invisible, format or control characters) counts as empty. The server's own check
// stays the authority.

#include <string>

namespace fw::utils {

class PlayerName {
  public:
    PlayerName() = delete;

    // The prompt that refuses a name that shows nothing.
    static constexpr const char* kEmptyPrompt = "用户名称不能为空，请输入！";

    // The name without direction overrides, embeddings, isolates and marks.
    static std::string stripDirectionControls(const std::string& name);
    // True when no character of the name is visible (an empty name too).
    static bool showsNothing(const std::string& name);
};

}  // namespace fw::utils
