#pragma once
// The returning-player reward: the earlier game's account id and its code, each input holding its
// hint until it gains focus (typed text stays), the code typed masked; the claim button is off
// once the reward was taken. One instance, made on first use.

#include <memory>
#include <string>

#include "me/view/ui/huodong/yonghudaoruUI.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelOldPlayerReturnAction : public me::view::ui::huodong::yonghudaoruUI {
  public:
    static constexpr const char* kIdHint = "请输入ID";
    static constexpr const char* kCodeHint = "请输入密码";
    static constexpr const char* kClosed = "当前活动还未开放，敬请期待！";

    static std::shared_ptr<UIPanelOldPlayerReturnAction> getInstance();

    void fillPanel();
    void claim();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onFocus(platform::events::Event& e);
};

}  // namespace me::view::panel::huodong
