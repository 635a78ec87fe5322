#pragma once
// The settings window: the player's head, name, level, id (copied whole to the clipboard), guild,
// king titles, version and channel line, the three switches and the account buttons. The
// add-experience field lives only on the local, remote and server-test builds.

#include <memory>
#include <string>

#include "me/view/ui/xitongshezhi/xitongshezhiUI.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {
class Label;
}

namespace me::view::panel::map {

class UIPanelGameSetting : public me::view::ui::xitongshezhi::xitongshezhiUI {
  public:
    // The registration notice under the login line (its lookup page is a build setting).
    static constexpr const char* kRecordNotice = "备案号：本地开发版，未备案";

    static std::shared_ptr<UIPanelGameSetting> getInstance();

    // What the account id's channel suffix (after its last "-") shows.
    struct Channel {
        std::string shownId;  // the id as shown ("-tallu" written "-tal")
        std::string line;     // the login line, empty without a suffix
        bool lineVisible = true;
        bool aboutVisible = true;
    };
    // sdkPf: the channel id the SDK reported, which hides the about button on its own.
    static Channel channelOf(const std::string& openid, const std::string& sdkPf);
    // Whether the add-experience field belongs to a build of this server flag.
    static bool showsAddExp(int svrFlag);

    void fillPanel();
    void resetHeadIcon();
    const std::shared_ptr<osvan::core::components::Label>& recordNotice() const { return beianhao_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void flip(osvan::core::components::SoundRadioButton& button, const char* callback);
    void fillGuild();

    std::shared_ptr<osvan::core::components::Label> beianhao_;
};

}  // namespace me::view::panel::map
