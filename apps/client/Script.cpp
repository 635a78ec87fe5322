/*
 * Turns script text into a list of steps and answers questions about that list. The parser cuts
 * the source into lines, takes the verb as the first word, and lets each verb's branch consume its
 * arguments from what is left of the line. Whatever remains unread at the end is an error, so a
 * branch that takes the whole rest has to empty it. Size and expect-miss lines are settings of the
 * script and add no step. The first mistake throws with its line number, and no partial script is
 * returned.
 */
#include "Script.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "platform/data/Json.h"
#include "platform/events/Keyboard.h"
#include "platform/native/SimulatedChannelSdk.h"

namespace client {

namespace {

using platform::events::Keyboard;

// Upper limit for both the frames of a wait and the moves of a drag.
constexpr int kMaxFrames = 100000;
constexpr int kMaxSeconds = 600;

// Dropping the carriage return as well lets files with Windows line ends parse. The result is a
// view into the caller's text and lives only as long as that does.
std::string_view trim(std::string_view s) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\r'; };
    while (!s.empty() && !notSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && !notSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The first word of s, s left after it.
std::string_view word(std::string_view& s) {
    s = trim(s);
    const auto end = s.find_first_of(" \t");
    const auto w = s.substr(0, end);
    // The rest is trimmed here too, so an empty rest means that no argument is left, even when the
    // line ends in blanks.
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return w;
}

// The whole text has to be the number: "12" gives 12, while "12a", "+5" and an empty text give
// none. Overflow gives none as well.
template <class T>
std::optional<T> number(std::string_view s) {
    T v{};
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Never returns, which is why callers may use an optional's value straight after a failed check
// has called this.
[[noreturn]] void fail(int line, const std::string& what) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + what);
}

// Both ends are allowed. For "wait 0" the range is 1 to 100000, so 0 is refused with a message
// that quotes it; a missing argument arrives as an empty text and is refused the same way.
int bounded(int line, std::string_view s, int lo, int hi, const char* what) {
    const auto n = number<int>(s);
    if (!n || *n < lo || *n > hi)
        fail(line, std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", not \"" + std::string(s) + "\"");
    return *n;
}

// A screenshot goes below the working folder: a relative .png path that never climbs out.
std::string pngPath(int line, std::string_view s) {
    const std::filesystem::path p{std::string(s)};
    // The extension is compared with its case, so "a.PNG" is refused.
    if (s.empty() || p.is_absolute() || p.extension() != ".png")
        fail(line, "screenshot needs a relative FILE.png");
    // Whole path parts are compared: "shots/../a.png" is refused, but "a..b.png" is only an odd
    // file name and passes.
    for (const auto& part : p)
        if (part == "..") fail(line, "screenshot path may not climb out with \"..\"");
    return std::string(s);
}

}  // namespace

// Names match exactly and in lower case. RandomWalk prints "back" and "backspace" from this
// table's names, so renaming an entry here would make its printed walks unreadable.
std::optional<std::uint32_t> Script::keyCode(std::string_view name) {
    static constexpr std::pair<std::string_view, std::uint32_t> kKeys[] = {
        {"enter", Keyboard::ENTER},         {"escape", Keyboard::ESCAPE}, {"back", Keyboard::BACK},
        {"backspace", Keyboard::BACKSPACE}, {"tab", Keyboard::TAB},       {"space", Keyboard::SPACE},
        {"left", Keyboard::LEFT},           {"right", Keyboard::RIGHT},   {"up", Keyboard::UP},
        {"down", Keyboard::DOWN},           {"delete", Keyboard::DELETE}, {"menu", Keyboard::MENU},
    };
    for (const auto& [n, code] : kKeys)
        if (n == name) return code;
    return std::nullopt;
}

std::optional<std::pair<int, int>> Script::parseSize(std::string_view text) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
    // the height, which is no number, so the result is none.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = number<int>(text.substr(0, x)), h = number<int>(text.substr(x + 1));
    if (!w || !h || *w < kMinSide || *w > kMaxSide || *h < kMinSide || *h > kMaxSide) return std::nullopt;
    return std::pair{*w, *h};
}

