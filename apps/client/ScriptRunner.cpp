#include "ScriptRunner.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <thread>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/render/TestHarness.h"

namespace client {

namespace {

constexpr const char* kWatcherName = "ScriptNoteWatcher";

// Counts the notifications a script waits for, from the moment the game's hub exists.
class NoteWatcher : public platform::mvc::Mediator {
  public:
    explicit NoteWatcher(std::vector<std::string> names) : Mediator(kWatcherName), names_(std::move(names)) {}
    std::vector<std::string> listNotificationInterests() const override { return names_; }
    void handleNotification(const platform::mvc::Notification& note) override { ++counts[note.getName()]; }
    std::map<std::string, int> counts;

  private:
    std::vector<std::string> names_;
};

}  // namespace

ScriptRunner::ScriptRunner(platform::render::TestHarness& harness, std::ostream& out)
    : harness_(harness), out_(out) {}

ScriptRunner::~ScriptRunner() {
    unwatch();
}

void ScriptRunner::unwatch() {
    if (!watcher_) return;
    if (auto* hub = platform::mvc::Facade::current(); hub && hub->retrieveMediator(kWatcherName) == watcher_)
        hub->removeMediator(kWatcherName);
    watcher_.reset();
}

void ScriptRunner::watch() {
    if (watcher_ || notes_.empty()) return;
    auto* hub = platform::mvc::Facade::current();
    if (!hub) return;
    auto w = std::make_shared<NoteWatcher>(notes_);
    if (hub->registerMediator(w)) watcher_ = std::move(w);
}

int ScriptRunner::pending(const std::string& note) const {
    auto* w = static_cast<NoteWatcher*>(watcher_.get());
    if (!w) return 0;
    const auto it = w->counts.find(note);
    return it == w->counts.end() ? 0 : it->second;
}

// One frame, with a moment of real time for the server link's replies.
bool ScriptRunner::frame() {
    harness_.step(1);
    watch();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (gameQuit()) return false;
    return !(stopped_ && stopped_());
}

bool ScriptRunner::gameQuit() const {
    return harness_.app().quitRequested();
}

bool ScriptRunner::waitUntil(const Script::Step& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(step.seconds);
    while (!done()) {
        if (!frame()) {
            if (!gameQuit())
                out_ << "line " << step.line << ": the client stopped while waiting for " << step.text
                     << "\n";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            out_ << "line " << step.line << ": " << step.text << " did not come within " << step.seconds
                 << " s\n";
            return false;
        }
    }
    return true;
}

bool ScriptRunner::runStep(const Script::Step& step) {
    using Op = Script::Op;
    const auto findNode = [this](const std::string& name) {
        auto* n = name.find('/') != std::string::npos ? harness_.findPath(name) : harness_.find(name);
        return n && platform::render::TestHarness::shown(n) ? n : nullptr;
    };
    // The shown node the step acts on, its bounds on the stage; none fails the step.
    const auto boundsOf = [&](const char* verb) -> std::optional<platform::display::Rectangle> {
        auto* n = findNode(step.text);
        if (n) return n->getBounds(&harness_.stage());
        out_ << "line " << step.line << ": no shown node \"" << step.text << "\" to " << verb << "\n";
        return std::nullopt;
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
            --static_cast<NoteWatcher*>(watcher_.get())->counts[step.text];
            return true;
        case Op::WaitLog:
            return waitUntil(step, [&] {
                const std::vector<std::string>* log = log_ ? log_() : nullptr;
                if (!log) return false;
                const auto& lines = *log;
                for (; logFrom_ < lines.size(); ++logFrom_)
                    if (lines[logFrom_].find(step.text) != std::string::npos) {
                        ++logFrom_;
                        return true;
                    }
                return false;
            });
        case Op::WaitNode:
            return waitUntil(step, [&] { return findNode(step.text) != nullptr; });
        case Op::TapNode: {
            const auto r = boundsOf("tap");
            if (r) harness_.tap(r->x + r->width / 2, r->y + r->height / 2);
            return r.has_value();
        }
        case Op::TapPoint:
            harness_.tap(step.x, step.y);
            return true;
        case Op::Drag:
            harness_.drag(step.x, step.y, step.x2, step.y2, step.frames);
            return true;
        case Op::Press:
            harness_.touchBegin(0, step.x, step.y);
            harness_.step(1);
            return true;
        case Op::Release:
            harness_.touchEnd(0, step.x, step.y);
            harness_.step(1);
            return true;
        case Op::Check: {
            const auto r = boundsOf("check");
            if (!r) return false;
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
            auto* hub = platform::mvc::Facade::current();
            if (!hub) {
                out_ << "line " << step.line << ": the game's notification hub does not exist yet\n";
                return false;
            }
            hub->sendNotification(step.text, step.body, step.type);
            harness_.step(1);
            return true;
        }
        case Op::Screenshot: {
            const std::filesystem::path p(step.text);
            std::error_code ec;
            if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
            if (!harness_.savePng(step.text)) {
                out_ << "line " << step.line << ": could not write " << step.text << "\n";
                return false;
            }
            out_ << "wrote " << step.text << "\n";
            return true;
        }
        case Op::Quit:
        case Op::Restart:
            quit_ = true;
            return true;
    }
    return false;
}

int ScriptRunner::run(const Script& script) {
    // Sendings already counted stay counted when the script waits for the same names.
    if (auto names = script.notes(); names != notes_) {
        unwatch();
        notes_ = std::move(names);
    }
    watch();
    quit_ = false;
    for (const auto& step : script.steps()) {
        const bool ran = runStep(step);
        // The game has ended the run; nothing after this step is played.
        if (gameQuit()) {
            const auto& app = harness_.app();
            out_ << "line " << step.line << ": the game quit (" << app.quitCause() << "), exit code "
                 << app.exitCode() << "\n";
            return app.exitCode();
        }
        if (!ran) return 1;
        if (quit_) break;
    }
    return 0;
}

}  // namespace client
