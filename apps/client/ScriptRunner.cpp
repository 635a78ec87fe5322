/*
 * Plays a parsed script against the client through the test harness, and also runs random walks
 * and the check that windows can be left. Each step acts on the harness or plays frames until its
 * condition holds, and a failure is written to the output with the step's line. Display errors and
 * log lines gather while frames run and are judged after each successful step, so a file that
 * fails to load ends the run even when the step itself worked. Notifications are counted by a
 * mediator that is registered once the game's hub exists, and waits use those counts up. The
 * runner installs a process-wide log sink that points to itself, so it has to outlive the frames
 * that may log.
 */
#include "ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "RandomWalk.h"
#include "ServerJournal.h"
#include "ShotCheck.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/net/NetSettling.h"
#include "platform/render/TestHarness.h"

namespace client {

namespace {

constexpr const char* kWatcherName = "ScriptNoteWatcher";
// The longest a frame waits for the development server's replies.
constexpr int kSettleMs = 5000;

// Counts the notifications a script waits for, from the moment the game's hub exists.
class NoteWatcher : public platform::mvc::Mediator {
  public:
    explicit NoteWatcher(std::vector<std::string> names) : Mediator(kWatcherName), names_(std::move(names)) {}
    std::vector<std::string> listNotificationInterests() const override { return names_; }
    // Counts instead of setting a flag, so that two sendings can satisfy two separate waits.
    void handleNotification(const platform::mvc::Notification& note) override { ++counts[note.getName()]; }
    std::map<std::string, int> counts;

