#pragma once
// Sunday's super king screen: this server's king of the day's element with the bracket of the
// Saturday before, the super king of that element with its results, and next week's super king
// tournament. A barred player sees the end of the bar (server's calendar, UTC+8) and the screen
// closes.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/shenwangzhengba/superKingMainUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight::superking {

class UIPanelNewSuperKingMain : public me::view::ui::shenwangzhengba::superKingMainUI {
  public:
    static constexpr const char* kNoElement = "当前开启超级神王比赛元素不存在！";

    static std::string barredText(std::int64_t limitts);
    static std::string nextStartText(std::int64_t now);

    static std::shared_ptr<UIPanelNewSuperKingMain> getInstance();

    void initPanel();
    void initPanelCallback(const platform::data::Value& reply);

    std::int32_t curKingTypeId() const { return _curKingTypeId; }
    const std::string& curKingFightElement() const { return _curKingFightElement; }
    bool superFightShown() const;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void closeOnOk(const std::string& text);

    platform::data::Value reply_;
    std::int32_t _curKingTypeId = 0;
    std::string _curKingFightElement = "-";
};

}  // namespace me::view::panel::kingFight::superking
