#pragma once
// Turns pointer, touch and key input at stage coordinates into the tree's events: picks the target
// by hit testing, sends over/out and roll over/out, synthesises click and double click, routes
// keys and typed text to the focused node. The primary touch point also drives the mouse events,
// as on the phone.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace platform::display {

class DisplayObject;
class Stage;

class InputRouter {
  public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    // Times are milliseconds of the runtime clock (double clicks need them).
    void mouseMove(double x, double y, std::int64_t timeMs = 0);
    void mouseDown(double x, double y, std::int64_t timeMs = 0);
    void mouseUp(double x, double y, std::int64_t timeMs = 0);
    void mouseWheel(double x, double y, int delta);
    void touchBegin(int id, double x, double y, std::int64_t timeMs = 0);
    void touchMove(int id, double x, double y, std::int64_t timeMs = 0);
    void touchEnd(int id, double x, double y, std::int64_t timeMs = 0);
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, bool ctrl = false, bool alt = false,
                 bool shift = false);
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, bool ctrl = false, bool alt = false,
               bool shift = false);
    void textInput(const std::string& utf8);
    // An input method's composition, delivered to the focused node.
    void textEditing(const std::string& utf8, int cursor);

    // The node under a stage point that would receive a press (the stage when none).
    DisplayObject* targetAt(double x, double y) const;
    // Touch points also send mouse events (on by default).
    void setMouseFromTouch(bool v) { mouseFromTouch_ = v; }
    bool mouseDown() const { return buttonDown_; }
    // The node the pointer is over (nullptr when none).
    DisplayObject* overTarget() const { return over_.lock().get(); }
    int activeTouches() const { return static_cast<int>(touches_.size()); }
    static constexpr std::int64_t kDoubleClickMs = 500;

  private:
    void sendMouse(DisplayObject* target, const char* type, double x, double y,
                   DisplayObject* related = nullptr, int delta = 0);
    void sendTouch(DisplayObject* target, const char* type, int id, bool primary, double x, double y);
    void updateOver(DisplayObject* target, double x, double y);

    Stage& stage_;
    std::weak_ptr<DisplayObject> over_;
    std::weak_ptr<DisplayObject> down_;
    std::weak_ptr<DisplayObject> lastClick_;
    std::int64_t lastClickTime_ = -1000000;
    bool buttonDown_ = false;
    bool mouseFromTouch_ = true;
    struct TouchPoint {
        std::weak_ptr<DisplayObject> over;
        bool primary;
    };
    std::map<int, TouchPoint> touches_;
};

}  // namespace platform::display
