#pragma once
// The left face: goals, mail, activity centre and achievements. A bobbing badge on the goals
// button while a finished goal waits to be claimed, one on the mail button while there is mail,
// and otherwise the subtitle of the next goal beside the goals button. One face for the run.

#include <memory>

#include "fw/utils/kvb/TweenUtil.h"
#include "me/view/ui/UserFace/LeftUserFaceUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::userface {

class UILeftUserface : public me::view::ui::UserFace::LeftUserFaceUI {
  public:
    static const std::shared_ptr<UILeftUserface>& getInstance();
    ~UILeftUserface() override;

    void refreshPanel();

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

    bool taskBadgeRuns() const { return taskTween_ != nullptr; }
    bool mailBadgeRuns() const { return mailTween_ != nullptr; }

  private:
    void showTaskTips();
    void onClick(platform::events::Event& e);
    static void start(const std::shared_ptr<osvan::core::components::Box>& badge,
                      fw::utils::kvb::TweenUtil::TweenPtr& tween);
    static void stop(const std::shared_ptr<osvan::core::components::Box>& badge,
                     fw::utils::kvb::TweenUtil::TweenPtr& tween, double restX);

    double taskRestX_ = 0, mailRestX_ = 0;
    fw::utils::kvb::TweenUtil::TweenPtr taskTween_, mailTween_;
};

}  // namespace me::view::panel::userface
