/*
 * Draws one player action at a time as a script step, and prints a step in the form Script::parse
 * reads, so that a printed walk can be played as a script. Every draw comes from one generator in
 * a fixed order, so a walk depends on its seed, the controls passed in and the stage size. Adding,
 * dropping or reordering a draw changes what an old seed plays.
 */
#include "RandomWalk.h"

#include <cmath>
#include <sstream>

#include "platform/events/Keyboard.h"

namespace client {

namespace {

// What a player types into a field: names, amounts, nothing, far too much.
const char* const kTexts[] = {
    "神兽", "12345", "0", "-5", "99999999999", "abc", "宠物名字很长很长很长很长很长", ""};

}  // namespace

double RandomWalk::between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

Script::Step RandomWalk::next(const std::vector<platform::display::Rectangle>& controls, double stageWidth,
                              double stageHeight) {
    using Op = Script::Op;
    Script::Step step;
    step.line = ++steps_;
    // One number from 0 to 99 picks the action: 60 in 100 tap a control, 8 a point, 12 drag, 7
    // turn the wheel, 10 type and 3 press back. Without controls the first band falls through to
    // the second, so 68 in 100 tap a point.
    const int roll = static_cast<int>(std::uniform_int_distribution<int>(0, 99)(random_));
    if (roll < 60 && !controls.empty()) {
        const auto& box =
            controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)];
        step.op = Op::TapPoint;
        step.x = std::round(box.x + box.width / 2);
        step.y = std::round(box.y + box.height / 2);
    } else if (roll < 68) {
        step.op = Op::TapPoint;
        // One less than the size keeps the rounded point on the stage: a width of 800 gives 0 to
        // 799.
        step.x = std::round(between(0, stageWidth - 1));
        step.y = std::round(between(0, stageHeight - 1));
    } else if (roll < 80) {
        step.op = Op::Drag;
        step.x = std::round(between(0, stageWidth - 1));
        step.y = std::round(between(0, stageHeight - 1));
        step.x2 = std::round(between(0, stageWidth - 1));
        step.y2 = std::round(between(0, stageHeight - 1));
        // The roll is 68 to 79 here, so odd and even split the drags evenly into flicks and slow
        // moves.
        step.frames = roll % 2 ? 2 : 10;
    } else if (roll < 87) {
        step.op = Op::Wheel;
        step.x = std::round(between(0, stageWidth - 1));
        step.y = std::round(between(0, stageHeight - 1));
        step.delta = roll % 2 ? 3 : -3;
    } else if (roll < 97) {
        step.op = Op::Type;
        const auto pick = std::uniform_int_distribution<std::size_t>(0, std::size(kTexts))(random_);
        // One past the table: a text far longer than any field takes.
        step.text = pick < std::size(kTexts) ? kTexts[pick] : std::string(300, '8');
        if (step.text.empty()) {
            // Emptying a field: its text erased.
            step.op = Op::Key;
            // The name has to be one Script::keyCode knows, or the printed line would not parse.
            step.text = "backspace";
            step.keyCode = platform::events::Keyboard::BACKSPACE;
        }
    } else {
        step.op = Op::Key;
        step.text = "back";
        step.keyCode = platform::events::Keyboard::BACK;
    }
    return step;
}

std::string RandomWalk::text(const Script::Step& step) {
    using Op = Script::Op;
    std::ostringstream out;
    switch (step.op) {
        case Op::TapPoint:
            out << "tap " << step.x << ' ' << step.y;
            break;
        case Op::Drag:
            out << "drag " << step.x << ' ' << step.y << ' ' << step.x2 << ' ' << step.y2 << ' '
                << step.frames;
            break;
        case Op::Wheel:
            out << "wheel " << step.x << ' ' << step.y << ' ' << step.delta;
            break;
        case Op::Type:
            out << "type " << step.text;
            break;
        case Op::Key:
            out << "key " << step.text;
            break;
        default:
            // The leading # makes this a line that Script::parse skips.
            out << "# (not a walk step)";
    }
    return out.str();
}

}  // namespace client
