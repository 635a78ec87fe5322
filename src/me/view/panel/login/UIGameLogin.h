#pragma once
// The login screen: the channel's login buttons, or once the account is known the zone chooser
// with the enter button. It reports taps to its mediator as callbacks; the zone list and the
// chosen zone live with the panel for the life of the program.

#include <memory>
#include <optional>
#include <string>

#include "me/view/ui/dengluUI.h"
#include "platform/data/Value.h"

namespace platform::events {
class Event;
}
namespace osvan::core::components {
class Image;
}
namespace me::view::panel::fight::arenas {
class PictureStore;
}

namespace me::view::panel::login {

class UIGameLogin : public me::view::ui::dengluUI {
  public:
    static constexpr const char* kNeedConsent = "您需要先阅读并勾选同意隐私保护指引信息~";
    static constexpr const char* kNeedZone = "要先选择分区，再开始游戏呦~";
    // The configuration's message for a missing or empty zone list (its built-in text before one).
    static std::string noZoneListText();

    static constexpr const char* kBackgroundPicture = "img_denglu1.png";
    static constexpr const char* kTitlePicture = "img_baihu.png";

    static std::shared_ptr<UIGameLogin> getInstance();
    ~UIGameLogin() override;

    // The state decision of every showing: consent asked again, then buttons or the automatic login.
    void fillPanel();
    void setPanelDefaultState();
    void initZonePanel();
    // Zone records {id, name, isNew}; played and last zone records {id}; last may be null.
    void updateZoneList(const platform::data::Value& zones, const platform::data::Value& played,
                        const platform::data::Value& last);

    // "12区" for zone 12.
    static std::string zoneNumText(const std::string& id);

    const std::optional<std::string>& chosenZoneId() const { return zoneId_; }
    const std::optional<std::string>& chosenZoneName() const { return zoneName_; }
    const platform::data::Value& lastZoneRecord() const { return lastRecord_; }

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    // Re-applies the screen-edge offsets and fits the background to the screen again.
    void afterShow() override;
    void registListeners() override;
    void distroyListeners() override;

    // The full-screen background under the layout; its picture comes from the picture store.
    const std::shared_ptr<osvan::core::components::Image>& background() const { return background_; }

  protected:
    void initialize() override;

  private:
    // The layout's design box, centred on the screen.
    static constexpr double kDesignWidth = 800, kDesignHeight = 480;

    void onClick(platform::events::Event& e);
    void fitBackground();
    void chooseZone(const platform::data::Value& zone);
    bool consented();
    void report(const std::string& callback, platform::data::Value args);

    platform::data::Value zones_ = platform::data::Value::array();
    platform::data::Value played_ = platform::data::Value::array();
    platform::data::Value last_;
    platform::data::Value lastRecord_;
    std::optional<std::string> zoneId_;
    std::optional<std::string> zoneName_;
    std::shared_ptr<osvan::core::components::Image> background_;
    std::shared_ptr<osvan::core::components::Image> title_;
    std::unique_ptr<me::view::panel::fight::arenas::PictureStore> pictures_;
};

}  // namespace me::view::panel::login
