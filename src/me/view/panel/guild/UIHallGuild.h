#pragma once
// The guild hall: the guild's information and declaration, the member and journal tabs (each
// loaded once per opening, when first shown), the applications badge of the officers and the
// controls of the viewer's role, and the actions behind them: each is checked here in a fixed
// order, asked where it needs a yes, and only then raised to the mediator. Dates are written in
// the server's zone (UTC+8). Member names go into the questions escaped, as plain text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/utils/WarnningWords.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/ui/gonghui/gonghuidatingUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::guild {

class UIHallGuild : public me::view::ui::gonghui::gonghuidatingUI {
  public:
    using Members = std::vector<std::shared_ptr<me::model::vo::guild::UserGuildModel>>;
    using Journal = std::vector<std::shared_ptr<me::model::vo::guild::InfoLogGuild>>;
    enum class Role { Chairman, Vice, Member };
    enum class Action { Reassign, Vice, Fire, Dismiss, Quit, Declare };
    // What an action's tap leads to: nothing at all, a toast, a one-button warning, or a question
    // whose OK raises the action. A declaration that passes (Nothing) is raised at once.
    struct Ask {
        enum class Kind { Nothing, Toast, Warning, Query } kind = Kind::Nothing;
        std::string text;
    };
    static constexpr const char* kViceNobody = "请您指定副会长人选~~";
    static constexpr const char* kViceFull = "公会副会长人数已达上限（2个）!";
    static constexpr const char* kViceChairmanOnly = "设置公会副会长的权限属于公会会长一人！";

    static std::shared_ptr<UIHallGuild> getInstance();
    // The calendar date of a time in seconds in the server's zone, as 2015/3/3.
    static std::string serverDate(double seconds);

    void fillPanel(const me::model::vo::guild::HallGuildVo& vo);
    void fillMemberContent(const std::optional<Members>& members);
    void fillLogContent(const std::optional<Journal>& journal);
    void fillApplyState(std::int32_t count);
    void updateDeclareEditState(bool editing);
    // The declaration's reply: still editing (a refusal, with the server's text when it sent one).
    void onEditBack(bool editing, const std::string& text);
    void onSetGuildQuickJoinCallBack(const std::shared_ptr<me::model::vo::guild::GuildModel>& guild);

    Ask ask(Action action) const;
    // The tap of an action's button.
    void act(Action action);
    void tapQuickJoin();
    fw::utils::WarnningWords& words() { return words_; }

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
    void onFocus(platform::events::Event& e);
    void raise(Action action);
    bool isViewer(const me::model::vo::guild::UserGuildModel& m) const;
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
