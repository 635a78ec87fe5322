#pragma once
// The guild hub: the buildings that lead to the hall, the battle, donation, activities and the
// message board, the three strongest war gods and the player's resources. The battle building's
// picture comes from the content server once and is kept in storage (only a picture that
// decodes; one that stops decoding is fetched again).

#include <memory>
#include <string>

#include "me/model/vo/guild/GuildModel.h"
#include "me/view/ui/gonghui/gonghuidituUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {
class PictureStore;
}

namespace me::view::panel::guild {

class UIMapGuild : public me::view::ui::gonghui::gonghuidituUI {
  public:
    static constexpr const char* kBattleSkin = "png.common2.img_wz_v_gonghuizhan";
    static constexpr const char* kBattlePicture = "img_wz_v_gonghuizhan.png";
    static std::shared_ptr<UIMapGuild> getInstance();
    // The content server's folder of pictures fetched once ("download/swf/img/").
    static std::string remotePicUrl();
    ~UIMapGuild() override;

    void fillPanel(const std::shared_ptr<me::model::vo::guild::GuildModel>& guild);
    // The four counters from the player record.
    void fillCounters();
    const std::shared_ptr<me::model::vo::guild::GuildModel>& guild() const { return guild_; }
    // The image whose picture the stored one replaces; none when the layout has none.
    const std::shared_ptr<osvan::core::components::Image>& battleImage() const { return battleImage_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::shared_ptr<me::model::vo::guild::GuildModel> guild_;
    std::shared_ptr<osvan::core::components::Image> battleImage_;
    std::unique_ptr<me::view::panel::fight::arenas::PictureStore> pictures_;
};

}  // namespace me::view::panel::guild
