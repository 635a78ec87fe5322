#pragma once
// What the main package's class ZumbraClientMobile offers the preloader that starts it. The
// package makes one through its factory; the preloader adds the instance's display to its own.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loader/PackageClass.h"

namespace platform::display {
class DisplayObject;
}
namespace platform::runtime {
class Application;
}

namespace preloader {

class IGameMain : public platform::loader::PackageClass {
  public:
    struct Settings {
        std::string server;          // development set: HOST:PORT of the development server, or empty
        std::function<void()> exit;  // how the game ends the program
    };

    // Before create(); false with the reason when a setting is refused.
    virtual bool configure(const Settings& settings, std::string& why) = 0;
    // The main class's instance; adding it to the stage starts the game.
    virtual std::shared_ptr<platform::display::DisplayObject> create() = 0;

    // For the headless runs of the development build.
    virtual bool stopped() const = 0;
    virtual bool updateCheckShown() const = 0;
    virtual bool reachedLogin() const = 0;
    virtual const std::vector<std::string>& logLines() const = 0;
    // The window (screen, panel or popup) a node belongs to, nullptr for the scene's own nodes: the
    // control census of scripted runs tells what covers a control by it.
    virtual const platform::display::DisplayObject* windowOf(
        const platform::display::DisplayObject* node) const = 0;
    // The windows shown that a player must be able to leave (modal and full-screen panels), top
    // first; the faces over the scene are not among them.
    virtual std::vector<const platform::display::DisplayObject*> windowsToLeave() const = 0;
    // What a list that makes cells only for the items in view holds: all its items, the first in
    // view, how many its cells show, whether a scroll bar moves it. False for a node that is none.
    struct Holding {
        std::size_t items = 0, first = 0, shown = 0;
        bool scrolls = false;
    };
    virtual bool holding(const platform::display::DisplayObject& node, Holding& out) const = 0;
    // The cancel button of the game's exit question while it waits for an answer, else nullptr.
    virtual const platform::display::DisplayObject* exitQuestionCancel() const = 0;
    // The player's currencies by name (gold, food, diamonds, yuanbao), for the invariants of a
    // scripted random walk; empty before a login.
    virtual std::vector<std::pair<std::string, double>> currencies() const = 0;
    // Puts one of the shared popups on the stage (the demonstration scene); false for an unknown name.
    virtual bool showPopup(platform::runtime::Application& app, const std::string& name) = 0;
};

}  // namespace preloader
