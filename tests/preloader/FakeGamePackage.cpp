// A stand-in main package for the preloader tests: its game is an empty sprite.
#include "platform/display/Sprite.h"
#include "preloader/IGameMain.h"

#include <string_view>

namespace {

// Answers each question about the game with no, none or an empty list, so a test sees a game that
// starts and then shows nothing. Only configure can be steered from outside.
class FakeGame : public preloader::IGameMain {
  public:
    bool configure(const Settings& settings, std::string& why) override {
        // This one server value makes the game refuse its settings; why is written only then and
        // otherwise left as it was.
        if (settings.server == "refused:1") {
            why = "refused";
            return false;
        }
        return true;
    }
    std::shared_ptr<platform::display::DisplayObject> create() override {
        auto s = std::make_shared<platform::display::Sprite>();
        s->setName("fakeGame");
        return s;
    }
    bool stopped() const override { return false; }
    bool updateCheckShown() const override { return false; }
    bool reachedLogin() const override { return false; }
    const std::vector<std::string>& logLines() const override { return lines_; }
    bool showPopup(platform::runtime::Application&, const std::string&) override { return false; }
    const platform::display::DisplayObject* windowOf(const platform::display::DisplayObject*) const override {
        return nullptr;
    }
    std::vector<std::pair<std::string, double>> currencies() const override { return {}; }
    std::vector<const platform::display::DisplayObject*> windowsToLeave() const override { return {}; }
    bool holding(const platform::display::DisplayObject&, Holding&) const override { return false; }
    const platform::display::DisplayObject* exitQuestionCancel() const override { return nullptr; }

  private:
    // Stays empty; logLines returns a reference, so the list has to live as long as the game.
    std::vector<std::string> lines_;
};

}  // namespace

// C linkage keeps the function's name plain, so it can be looked up by that name. The result is a
// raw new object for the caller to take over, or null for any other class name; className itself
// must not be null.
extern "C" platform::loader::PackageClass* game_package_create(const char* className) {
    if (std::string_view(className) == "ZumbraClientMobile") return new FakeGame();
    return nullptr;
}
