#pragma once
// One armature of the skeletal-animation facility: loads its data file, builds the named
// armature, plays or stops it on the one shared clock, and passes the armature's events on.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"
#include "platform/skeletal/ArmatureDisplay.h"
#include "platform/skeletal/SkeletonFactory.h"

namespace osvan::core::components {

class SkelvanePlugin : public Component {
  public:
    explicit SkelvanePlugin(std::optional<std::string> skin = std::nullopt,
                            std::optional<std::string> armatureName = std::nullopt,
                            std::optional<std::string> actionName = std::nullopt);
    ~SkelvanePlugin() override;

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& url);
    void setDir(const std::optional<std::string>& dir);
    void setFileName(const std::optional<std::string>& name);
    const std::optional<std::string>& armatureName() const { return armatureName_; }
    void setArmatureName(const std::optional<std::string>& name);
    const std::optional<std::string>& actionName() const { return actionName_; }
    void setActionName(const std::optional<std::string>& name) { actionName_ = name; }
    bool autoPlay() const { return autoPlay_; }
    void setAutoPlay(bool v);
    void setIsAttemptContinuePlay(bool play);
    void setIsAttemptGotoAndPlay(const std::string& action);

    bool textureParsed() const { return textureParsed_; }
    bool isPlayingAction() const;
    bool isAttemptPlay() const { return playWish_; }
    const std::shared_ptr<platform::skeletal::ArmatureDisplay>& armature() const { return armature_; }

    void dispose(bool disposeData = true);
    void clearTextureUrl();

    // Whether the shared clock loop runs (for tests).
    static bool clockRunning();

    const PropertyTable& properties() const override;

  protected:
    void constructed() override { setSkin(initSkin_); }
    // Listeners of the twelve armature event kinds, however they are added, are relayed from the
    // armature present at that moment.
    void listenerCountChanged(const std::string& type, std::size_t count) override;

  private:
    void onBytes(const platform::data::Value& bytes);
    void onTexture();
    void rebuild();
    void play();
    void stop();
    void relay(platform::events::Event& e);
    static void tickClock();
    static bool isArmatureType(const std::string& type);

    platform::skeletal::SkeletonFactory factory_;
    std::shared_ptr<platform::skeletal::ArmatureDisplay> armature_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    std::optional<std::string> armatureName_;
    std::optional<std::string> actionName_;
    std::optional<std::string> dir_;
    std::optional<std::string> fileName_;
    bool autoPlay_ = false;
    bool playWish_ = false;
    std::optional<std::string> wishedAction_;
    bool textureParsed_ = false;
};

}  // namespace osvan::core::components
