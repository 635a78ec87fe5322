#pragma once
// The update check: the message, the client version and the download bar that the channel SDK's
// update statuses drive. The bar is hidden again after every hide.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/jianchagengxinUI.h"

namespace me::view::panel::start {

class UIGameCheckUpdateAlert : public me::view::ui::jianchagengxinUI {
  public:
    static constexpr const char* kCompleted = "新版本已经下载完成，请安装新版本后再继续游戏吧！";

    static std::shared_ptr<UIGameCheckUpdateAlert> show(
        const std::string& content, std::function<void()> callback = {}, bool ismodal = false,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIGameCheckUpdateAlert> getInstance();

    void setMessage(const std::string& text);
    // "45%" shows the bar at 0.45 labelled "45%"; a text that is not a percentage shows 0.
    void setProgress(const std::string& percent);
    void progressedCompleted();
    void tryToClose();

    std::string message() const { return message_; }
    double progressValue() const { return value_; }
    const std::string& progressLabel() const { return label_; }
    bool progressVisible() const { return barVisible_; }

    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void drawBar();
    void resetBar();

    std::function<void()> callback_;
    std::string message_;
    double value_ = 0;
    std::string label_;
    bool barVisible_ = false;
};

}  // namespace me::view::panel::start
