#include "platform/render/WayOut.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlCensus.h"
#include "platform/render/ControlMarks.h"
#include "platform/render/TestHarness.h"

namespace platform::render {

using display::DisplayObject;

namespace {

// How surely a control's name says it leaves (lower first); -1: not a way out.
int wayOutRank(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<const char*, 8> kWords = {"close",  "guanbi", "return", "fanhui",
                                                          "goback", "home",   "back",   "cancel"};
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (name.find(kWords[i]) != std::string::npos) return static_cast<int>(i);
    return -1;
}

bool inside(const DisplayObject* node, const DisplayObject& of) {
    for (; node; node = node->parent())
        if (node == &of) return true;
    return false;
}

bool listed(const std::vector<const DisplayObject*>& windows, const DisplayObject* w) {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

}  // namespace

std::vector<WayOut::Try> WayOut::tries(TestHarness& harness, const DisplayObject& window) {
    auto& stage = harness.stage();
    const auto& input = harness.app().input();
    std::vector<std::pair<int, Try>> ranked;
    for (const auto& c : ControlCensus::shownControls(stage, const_cast<DisplayObject&>(window))) {
        const int rank = wayOutRank(c.node->name());
        if (rank < 0 || ControlMarks::inert(*c.node)) continue;
        const double x = c.box.x + c.box.width / 2, y = c.box.y + c.box.height / 2;
        if (inside(input.targetAt(x, y), *c.node))
            ranked.push_back({rank, {ControlCensus::pathOf(c.node), x, y}});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Try> out;
    for (auto& [rank, t] : ranked)
        out.push_back(std::move(t));
    // A popup whose one answer is its OK button, tried last: on another window it could buy.
    std::vector<Try> answers;
    for (const auto& c : ControlCensus::shownControls(stage, const_cast<DisplayObject&>(window))) {
        std::string name = c.node->name();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        const double x = c.box.x + c.box.width / 2, y = c.box.y + c.box.height / 2;
        if ((name == "okbtn" || name == "btn_ok" || name == "surebtn") && !ControlMarks::inert(*c.node) &&
            inside(input.targetAt(x, y), *c.node))
            answers.push_back({ControlCensus::pathOf(c.node), x, y});
    }
    // Around the window: the first point near the stage's edge that the window does not cover.
    const double w = stage.stageWidth(), h = stage.stageHeight();
    for (const auto& [x, y] : std::array<std::pair<double, double>, 8>{{{4, 4},
                                                                        {w - 5, 4},
                                                                        {4, h - 5},
                                                                        {w - 5, h - 5},
                                                                        {w / 2, 4},
                                                                        {w / 2, h - 5},
                                                                        {4, h / 2},
                                                                        {w - 5, h / 2}}})
        if (!inside(input.targetAt(x, y), window)) {
            out.push_back({"around it", x, y});
            break;
        }
    // A window that listens for a tap anywhere on it ("tap to go on"), a step a tap.
    if (window.hasEventListener(events::MouseEvent::CLICK)) {
        // Its middle, then near its top and its bottom edge (the middle may hold a list of its own).
        const auto box = window.getBounds(&stage);
        for (const double at : {0.5, 0.1, 0.9, 0.5, 0.1})
            out.push_back({"a tap on it", box.x + box.width / 2, box.y + box.height * at});
    }
    out.insert(out.end(), answers.begin(), answers.end());
    return out;
}

WayOut::Result WayOut::leaveAll(TestHarness& harness, const Windows& windows, int frames,
                                const std::function<bool()>& goOn) {
    Result result;
    // A question on a question on …: past this many windows something keeps opening them.
    constexpr int kMostWindows = 24;
    for (int round = 0; round < kMostWindows; ++round) {
        const auto shown = windows();
        if (shown.empty()) return result;
        // A window meant to stay on top keeps the player from the ones below it as well.
        const DisplayObject* top = shown.front();
        if (const auto* why = ControlMarks::stays(*top)) {
            result.staying.push_back(ControlCensus::pathOf(top) + ": " + *why);
            return result;
        }
        const std::string name = ControlCensus::pathOf(top);
        std::string tried;
        bool moved = false;
        for (const auto& t : tries(harness, *top)) {
            tried += (tried.empty() ? "" : ", ") + t.what;
            harness.tap(t.x, t.y);
            for (int f = 0; f < frames && !moved; ++f) {
                harness.step(1);
                if (goOn && !goOn()) {
                    result.stopped = true;
                    return result;
                }
                const auto now = windows();
                // Gone, or something came over it: a question it asks goes first.
                moved =
                    !listed(now, top) || (!now.empty() && now.front() != top && !listed(shown, now.front()));
            }
            if (moved) {
                result.left.push_back(name + " by " + t.what);
                break;
            }
        }
        if (!moved) {
            result.stuck = name + " (tried: " + (tried.empty() ? std::string("nothing to tap") : tried) + ")";
            return result;
        }
    }
    result.stuck = "windows kept opening after " + std::to_string(kMostWindows) + " were left";
    return result;
}

}  // namespace platform::render
