#pragma once
// A headless run's script: one step a line, read whole before the run starts so that a
// mistake on line 40 is reported before line 1 runs.
//
//   # comment                 blank lines and comments are skipped
//   size WxH                  (before every other step) the device's full-screen size the run
//                             takes, e.g. size 1280x720; 800x480 without it
//   wait N                    N frames
//   wait note NAME [S]        until the notification NAME has been sent (at most S seconds, 30)
//   wait node NAME [S]        until the node NAME (or a slash path of names) is shown
//   wait log TEXT             until a log line holds TEXT (60 s), after the line the last one matched
//   tap NAME                  the centre of a shown node
//   tap X Y                   a point of the stage
//   drag X1 Y1 X2 Y2 [N]      one finger from the first point to the second in N even moves, a
//                             frame each (10; 1 or 2 is a fast flick)
//   wheel X Y DELTA           one mouse-wheel notch of DELTA (negative: away) at a point
//   type TEXT                 the rest of the line as typed text
//   key NAME                  enter, escape, back, backspace, tab, space, left, right, up, down
//   send NAME [TYPE [JSON]]   sends a notification, body the JSON value (an empty array without
//                             one), for screens whose sender is not built yet
//   check NAME X Y            fails unless the shown node NAME (or slash path) covers the stage point
//   mask X Y W H              the next screenshot shows this stage rectangle as a flat grey box
//                             (an area no run draws the same, a real-time countdown: say why)
//   screenshot FILE.png       the screen as it is drawn now, compared with its reference picture
//                             when the run is given a reference folder
//   expect-miss PATTERN       a loader's failure line holding PATTERN is expected (the screen tests
//                             a missing file); any other fails the run, on whichever line it is
//   quit                      ends the run (the end of the script does too)
//   restart                   ends this start of the client: the steps after it are played by the
//                             next start, on the same storage (`--start N` picks the N-th part;
//                             tests/client/run_script.sh plays every part in turn)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace client {

class Script {
  public:
    enum class Op {
        WaitFrames,
        WaitNote,
        WaitNode,
        WaitLog,
        TapNode,
        TapPoint,
        Drag,
        Press,
        Release,
        Wheel,
        Check,
        Type,
        Key,
        Send,
        SdkPay,
        Mask,
        Screenshot,
        Quit,
        Restart
    };

    struct Step {
        Op op = Op::Quit;
        int line = 0;
        std::string text;  // note or node name, typed text, file
        std::string type;  // of a sent notification
        platform::data::Value body;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        int delta = 0;
        int frames = 0;
        int seconds = 30;
        std::uint32_t keyCode = 0;
    };

    // Throws std::invalid_argument naming the line and what is wrong with it.
    static Script parse(std::string_view source);

    const std::vector<Step>& steps() const { return steps_; }
    // How many starts of the client the script takes: one more than its restart steps.
    int starts() const;
    // The steps of the n-th start (from 1), up to its restart step; nothing past the last start.
    Script start(int n) const;
    // The notification names the script waits for, each once.
    std::vector<std::string> notes() const;
    // The expect-miss patterns of the whole script, whichever start they stand in.
    const std::vector<std::string>& expectedMisses() const { return expectedMisses_; }

    // The full-screen size of a `size` line, if the script has one.
    std::optional<std::pair<int, int>> size() const { return size_; }

    static std::optional<std::uint32_t> keyCode(std::string_view name);
    // "WxH" with each side a whole number from kMinSide to kMaxSide; none for anything else.
    static std::optional<std::pair<int, int>> parseSize(std::string_view text);
    static constexpr int kMinSide = 160, kMaxSide = 8192;

  private:
    std::vector<Step> steps_;
    std::vector<std::string> expectedMisses_;
    std::optional<std::pair<int, int>> size_;
};

}  // namespace client
