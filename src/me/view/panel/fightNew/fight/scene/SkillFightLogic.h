#pragma once
// The skill overlay of an act: a dim cover over the field, the layer the acting units are raised
// into, and the skill-name banner that slides in from the attacker's side, holds and slides out to
// the other side before its callback runs once. Stopping it drops the callback: it never runs.

#include <functional>
#include <memory>
#include <string>

namespace osvan::core::components {
class Box;
class Image;
class Label;
}  // namespace osvan::core::components
namespace platform::tween {
class Tween;
}

namespace me::view::panel::fightNew::fight::scene {

class SkillFightLogic {
  public:
    // Each slide 0.2 s, the hold 0.7 s.
    static constexpr double MoveTime = 0.2, KeepTimeMs = 700;
    // The banner's place flush left (-1), centred (0) and flush right (+1), from the overlay's centre.
    static constexpr double kEdgeX = 300;

    explicit SkillFightLogic(std::shared_ptr<osvan::core::components::Box> skillFight);
    ~SkillFightLogic();
    SkillFightLogic(const SkillFightLogic&) = delete;
    SkillFightLogic& operator=(const SkillFightLogic&) = delete;

    // `name` is written over the banner picture, which carries no text of its own.
    void startTween(const std::string& url, bool isLeft = true, std::function<void()> callBack = {},
                    const std::string& name = {});
    void stopTween();
    const std::shared_ptr<osvan::core::components::Box>& fightLayer() const { return fightLayer_; }
    bool visible() const;
    void setVisible(bool v);
    void registListeners() {}
    void distroyListeners() {}
    void clear();
    void dispose();

    const std::shared_ptr<osvan::core::components::Box>& namePic() const { return namePic_; }
    const std::shared_ptr<osvan::core::components::Image>& nameImage() const { return nameImg_; }
    const std::shared_ptr<osvan::core::components::Label>& nameText() const { return nameTxt_; }

  private:
    void slideOut();
    void ended();
    void placeAt(double centerDiv);

    std::shared_ptr<osvan::core::components::Box> overlay_, fightLayer_, namePic_;
    std::shared_ptr<osvan::core::components::Image> nameImg_;
    std::shared_ptr<osvan::core::components::Label> nameTxt_;
    std::shared_ptr<platform::tween::Tween> tween_;
    std::function<void()> callBack_;
    bool fromLeft_ = true;
};

}  // namespace me::view::panel::fightNew::fight::scene
