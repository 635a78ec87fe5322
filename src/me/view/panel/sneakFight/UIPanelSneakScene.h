#pragma once
// The sneak target list: up to ten rows popping in one after another, either the candidates
// ("normal") or the players raided before, newest first ("recentSneak"); the sneaks left today;
// in the normal mode the countdown to the next free change and the paid change; one more sneak,
// the raid team; and the row tip (visit, fight, sneak). Each opening asks for the sneak state
// afresh. Other players' head pictures are taken only by a plain file name, their names as text.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/qianrudazuozhan/qianrumingdanUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIPanelSneakScene : public me::view::ui::qianrudazuozhan::qianrumingdanUI {
  public:
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kRecent = "recentSneak";
    static constexpr int maxSneakOpp = 10;

    static std::shared_ptr<UIPanelSneakScene> getInstance();

    // Letters, digits, "_", "-" and "." only: anything else shows no picture.
    static bool plainPictureName(const std::string& name);

    void fillPanel();
    void requestMainInfoCallBack();
    void refreshCallBack(const platform::data::Value& list);
    void showTodaySneakCount();
    void sneakOpp(const platform::data::Value& target);
    void visitOpp(const platform::data::Value& target);
    void fightOpp(const platform::data::Value& target);

    // A tap on row n (1..10); a tap on a control by name; a tap elsewhere on the list.
    void tapRow(int n);
    void press(const std::string& control);

    const std::string& sneakType() const { return _sneakType; }
    const platform::data::Value& shownRecords() const { return _oppArray; }
    int selectedRow() const { return _selectedOppIndex; }
    std::int64_t freeRefreshLeft() const { return _cuFreeRefreshTime; }
    bool countdownRunning() const;
    std::shared_ptr<osvan::core::components::Box> row(int n) const;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showSneakPlayerInfo();
    void startCountdown();
    void stopCountdown();
    void countdownTick();
    void showRows();
    void showOppInfo(int n, const platform::data::Value& record);
    void popFrame();
    void clearSelection();
    void tipAction(const std::string& action, const platform::data::Value& target);

    std::string _sneakType = kNormal;
    platform::data::Value _oppArray = platform::data::Value::array();
    int _selectedOppIndex = 0;
    bool _mainInfo = false;
    std::int64_t _cuFreeRefreshTime = 0;
    int popCursor_ = 1;
};

}  // namespace me::view::panel::sneakFight
