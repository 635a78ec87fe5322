#pragma once
// The consecutive-login bonus window: seven day cards, claimable (true flag), taken (false flag)
// or not yet reached (beyond the flags), each with its day's bundle; a tap on a claimable card
// claims it and shows it taken, and once every claimable card of this opening is answered the
// window closes by itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/view/ui/meiridengluUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UILoginBonus : public me::view::ui::meiridengluUI {
  public:
    static constexpr int Days = 7;
    enum State { CanState = 1, HadState = 2, NoState = 3 };

    static std::shared_ptr<UILoginBonus> getInstance();

    // The bundles' game-item ids in day order and the day flags.
    void fill(const platform::data::Value& bonus, const platform::data::Value& flags);
    // One claim was answered.
    void callBack();
    void tapCard(std::int32_t day);

    State stateOf(std::int32_t day) const;
    // What a card shows: its clip frame and its two marks.
    int cardFrame(std::int32_t day) const;
    int openCount() const { return _NeedGetBounsNUM; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void showCard(std::int32_t day, State state);
    void onTap(platform::events::MouseEvent& e);

    platform::data::Value bonus_ = platform::data::Value::array();
    platform::data::Value flags_ = platform::data::Value::array();
    std::vector<State> shown_ = std::vector<State>(Days + 1, NoState);
    int _NeedGetBounsNUM = 0;
};

}  // namespace me::view::panel::message