  private:
    std::vector<std::string> names_;
};

// A sanitizer build on a loaded machine runs several times slower: its suite stretches every
// wait's limit by GAME_SCRIPT_WAIT_SCALE (1 to 10; anything else is 1). A wait that passes ends
// as soon as its event comes, so only a failing run takes longer.
int waitScale() {
    // Held in a static, so the environment is read once and later changes have no effect.
    static const int scale = [] {
        const char* text = std::getenv("GAME_SCRIPT_WAIT_SCALE");
        if (!text) return 1;
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        // The text has to be a number to its last character: "3" gives 3, while "3x", "0", "11"
        // and an empty value give 1.
        return end != text && *end == '\0' && n >= 1 && n <= 10 ? static_cast<int>(n) : 1;
    }();
    return scale;
}

}  // namespace

ScriptRunner::ScriptRunner(platform::render::TestHarness& harness, std::ostream& out)
    : harness_(harness), out_(out) {
    // Set for the whole process and put back to 0 by the destructor.
    platform::net::setSettling(kSettleMs);
    using platform::display::DisplayLog;
    DisplayLog::setSink([this](DisplayLog::Level level, const std::string& message) {
        std::fprintf(stderr, "[display] %s\n", message.c_str());
        // Only errors are kept for noMiss to judge; the lower levels are just printed.
        if (level == DisplayLog::Level::Error) displayErrors_.push_back(message);
    });
}

// The sink holds a pointer to this runner, so it has to go before the runner does, and the watcher
// must not stay behind in the hub.
ScriptRunner::~ScriptRunner() {
    platform::net::setSettling(0);
    platform::display::DisplayLog::setSink(nullptr);
    unwatch();
}

// The callback may be unset or return null while there is no log. Scanning for misses starts at
// the log's present end, so lines written before this call are not held against the run.
void ScriptRunner::setLog(std::function<const std::vector<std::string>*()> log) {
    log_ = std::move(log);
    const auto* lines = log_ ? log_() : nullptr;
    missFrom_ = lines ? lines->size() : 0;
}

// An empty references path turns the comparison off. With a staging folder set, a picture that is
// missing or differs is written there as a new reference and the step passes.
void ScriptRunner::setReferences(std::filesystem::path references, std::filesystem::path staging,
                                 std::string script) {
    references_ = std::move(references);
    staging_ = std::move(staging);
    scriptName_ = std::move(script);
}

// Judges what has gathered since the last call and reports the first miss only. Display errors go
// first, and the log is scanned only when they gave none. The errors are cleared either way, so
// none is judged twice.
bool ScriptRunner::noMiss(int line) {
    std::optional<std::string> miss;
    for (const auto& e : displayErrors_)
        if (!miss) miss = misses_.display(e);
    displayErrors_.clear();
    if (const auto* log = log_ ? log_() : nullptr; log && !miss) miss = misses_.scan(*log, missFrom_);
    if (!miss) return true;
    out_ << "line " << line
         << ": the client could not load something (expect-miss PATTERN if the screen tests that): " << *miss
         << "\n";
    return false;
}

void ScriptRunner::unwatch() {
    if (!watcher_) return;
    // Removes the mediator only if the hub still holds this very one; the game may have a
    // different hub by now, or another mediator under the name.
    if (auto* hub = platform::mvc::Facade::current(); hub && hub->retrieveMediator(kWatcherName) == watcher_)
        hub->removeMediator(kWatcherName);
    watcher_.reset();
}

// Cheap to call on every frame: it does nothing once a watcher is in place or when no names are
// awaited. Before the hub exists, or if registering fails, a later call tries again.
void ScriptRunner::watch() {
    if (watcher_ || notes_.empty()) return;
    auto* hub = platform::mvc::Facade::current();
    if (!hub) return;
    auto w = std::make_shared<NoteWatcher>(notes_);
    if (hub->registerMediator(w)) watcher_ = std::move(w);
}

// The cast holds because watch() stores nothing but a NoteWatcher. Without a watcher nothing has
// been counted, hence 0.
int ScriptRunner::pending(const std::string& note) const {
    auto* w = static_cast<NoteWatcher*>(watcher_.get());
    if (!w) return 0;
    const auto it = w->counts.find(note);
    return it == w->counts.end() ? 0 : it->second;
}

// One frame, with a moment of real time for the server link's replies.
bool ScriptRunner::frame() {
    harness_.step(1);
    // Comes right after the step because the game may have created its hub in that frame; waiting
    // longer would lose notifications.
    watch();
    if (gameQuit()) return false;
    return !(stopped_ && stopped_());
}

bool ScriptRunner::gameQuit() const {
    return harness_.app().quitRequested();
}

// The condition is tested before the first frame, so something that has already happened costs no
// time. The limit is real time, not frames: 30 seconds with a scale of 3 gives 90.
bool ScriptRunner::waitUntil(const Script::Step& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(step.seconds * waitScale());
    while (!done()) {
        if (!frame()) {
            // When the game quits by itself, the caller reports it with cause and exit code, so
            // nothing is printed here.
            if (!gameQuit())
                out_ << "line " << step.line << ": the client stopped while waiting for " << step.text
                     << "\n";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            out_ << "line " << step.line << ": " << step.text << " did not come within "
                 << step.seconds * waitScale() << " s\n";
            return false;
        }
    }
    return true;
}

// Finds the node a step means and makes sure a tap would reach it. A name with a slash is a path
// to one node; a plain name may match several, and the first shown and uncovered one wins. On
// failure it prints the reason and returns none, so callers add no message of their own.
std::optional<ScriptRunner::Aim> ScriptRunner::aimAt(const Script::Step& step, const char* verb) {
    using platform::render::ControlCensus;
    using platform::render::TestHarness;
    std::vector<platform::display::DisplayObject*> named;
    if (step.text.find('/') != std::string::npos) {
        if (auto* n = harness_.findPath(step.text)) named.push_back(n);
    } else {
        named = harness_.findAll(step.text);
    }
    // The first shown one that nothing covers where the tap lands; else the first shown one's cover.
    const platform::display::DisplayObject* cover = nullptr;
    platform::display::DisplayObject* covered = nullptr;
    // A check looks at its own point, a tap lands in the middle.
    const bool checks = step.op == Script::Op::Check;
    for (auto* n : named) {
        if (!TestHarness::shown(n)) continue;
        // Bounds are taken in stage coordinates, the same ones that script points and taps use.
        const auto box = n->getBounds(&harness_.stage());
        // If the checked point lies outside this node's box, the middle is tested for a cover
        // instead, and runStep then reports that the node does not cover the point.
        const bool own = checks && box.contains(step.x, step.y);
        const auto* over =
            ControlCensus::coverAt(harness_.app().input(), *n, own ? step.x : box.x + box.width / 2,
                                   own ? step.y : box.y + box.height / 2);
        // What lies below it takes a tap it lets through; what answers a tap for it (a picture
        // over it whose tap goes to its holder) is no cover either.
        const platform::display::DisplayObject* answers = over;
        // Climbs from the covering object to the nearest one, itself included, that listens for
        // taps; null means that nothing on the way up does.
        while (answers && !ControlCensus::listensForTaps(*answers))
            answers = answers->parent();
        bool forIt = false;
        // True when that listener is also an ancestor of the node. Take a button that listens and
        // holds a label with an icon over it: a tap on the icon goes to the button, which holds
        // the label too, so the label counts as reachable.
        for (const auto* a = n->parent(); answers && a && !forIt; a = a->parent())
            forIt = a == answers;
        if (!over || !ControlCensus::drawnAbove(*over, *n) || forIt) return Aim{n, box};
        // Only the first covered node is remembered, for the message; the search goes on, since a
        // later node of the same name may be free.
        if (!covered) {
            covered = n;
            cover = over;
        }
    }
    if (!covered) {
        out_ << "line " << step.line << ": no shown node \"" << step.text << "\" to " << verb << "\n";
        return std::nullopt;
    }
    out_ << "line " << step.line << ": cannot " << verb << " " << step.text << ": the shown "
         << ControlCensus::pathOf(covered) << " lies under " << ControlCensus::pathOf(cover)
         << ", which a tap there reaches\n";
    return std::nullopt;
}

// Returns false when the step failed, having printed why unless the game itself has quit. The
// callers, run and walk, therefore look at gameQuit before they treat false as a failure.
bool ScriptRunner::runStep(const Script::Step& step) {
    using Op = Script::Op;
    // Gives the first shown node of that name or path, or null. Unlike aimAt it ignores covers,
    // since a wait asks only whether the node is there.
    const auto findNode = [this](const std::string& name) -> platform::display::DisplayObject* {
        if (name.find('/') != std::string::npos) {
            auto* n = harness_.findPath(name);
            return platform::render::TestHarness::shown(n) ? n : nullptr;
        }
        for (auto* n : harness_.findAll(name))
            if (platform::render::TestHarness::shown(n)) return n;
        return nullptr;
    };
    switch (step.op) {
        case Op::WaitFrames:
            for (int i = 0; i < step.frames; ++i)
                if (!frame()) {
                    if (!gameQuit()) out_ << "line " << step.line << ": the client stopped\n";
                    return false;
                }
            return true;
        case Op::WaitNote:
            if (!waitUntil(step, [&] { return pending(step.text) > 0; })) return false;
            // Uses up one sending. If a note came twice before the first wait, the count goes from
            // 2 to 1 and then to 0 without playing a frame, and a third wait needs a new sending.
            // The watcher exists here, because pending returns 0 without one.
            --static_cast<NoteWatcher*>(watcher_.get())->counts[step.text];
            return true;
        case Op::WaitLog:
            return waitUntil(step, [&] {
                const std::vector<std::string>* log = log_ ? log_() : nullptr;
                if (!log) return false;
                const auto& lines = *log;
                // The position outlives the step, so lines already passed are not looked at again
                // by this wait or a later one.
                for (; logFrom_ < lines.size(); ++logFrom_)
                    if (lines[logFrom_].find(step.text) != std::string::npos) {
                        // Moves past the matching line before returning: a match at index 4 leaves
                        // 5, so the same line cannot satisfy the next wait.
                        ++logFrom_;
                        return true;
                    }
                return false;
            });
        case Op::WaitNode:
            return waitUntil(step, [&] { return findNode(step.text) != nullptr; });
        case Op::TapNode: {
            const auto aim = aimAt(step, "tap");
            // Taps the middle of the box, the point for which aimAt ruled out a cover.
            if (aim) harness_.tap(aim->box.x + aim->box.width / 2, aim->box.y + aim->box.height / 2);
            return aim.has_value();
        }
        case Op::TapPoint:
            // A bare point has no node to look for, so nothing is checked and the tap lands on
            // whatever is there.
            harness_.tap(step.x, step.y);
            return true;
        case Op::Drag:
            harness_.drag(step.x, step.y, step.x2, step.y2, step.frames);
            return true;
        case Op::Press:
            // The finger stays down after this step. Press and release share touch number 0, so a
            // release ends the press that came before it.
            harness_.touchBegin(0, step.x, step.y);
            harness_.step(1);
            return true;
        case Op::Release:
            harness_.touchEnd(0, step.x, step.y);
            harness_.step(1);
            return true;
        case Op::Check: {
            const auto aim = aimAt(step, "check");
            if (!aim) return false;
            const auto* r = &aim->box;
            // The edges count as covered. This test is still needed after aimAt, which falls back
            // to the middle when the point lies outside the box.
            if (step.x >= r->x && step.x <= r->right() && step.y >= r->y && step.y <= r->bottom())
                return true;
            out_ << "line " << step.line << ": " << step.text << " (" << r->x << ", " << r->y << ", "
                 << r->width << " x " << r->height << ") does not cover " << step.x << " " << step.y << "\n";
            return false;
        }
        case Op::Wheel:
            harness_.app().input().mouseWheel(step.x, step.y, step.delta);
            harness_.step(1);
            return true;
        case Op::Type:
            harness_.type(step.text);
            harness_.step(1);
            return true;
        case Op::Key:
            harness_.key(step.keyCode);
            harness_.step(1);
            return true;
        case Op::Send: {
            // The hub is looked up at each sending, since it may not exist in the first frames; a
            // script has to wait for the game before it sends.
            auto* hub = platform::mvc::Facade::current();
            if (!hub) {
                out_ << "line " << step.line << ": the game's notification hub does not exist yet\n";
                return false;
            }
            hub->sendNotification(step.text, step.body, step.type);
            // Plays a frame so that the screen can react before the next step looks at it.
            harness_.step(1);
            return true;
        }
        case Op::SdkPay:
            if (!payOutcomes_) {
                out_ << "line " << step.line << ": no simulated channel to script\n";
                return false;
            }
            payOutcomes_(step.text, step.type);
            return true;
        case Op::Mask:
            // Masks add up until a screenshot takes them; the four values are x, y, width and
            // height.
            masks_.push_back({step.x, step.y, step.x2, step.y2});
            return true;
        case Op::Screenshot:
            // The controls are examined only when the picture has passed, so a failed picture is
            // reported alone.
            return screenshot(step) && census(step);
        case Op::Quit:
        // Both end this run the same way. What follows a restart is played by another start, cut
        // out by Script::start.
        case Op::Restart:
            quit_ = true;
            return true;
    }
    return false;
}

bool ScriptRunner::screenshot(const Script::Step& step) {
    // A picture of a run that missed a file is never written, nor taken as a reference.
    if (!noMiss(step.line)) return false;
    const auto shot = harness_.screenshot();
    const std::filesystem::path p(step.text);
    std::error_code ec;
    // An error here is ignored on purpose of the flow: if the folder is missing, saving the
    // picture below fails and is reported.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Taken out of the member at once, so the masks apply to this picture only, whatever becomes
    // of it.
    const auto masks = std::move(masks_);
    masks_.clear();
    // Masked before saving, so the written file shows the grey boxes too.
    if (shot) ShotCheck::mask(*shot, masks);
    if (!shot || !ShotCheck::savePng(*shot, step.text)) {
        out_ << "line " << step.line << ": could not write " << step.text << "\n";
        return false;
    }
    out_ << "wrote " << step.text << "\n";
    if (references_.empty()) return true;
    // Only the file name is used: "a/menu.png" and "b/menu.png" would both be compared with the
    // same reference, so names have to differ within a script's folder.
    const auto reference = references_ / p.filename();
    // Writes the picture to the staging folder in place of failing. It serves both the missing and
    // the differing reference below.
    const auto stage = [&] {
        std::filesystem::create_directories(staging_, ec);
        if (!ShotCheck::savePng(*shot, (staging_ / p.filename()).string())) {
            out_ << "line " << step.line << ": could not write " << (staging_ / p.filename()).string()
                 << "\n";
            return false;
        }
        out_ << "new reference " << reference.string() << "\n";
        return true;
    };
    const std::string update =
        "scripts/update-shots " + scriptName_ + " writes it as the reference (look at it, then commit it)";
    if (!std::filesystem::exists(reference, ec)) {
        if (!staging_.empty()) return stage();
        out_ << "line " << step.line << ": " << step.text << " has no reference picture "
             << reference.string() << "; " << update << "\n";
        return false;
    }
    const auto expected = platform::display::BitmapData::load(reference.string());
    displayErrors_.clear();  // an unreadable reference is this check's failure, not the game's
    // The reference gets the same boxes, so the masked areas agree even if it was saved without
    // them.
    if (expected) ShotCheck::mask(*expected, masks);
    const auto result = expected ? ShotCheck::compare(*shot, *expected) : ShotCheck::Result{false};
    if (result.passed()) return true;
    // Tested after the comparison, so only pictures that really differ are staged.
    if (!staging_.empty()) return stage();
    out_ << "line " << step.line << ": " << step.text << " differs from " << reference.string() << ": ";
    if (!result.sameSize) {
        out_ << "the reference is unreadable or of another size";
    } else {
        // The difference is written beside the screenshot: "out/menu.png" gives
        // "out/menu.diff.png".
        const auto diffPath = (p.parent_path() / (p.stem().string() + ".diff.png")).string();
        const auto picture = ShotCheck::diff(*shot, *expected);
        out_ << result.differing << " pixels differ by more than " << ShotCheck::kChannelTolerance
             << " in a channel (at most " << result.allowed << " may)";
        if (picture && ShotCheck::savePng(*picture, diffPath)) out_ << ", in red in " << diffPath;
    }
    out_ << "; if the change is meant, " << update << "\n";
    return false;
}

// Reads a mode for all checks, then exceptions by name. With "fail,NAME=list" every check is first
// set to fail and the one called NAME is then set to list. An empty text, an unknown mode, an
// unknown name or an exception without "=" makes the whole text invalid.
std::optional<ScriptRunner::CensusModes> ScriptRunner::censusModes(const std::string& text) {
    using platform::render::ControlCensus;
    const auto mode = [](const std::string& word) -> std::optional<bool> {
        if (word == "fail") return true;
        if (word == "list") return false;
        return std::nullopt;
    };
    std::istringstream in(text);
    std::string part;
    if (!std::getline(in, part, ',')) return std::nullopt;
    const auto all = mode(part);
    if (!all) return std::nullopt;
    CensusModes modes;
    modes.fill(*all);
    while (std::getline(in, part, ',')) {
        const auto eq = part.find('=');
        const auto m = eq == std::string::npos ? std::nullopt : mode(part.substr(eq + 1));
        bool known = false;
        for (const auto check : ControlCensus::kChecks)
            if (m && part.substr(0, eq) == ControlCensus::nameOf(check)) {
                // The check's enum value is the index, as in the other tables here that are looked
                // up by check.
                modes[static_cast<std::size_t>(check)] = *m;
                known = true;
            }
        if (!known) return std::nullopt;
    }
    return modes;
}

// Collects the faults of all checks before judging, so one run shows the full list. Only a check
// whose mode is fail makes the step fail; the others are printed as listed.
bool ScriptRunner::census(const Script::Step& step) {
    using platform::render::ControlCensus;
    if (!census_) return true;
    auto& stage = harness_.stage();
    // Fractions are cut off, so 10.9 reads pixel 10.
    const auto pixelAt = [this](double x, double y) {
        return harness_.pixel(static_cast<int>(x), static_cast<int>(y));
    };
    auto faults = ControlCensus::check(stage, stage, harness_.app().input(), windowOf_, pixelAt).faults;
    for (auto more : {ControlCensus::outOfReach(stage, stage, heldOf_), ControlCensus::cutText(stage, stage),
                      ControlCensus::covered(stage, stage, harness_.app().input(), windowOf_, pixelAt)})
        faults.insert(faults.end(), more.begin(), more.end());
    // The looks drew the screen again; the next step starts from the screen as it was.
    harness_.screenshot();
    bool failed = false;
    for (const auto& f : faults) {
        // Indexed by the check's enum value, so these texts have to stay in the order of the enum,
        // and a new check needs one here.
        static constexpr const char* kWhat[] = {"does not answer", "is out of reach", "has its text cut off",
                                                "lies under another control"};
        out_ << "line " << step.line << ": " << scriptName_ << " " << step.text << ": "
             << ControlCensus::nameOf(f.check) << ": the node " << f.control << " "
             << kWhat[static_cast<std::size_t>(f.check)] << ": " << f.why
             << (censusFails(f.check) ? "" : " (listed)") << "\n";
        failed = failed || censusFails(f.check);
    }
    return !failed;
}

// Returns an exit status: 1 only for a window that cannot be left while the Answers check is set
// to fail, otherwise 0. Without a window source, or once the game has quit, there is nothing to
// try.
int ScriptRunner::leaveWindows() {
    if (!windows_ || gameQuit()) return 0;
    // A window's disappearing effect runs for a while: a way out has that long to hide it.
    constexpr int kFramesToHide = 90;
    const auto result =
        platform::render::WayOut::leaveAll(harness_, windows_, kFramesToHide, [this] { return !gameQuit(); });
    for (const auto& w : result.left)
        out_ << "way out: " << w << "\n";
    for (const auto& w : result.staying)
        out_ << "way out: stays, " << w << "\n";
    // The game may quit while a way out is being tried. That ends the check without a failure, and
    // the windows not yet reached are not judged.
    if (result.stopped) {
        out_ << "way out: the game quit (" << harness_.app().quitCause() << ")\n";
        return 0;
    }
    if (result.stuck.empty()) return 0;
    out_ << scriptName_ << ": the window " << result.stuck << " cannot be left\n";
    return censusFails(platform::render::ControlCensus::Check::Answers) ? 1 : 0;
}

// Plays random actions and checks the client after each: it still runs, loaded its files, heard no
// fault from the server's journal, and changed no balance without cause. Returns 0 when all held
// or the game quit, and 1 at the first fault.
int ScriptRunner::walk(int actions, std::uint64_t seed) {
    RandomWalk walker(seed);
    std::vector<std::string> played;
    // Prints the seed and the actions so far in script form, then gives the exit status, so a
    // check can return its result directly.
    const auto fault = [&](const std::string& what) {
        out_ << "walk (seed " << seed << "): after " << played.size() << " actions: " << what
             << "\nthe actions, as script lines:\n";
        for (const auto& line : played)
            out_ << "  " << line << "\n";
        return 1;
    };
    std::optional<ServerJournal> journal;
    if (!journal_.empty()) journal.emplace(journal_);
    // Calls the server accepted that no currency change has answered yet: a reply is applied a
    // few frames after the server wrote it down.
    std::size_t accepted = 0;
    // Reads the journal's news, adds its accepted calls to the running count, and returns a fault
    // if there is one. Without a journal it finds nothing.
    const auto heard = [&]() -> std::optional<std::string> {
        if (!journal) return std::nullopt;
        const auto news = journal->read();
        accepted += news.accepted;
        return news.fault;
    };
    // Reads what the journal already holds before the first action, so a fault found now is
    // reported with 0 actions.
    if (const auto repeated = heard()) return fault(*repeated);
    auto held = currencies_ ? currencies_() : std::vector<std::pair<std::string, double>>{};
    constexpr int kFramesAfter = 5;
    for (int i = 0; i < actions; ++i) {
        // Gathered anew for each action, since the last one may have changed the screen.
        std::vector<platform::display::Rectangle> boxes;
        for (const auto& c :
             platform::render::ControlCensus::shownControls(harness_.stage(), harness_.stage()))
            boxes.push_back(c.box);
        auto step = walker.next(boxes, harness_.stage().stageWidth(), harness_.stage().stageHeight());
        // The game's exit question is answered no: the walk is as long as it was asked to be.
        if (const auto* cancel = exitCancel_ ? exitCancel_() : nullptr;
            cancel && platform::render::TestHarness::shown(cancel)) {
            const auto box = cancel->getBounds(&harness_.stage());
            // The walker has already drawn its step, so replacing it leaves the generator where it
            // would have been; the step number is carried over to keep the count unbroken.
            const int line = step.line;
            step = Script::Step{};
            step.line = line;
            step.op = Script::Op::TapPoint;
            step.x = std::round(box.x + box.width / 2);
            step.y = std::round(box.y + box.height / 2);
        }
        // Noted before it runs, so the action that causes a fault is the last one in the printed
        // list.
        played.push_back(RandomWalk::text(step));
        std::ostringstream says;
        // Messages of the step are caught in a buffer, so that they appear inside the fault
        // report. The stream has to be restored before anything else is printed, and the buffer is
        // gone at the end of this round.
        std::streambuf* kept = out_.rdbuf(says.rdbuf());
        bool ran = runStep(step);
        for (int f = 0; ran && f < kFramesAfter; ++f)
            ran = frame();
        // Called even when the step failed, so that errors are cleared, and before the stream is
        // restored, so that its message is caught as well.
        const bool loaded = noMiss(step.line);
        out_.rdbuf(kept);
        // Comes before the other results, because quitting also makes a step or frame fail, and a
        // quit is no fault of the walk.
        if (gameQuit()) {
            out_ << "walk (seed " << seed << "): the game quit (" << harness_.app().quitCause() << ") after "
                 << played.size() << " actions\n";
            return 0;
        }
        if (!ran) return fault("the client stopped " + says.str());
        if (!loaded) return fault(says.str());
        if (const auto repeated = heard()) return fault(*repeated);
        if (!currencies_) continue;
        const auto now = currencies_();
        for (const auto& [name, amount] : now)
            if (amount < 0) return fault(name + " is " + std::to_string(amount));
        // Not a number: not known yet (the player record before its login reply).
        const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        // A different number of currencies is a change in itself, and testing it first keeps the
        // comparison below within both lists.
        bool changed = now.size() != held.size();
        for (std::size_t c = 0; !changed && c < now.size(); ++c)
            changed = now[c].first != held[c].first || !same(now[c].second, held[c].second);
        // The accepted count is kept here: a call accepted in action 3 may still explain a balance
        // that moves in action 4.
        if (!changed) continue;
        // A login (none held before) brings the balances, a logout forgets them; any other change
        // needs the server's word.
        if (journal && !held.empty() && accepted == 0)
            for (std::size_t c = 0; c < now.size() && c < held.size(); ++c)
                if (!same(now[c].second, held[c].second) && !std::isnan(held[c].second) &&
                    !std::isnan(now[c].second))
                    return fault(now[c].first + " went from " + std::to_string(held[c].second) + " to " +
                                 std::to_string(now[c].second) + " with no call the server accepted");
        // One change uses up all the calls counted so far; the next change needs a newly accepted
        // one.
        accepted = 0;
        held = now;
    }
    out_ << "walk (seed " << seed << "): " << actions << " actions, every check held\n";
    return 0;
}

// Returns 0 when every step passed, 1 at the first failure, or the game's own exit code if it
// quit. Only the state of a single script is reset here; the log positions and any display errors
// already held carry over into this run.
int ScriptRunner::run(const Script& script) {
    // Sendings already counted stay counted when the script waits for the same names.
    if (auto names = script.notes(); names != notes_) {
        unwatch();
        notes_ = std::move(names);
    }
    // Registers at once if the hub is already there; otherwise the frames of the waiting steps do
    // it later.
    watch();
    quit_ = false;
    misses_ = LoadMisses(script.expectedMisses());
    masks_.clear();
    for (const auto& step : script.steps()) {
        // A failed step has printed its own reason, so misses are judged only after one that
        // worked.
        const bool ran = runStep(step) && noMiss(step.line);
        // The game has ended the run; nothing after this step is played.
        if (gameQuit()) {
            const auto& app = harness_.app();
            out_ << "line " << step.line << ": the game quit (" << app.quitCause() << "), exit code "
                 << app.exitCode() << "\n";
            return app.exitCode();
        }
        if (!ran) return 1;
        // Tested last, so a quit or restart step is also checked for misses before the run ends
        // well.
        if (quit_) break;
    }
    return 0;
}

}  // namespace client
