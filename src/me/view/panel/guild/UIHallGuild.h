#pragma once
// The guild hall: the guild's information and declaration, the member and journal tabs (each
// loaded once per opening, when first shown), the applications badge of the officers and the
// controls of the viewer's role. Dates are written in the server's zone (UTC+8). The actions
// behind the officers' buttons come with the hall's actions; until then their taps are logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/utils/WarnningWords.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/ui/gonghui/gonghuidatingUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guild {

class UIHallGuild : public me::view::ui::gonghui::gonghuidatingUI {
  public:
    using Members = std::vector<std::shared_ptr<me::model::vo::guild::UserGuildModel>>;
    using Journal = std::vector<std::shared_ptr<me::model::vo::guild::InfoLogGuild>>;
    enum class Role { Chairman, Vice, Member };

    static std::shared_ptr<UIHallGuild> getInstance();
    // The calendar date of a time in seconds in the server's zone, as 2015/3/3.
    static std::string serverDate(double seconds);

    void fillPanel(const me::model::vo::guild::HallGuildVo& vo);
    void fillMemberContent(const std::optional<Members>& members);
    void fillLogContent(const std::optional<Journal>& journal);
    void fillApplyState(std::int32_t count);
    void updateDeclareEditState(bool editing);

    Role role() const;
    const std::shared_ptr<me::model::vo::guild::GuildModel>& guild() const { return guild_; }
    const std::shared_ptr<me::model::vo::guild::UserGuildModel>& selected() const { return selected_; }
    std::int32_t pendingCount() const { return pending_; }
    void selectTab(int index);
    // A tap on a member row, as the list reports it.
    void selectMember(int index);

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onMemberRow(platform::events::MouseEvent* e, int index);
    void renderMember(osvan::core::components::Box& cell, int index);
    void renderLog(osvan::core::components::Box& cell, int index);
    void roleControls();
    void writeMemberCount();
    bool officer() const { return role() != Role::Member; }

    std::shared_ptr<me::model::vo::guild::GuildModel> guild_;
    std::shared_ptr<me::model::vo::guild::UserGuildModel> member_;
    std::shared_ptr<const me::model::vo::GuildLevel> level_;
    std::optional<Members> members_;
    std::optional<Journal> journal_;
    std::shared_ptr<me::model::vo::guild::UserGuildModel> selected_;
    std::int32_t pending_ = -1;
    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::guild
