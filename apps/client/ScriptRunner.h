#pragma once
// Plays a Script on a headless runtime through the test harness's input paths: frames, taps,
// typed text and keys as a player's device would deliver them, screenshots of what is drawn.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LoadMisses.h"
#include "Script.h"
#include "platform/display/Rectangle.h"
#include "platform/render/ControlCensus.h"
#include "platform/render/WayOut.h"

namespace platform::render {
class TestHarness;
}
namespace platform::mvc {
class Mediator;
}

namespace client {

class ScriptRunner {
  public:
    // `out` gets one line per screenshot written and the reason a run failed.
    ScriptRunner(platform::render::TestHarness& harness, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // True stops the run as failed (the program has ended by itself).
    void setStopped(std::function<bool()> stopped) { stopped_ = std::move(stopped); }
    // The game's log lines that "wait log" matches; nullptr while the game does not run yet.
    // Misses are looked for in the lines logged after this call.
    void setLog(std::function<const std::vector<std::string>*()> log);

    // For each of the census's checks, whether its faults fail the step or are only listed.
    using CensusModes = std::array<bool, std::size(platform::render::ControlCensus::kChecks)>;
    // "fail" or "list" for every check, then ",CHECK=fail|list" for one (answers, reach, text,
    // cover); nothing for a text that is not of that form.
    static std::optional<CensusModes> censusModes(const std::string& text);
    // After each screenshot, every control shown must answer a tap where it shows, and the other
    // checks of ControlCensus hold; their faults are listed, and fail the step where `failing`
    // says so. The ways out fail the run where the answers check fails.
    void setCensus(platform::render::ControlCensus::WindowOf windowOf, CensusModes failing,
                   platform::render::ControlCensus::HeldOf heldOf = {}) {
        census_ = true;
        censusFails_ = failing;
        windowOf_ = std::move(windowOf);
        heldOf_ = std::move(heldOf);
    }
    // The cancel button of the game's exit question while it shows: a walk answers it so, and goes
    // on, instead of ending at the game's own exit.
    void setExitQuestion(std::function<const platform::display::DisplayObject*()> cancel) {
        exitCancel_ = std::move(cancel);
    }

    // The windows a player must be able to leave, top first (WayOut).
    void setWindows(platform::render::WayOut::Windows windows) { windows_ = std::move(windows); }
    // After a script: every window on the screen is left by its way out (WayOut::leaveAll). 0 when
    // each was left or is meant to stay; with the census failing, 1 (named on `out`) for one that
    // could not be left. The windows are gone after it: it ends the run's script part.
    int leaveWindows();

    // The player's currencies by name (none before a login), which a walk never sees below zero.
    void setCurrencies(std::function<std::vector<std::pair<std::string, double>>()> f) {
        currencies_ = std::move(f);
    }
    // The development server's journal of answered calls (ServerJournal), which a walk reads.
    void setServerJournal(std::filesystem::path file) { journal_ = std::move(file); }
    // After a script: `actions` random player actions from `seed` (RandomWalk), each followed by
    // a few frames and the checks: nothing failed to load, no job failed, the client still runs
    // (a quit the game asked for ends the walk), no currency below zero; with the server's
    // journal, a currency changes only after the server has accepted a call, and no msgid is sent
    // twice unless its reply was lost. 0 when they held; 1, with the seed and the actions played
    // (as script lines) on `out`, when one did not.
    int walk(int actions, std::uint64_t seed);

    // Where "sdk pay OUTCOME [TEXT]" goes: the simulated channel's next payment outcome.
    void setPayOutcomes(std::function<void(const std::string& outcome, const std::string& text)> f) {
        payOutcomes_ = std::move(f);
    }

    // Screenshots are compared with the picture of the same file name in `references`. A missing
    // or differing one fails the step, unless `staging` is given: the new picture is written there
    // as the new reference (a matching one is left alone). `script` names the script in the hint.
    void setReferences(std::filesystem::path references, std::filesystem::path staging = {},
                       std::string script = {});

    // 0 when every step ran, 1 when one failed (named with its line on `out`), or the game's
    // exit code when the game quit during a step (a line on `out` names the cause); the steps
    // after that one are not played.
    int run(const Script& script);

    // Times each watched notification has been sent and not yet waited for.
    int pending(const std::string& note) const;

  private:
    std::function<void(const std::string&, const std::string&)> payOutcomes_;
    bool frame();
    bool gameQuit() const;
    bool waitUntil(const Script::Step& step, const std::function<bool()>& done);
    bool runStep(const Script::Step& step);
    bool screenshot(const Script::Step& step);
    bool census(const Script::Step& step);
    // False (the miss named on `out`) when a loader has failed unexpectedly since the last look.
    bool noMiss(int line);
    void watch();
    void unwatch();

    platform::render::TestHarness& harness_;
    std::ostream& out_;
    std::function<bool()> stopped_;
    std::function<const std::vector<std::string>*()> log_;
    std::vector<std::string> notes_;
    std::shared_ptr<platform::mvc::Mediator> watcher_;
    bool quit_ = false;
    std::size_t logFrom_ = 0;  // log lines before it are matched or passed
    LoadMisses misses_;
    std::size_t missFrom_ = 0;  // log lines before it are looked at for misses
    std::vector<std::string> displayErrors_;
    std::vector<platform::display::Rectangle> masks_;  // for the next screenshot
    std::filesystem::path references_, staging_;
    std::string scriptName_;
    // The shown node of that name (or slash path) that a tap at its middle reaches, with its bounds;
    // none fails the step, naming the node and what covers it.
    struct Aim {
        platform::display::DisplayObject* node;
        platform::display::Rectangle box;
    };
    std::optional<Aim> aimAt(const Script::Step& step, const char* verb);
    bool censusFails(platform::render::ControlCensus::Check check) const {
        return censusFails_[static_cast<std::size_t>(check)];
    }

    bool census_ = false;
    CensusModes censusFails_{};
    platform::render::ControlCensus::WindowOf windowOf_;
    platform::render::ControlCensus::HeldOf heldOf_;
    std::function<const platform::display::DisplayObject*()> exitCancel_;
    std::function<std::vector<std::pair<std::string, double>>()> currencies_;
    std::filesystem::path journal_;
    platform::render::WayOut::Windows windows_;
};

}  // namespace client
