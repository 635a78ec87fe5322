#pragma once
// The loading screen before a battle: the mode's picture, a title line and the progress of the
// battle's files (the battle resource package with the digit sheets, every fighter's animation,
// every listed skill's effect). A fighter or skill the configuration lacks is skipped and logged.
// If the files are not all there after kLoadTimeoutMs the battle goes on without them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/loadFightSceneUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::fightNew::load {

class UILoadFightSceneAlert : public me::view::ui::Fight::loadFightSceneUI {
  public:
    static constexpr const char* kLoadingTitle = ".....正在拼命加载资源中......呼哧...";
    static constexpr const char* kDoneTitle = "正在处理加载的资源，战斗马上开始......";
    static constexpr double kLoadTimeoutMs = 15000;

    static const std::shared_ptr<UILoadFightSceneAlert>& getInstance();
    static std::shared_ptr<UILoadFightSceneAlert> show(std::function<void()> showCallback);
    ~UILoadFightSceneAlert() override;

    // The picture of a fight mode, under the picture root (the arena's by the current gate's island).
    static std::string pictureUrl(const std::string& mode);
    static std::string packageUrl();

    void onCallFightResultCallBack(const platform::data::Value& reply, std::function<void()> callback);
    void hide() override;

    // The files of a battle, in load order after the package: fighters, then skills.
    static std::vector<std::string> assetUrls(const platform::data::Value& fightLogic);
    double progress() const;
    bool loading() const { return loading_; }

  private:
    void fill();
    void onPicture(const std::shared_ptr<platform::display::BitmapData>& bmd);
    void loadAssets();
    void done();
    void timedOut();

    std::function<void()> showCallback_, completeCallback_;
    platform::data::Value fightLogic_;
    std::shared_ptr<int> token_;
    bool loading_ = false;
};

}  // namespace me::view::panel::fightNew::load
