#pragma once
// The system clipboard when a display is open, else a clipboard of this process (headless runs).

#include <string>

namespace platform::runtime {

class Clipboard {
  public:
    static std::string getText();
    static void setText(const std::string& text);
    static void clear() { setText(""); }
};

}  // namespace platform::runtime
