#pragma once
// The taps of the contest's popups: whether a tap landed in the popup's child of that name, and
// the close button that hides the popup.

#include <string_view>

namespace osvan::core::components {
class MyDialog;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::plantRank {

class PopupTap {
  public:
    static bool on(const osvan::core::components::MyDialog& popup, platform::events::MouseEvent& e,
                   std::string_view name);
    // Hides the popup when the tap is on its "closeBtn".
    static void closeOn(osvan::core::components::MyDialog& popup, platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::plantRank