Script Script::parse(std::string_view source) {
    Script script;
    int line = 0;
    // The end position is included so that a last line without a newline is still read; stepping
    // past that newline's place then ends the loop.
    for (std::size_t at = 0; at <= source.size();) {
        ++line;
        auto nl = source.find('\n', at);
        if (nl == std::string_view::npos) nl = source.size();
        std::string_view rest = trim(source.substr(at, nl - at));
        at = nl + 1;
        // A # starts a comment only at the head of a line; later in a line it belongs to the step.
        // Skipped lines have already been counted, so errors name the line an editor shows.
        if (rest.empty() || rest.front() == '#') continue;
        Step step;
        step.line = line;
        const auto verb = word(rest);
        if (verb == "wait") {
            const auto what = word(rest);
            if (what == "note" || what == "node") {
                step.op = what == "note" ? Op::WaitNote : Op::WaitNode;
                step.text = std::string(word(rest));
                if (step.text.empty()) fail(line, "wait " + std::string(what) + " needs a name");
                // Without a number the step keeps the 30 seconds that Step starts with.
                if (!rest.empty()) step.seconds = bounded(line, word(rest), 1, kMaxSeconds, "seconds");
            } else if (what == "log") {
                step.op = Op::WaitLog;
                step.text = std::string(rest);
                // The text runs to the end of the line, which leaves no place for a limit of its
                // own, so the limit is fixed.
                step.seconds = 60;
                rest = {};
                if (step.text.empty()) fail(line, "wait log needs text");
            } else {
                step.op = Op::WaitFrames;
                // Any other word is read as the frame count, so a bare "wait" or a misspelt kind
                // ends in the message about frames.
                step.frames = bounded(line, what, 1, kMaxFrames, "frames");
            }
        } else if (verb == "tap") {
            const auto first = word(rest);
            if (first.empty()) fail(line, "tap needs a node name or X Y");
            const auto x = number<double>(first);
            // A number with nothing after it is taken as a node name: "tap 120 300" is a point,
            // "tap 120" is the node called 120.
            if (x && !rest.empty()) {
                const auto y = number<double>(word(rest));
                if (!y) fail(line, "tap X Y needs two numbers");
                step.op = Op::TapPoint;
                step.x = *x;
                step.y = *y;
            } else {
                step.op = Op::TapNode;
                step.text = std::string(first);
            }
        } else if (verb == "drag" || verb == "wheel" || verb == "check") {
            // These three share a list of numbers: four for a drag, two for the others. A check
            // first takes its node name, so that the numbers come next.
            const bool drag = verb == "drag";
            if (verb == "check") {
                step.text = std::string(word(rest));
                if (step.text.empty()) fail(line, "check needs a node name and X Y");
            }
            double v[4] = {};
            for (int i = 0; i < (drag ? 4 : 2); ++i) {
                const auto n = number<double>(word(rest));
                if (!n)
                    fail(line, drag              ? "drag needs X1 Y1 X2 Y2"
                               : verb == "wheel" ? "wheel needs X Y DELTA"
                                                 : "check needs a node name and X Y");
                v[i] = *n;
            }
            step.op = drag ? Op::Drag : verb == "wheel" ? Op::Wheel : Op::Check;
            step.x = v[0];
            step.y = v[1];
            // Stays 0 for a wheel or a check, which read only two numbers.
            step.x2 = v[2];
            step.y2 = v[3];
            if (verb == "wheel") step.delta = bounded(line, word(rest), -100, 100, "wheel delta");
            if (drag) step.frames = rest.empty() ? 10 : bounded(line, word(rest), 1, kMaxFrames, "moves");
        } else if (verb == "press" || verb == "release") {
            // One finger put down and held (a press tip stays up for the following steps), or lifted.
            const auto x = number<double>(word(rest));
            const auto y = number<double>(word(rest));
            if (!x || !y) fail(line, std::string(verb) + " needs X Y");
            step.op = verb == "press" ? Op::Press : Op::Release;
            step.x = *x;
            step.y = *y;
        } else if (verb == "type") {
            step.op = Op::Type;
            // Blanks inside the text are kept, but those at either end were trimmed with the line.
            step.text = std::string(rest);
            rest = {};
            if (step.text.empty()) fail(line, "type needs text");
        } else if (verb == "key") {
            const auto name = word(rest);
            const auto code = keyCode(name);
            if (!code) fail(line, "unknown key \"" + std::string(name) + "\"");
            step.op = Op::Key;
            step.keyCode = *code;
        } else if (verb == "send") {
            step.op = Op::Send;
            step.text = std::string(word(rest));
            if (step.text.empty()) fail(line, "send needs a notification name");
            step.type = std::string(word(rest));
            step.body = platform::data::Value::array();
            if (!rest.empty()) {
                try {
                    // JSON may hold blanks, so the whole rest is handed over, and a parse error is
                    // thrown again with the script's line number.
                    step.body = platform::data::Json::parse(rest);
                } catch (const std::exception& e) {
                    fail(line, std::string("send body is not JSON: ") + e.what());
                }
                rest = {};
            }
        } else if (verb == "sdk") {
            // sdk pay OUTCOME [TEXT]: how the channel ends the next payment; late and over take N.
            using Sdk = platform::native::SimulatedChannelSdk;
            if (word(rest) != "pay") fail(line, "sdk takes: pay OUTCOME [TEXT]");
            step.op = Op::SdkPay;
            step.text = std::string(word(rest));
            const auto outcome = Sdk::payOutcomeNamed(step.text);
            if (!outcome) fail(line, "unknown payment outcome \"" + step.text + "\"");
            // For an outcome that takes a count this is the number as text, checked just below;
            // for the others it is free text and may be empty.
            step.type = std::string(rest);
            if (Sdk::payOutcomeTakesCount(*outcome) && !Sdk::payCountOf(step.type))
                fail(line, step.text + " takes a whole number from 0 to 1000000");
            rest = {};
        } else if (verb == "size") {
            // The screen is made before the first step runs, so the size comes first.
            if (!script.steps_.empty() || script.size_) fail(line, "size must come before every other step");
            const auto w = word(rest);
            script.size_ = parseSize(w);
            if (!script.size_)
                fail(line, "size takes WxH, each a whole number from " + std::to_string(kMinSide) + " to " +
                               std::to_string(kMaxSide) + ", not \"" + std::string(w) + "\"");
            // The continue below skips the common check for leftovers, so this branch makes its
            // own.
            if (!rest.empty()) fail(line, "unexpected \"" + std::string(rest) + "\"");
            continue;
        } else if (verb == "expect-miss") {
            if (rest.empty()) fail(line, "expect-miss needs a pattern");
            // Kept apart from the steps, so the pattern holds for the whole run and may stand
            // after the step that needs it.
            script.expectedMisses_.emplace_back(rest);
            continue;
        } else if (verb == "mask") {
            double v[4] = {};
            for (auto& n : v) {
                const auto got = number<double>(word(rest));
                if (!got) fail(line, "mask needs X Y W H");
                n = *got;
            }
            if (v[2] <= 0 || v[3] <= 0) fail(line, "mask needs a width and a height above 0");
            step.op = Op::Mask;
            step.x = v[0];
            step.y = v[1];
            // For a mask the second pair holds width and height, not a second corner as in a drag.
            step.x2 = v[2];
            step.y2 = v[3];
        } else if (verb == "screenshot") {
            step.op = Op::Screenshot;
            step.text = pngPath(line, word(rest));
        } else if (verb == "quit") {
            step.op = Op::Quit;
        } else if (verb == "restart") {
            step.op = Op::Restart;
        } else {
            fail(line, "unknown step \"" + std::string(verb) + "\"");
        }
        // Catches extra words on any step: "quit now" fails with "now" left over.
        if (!rest.empty()) fail(line, "unexpected \"" + std::string(rest) + "\"");
        script.steps_.push_back(std::move(step));
    }
    return script;
}

int Script::starts() const {
    return 1 + static_cast<int>(std::count_if(steps_.begin(), steps_.end(),
                                              [](const Step& s) { return s.op == Op::Restart; }));
}

// The counter says which start the current step belongs to, and a restart step still belongs to
// the start it ends. With steps A, restart, B, start 1 is A and restart, and start 2 is B. The
// settings are copied whole, since they belong to every start.
Script Script::start(int n) const {
    Script part;
    part.expectedMisses_ = expectedMisses_;
    part.size_ = size_;
    int at = 1;
    for (const auto& s : steps_) {
        if (at == n) part.steps_.push_back(s);
        if (s.op == Op::Restart && ++at > n) break;
    }
    return part;
}

// Names come in the order of their first use. ScriptRunner::run compares this list with its last
// one, so a different order counts as a different list there.
std::vector<std::string> Script::notes() const {
    std::vector<std::string> names;
    for (const auto& s : steps_)
        if (s.op == Op::WaitNote && std::find(names.begin(), names.end(), s.text) == names.end())
            names.push_back(s.text);
    return names;
}

}  // namespace client
