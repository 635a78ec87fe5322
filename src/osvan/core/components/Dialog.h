#pragma once
// A window of the dialog manager: shown plain or as a modal popup, closed by its buttons named
// "close", "cancel", "sure", "no", "ok" or "yes", which closeHandler then learns.

#include <optional>
#include <string>

#include "osvan/core/components/View.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Rectangle.h"

namespace platform::events {
class MouseEvent;
}

namespace osvan::core::components {

class Dialog : public View {
  public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SURE = "sure";
    static constexpr const char* NO = "no";
    static constexpr const char* OK = "ok";
    static constexpr const char* YES = "yes";

    void show(bool closeOther = false);
    void popup(bool closeOther = false);
    // Leaves the manager, then closeHandler runs with the type appended (none without one).
    void close(const std::optional<std::string>& type = std::nullopt);
    bool isPopup() const { return parent() != nullptr; }

    const std::optional<platform::display::Rectangle>& dragArea() const { return dragArea_; }
    // "x,y,width,height"; an empty text removes the drag area.
    void setDragArea(const std::string& value);

    bool popupCenter = true;
    handlers::HandlerPtr closeHandler;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::MouseEvent& e);
    void onDown(platform::events::MouseEvent& e);

    std::optional<platform::display::Rectangle> dragArea_;
};

}  // namespace osvan::core::components
