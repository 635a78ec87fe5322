#pragma once
// The two cells of the result popups on the furnace's result layout (the furnace, breeding and
// plantation results): a cell's picture and text, and the cells side by side or the one shown
// centred.

#include <memory>
#include <optional>
#include <string>

#include "me/view/ui/danyao/danlugetUI.h"

namespace osvan::core::components {
class Box;
}

namespace me::view::panel::danyao {

class ResultBoxes {
  public:
    // Shows the cell with its picture (drawn pictureSize square when given) and its text.
    static void fill(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& picture,
                     const std::string& text, int fontSize, std::optional<double> pictureSize = std::nullopt);
    static void place(me::view::ui::danyao::danlugetUI& popup);
};

}  // namespace me::view::panel::danyao
