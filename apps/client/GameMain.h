#pragma once
// The main package's side of the preloader's entry: makes the main class ZumbraClientMobile
// and answers the development build's headless runs about it.

#include <memory>

#include "preloader/IGameMain.h"

class ZumbraClientMobile;

namespace client {

class GameMain : public preloader::IGameMain {
  public:
    bool configure(const Settings& settings, std::string& why) override;
    std::shared_ptr<platform::display::DisplayObject> create() override;
    bool stopped() const override;
    bool updateCheckShown() const override;
    bool reachedLogin() const override;
    const std::vector<std::string>& logLines() const override;
    const platform::display::DisplayObject* windowOf(
        const platform::display::DisplayObject* node) const override;
    std::vector<const platform::display::DisplayObject*> windowsToLeave() const override;
    bool holding(const platform::display::DisplayObject& node, Holding& out) const override;
    const platform::display::DisplayObject* exitQuestionCancel() const override;
    std::vector<std::pair<std::string, double>> currencies() const override;
    bool showPopup(platform::runtime::Application& app, const std::string& name) override;

  private:
    std::shared_ptr<ZumbraClientMobile> main_;
};

}  // namespace client
