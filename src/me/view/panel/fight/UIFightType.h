#pragma once
// The fight hub chooser: the arena, league, rank ladder and king cards, each open or covered by
// its switch and opening level, and the king card's weekly or super-king artwork. Every show fills
// it afresh from the level, the switches and the server clock; a tap on an open card reports it.
// The rank card outside the ladder's daily window only warns.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/Fight/zhandouchangjiangxuanzeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class GlobalParams;
}

namespace me::view::panel::fight {

class UIFightType : public me::view::ui::Fight::zhandouchangjiangxuanzeUI {
  public:
    static constexpr const char* kTag = "[测试][战斗类型选择]";
    static constexpr const char* kRankWindow = "争霸赛的活动时间为每天12:00-23:00";

    static std::shared_ptr<UIFightType> getInstance();

    // Sunday's super king when it is on; in the server's test mode minutes 31 to 59 of every hour.
    static bool isSuperKing(const me::model::vo::GlobalParams& params, std::int64_t serverNow);
    // The cover text of a mode: its opening level and "级开启", or "暂未开放" when switched off.
    static std::string lockText(bool open, std::int32_t level);

    void initContent();
    void fillPanel();
    bool chekRankIsOpen() const;
    // Whether the card of that name takes taps after the last fill.
    bool cardOpen(const std::string& card) const;
    // A tap on the card or button of that name.
    void press(const std::string& control);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::fight
