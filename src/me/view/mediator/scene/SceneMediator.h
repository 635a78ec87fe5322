#pragma once
// The island scene's mediator: turns the scene's reports into "SceneCommand" notifications of the
// matching type and drives the scene when a relayed type arrives. Registered once, on the first
// show, over the scene singleton.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"
#include "me/view/scene/SceneBody.h"

namespace me::view::scene {
class SceneBase;
}

namespace me::view::mediator::scene {

class SceneMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "SceneMediator";

    explicit SceneMediator(std::shared_ptr<me::view::scene::SceneBase> scene);

    const std::shared_ptr<me::view::scene::SceneBase>& scene() const { return scene_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    // A report of the scene: the callback name and its elements.
    void sceneCallback(const std::string& name, const me::view::scene::SceneBody& body);

  private:
    std::shared_ptr<me::view::scene::SceneBase> scene_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    ~SceneMediator() override;
};

}  // namespace me::view::mediator::scene
