#pragma once
// The building contest window: the breakdown of the island's score (reckoned here, shown only),
// the server's ranking with the player's place and score, and the buttons of the champions,
// rewards and rules popups. Every showing reckons the breakdown again, empties the ranking and asks
// for it; a ranking reply after the window hid is dropped.

#include <memory>

#include "me/view/panel/active/JianzhuBreakdown.h"
#include "me/view/ui/xiulian/jianzhusaiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active {

class UIjianzhusai : public me::view::ui::xiulian::jianzhusaiUI {
  public:
    static std::shared_ptr<UIjianzhusai> getInstance();

    void initPanel();
    // The ranking reply: {rankArr: [{rank, name, score}], userOrder, userScore}.
    void initRank(const platform::data::Value& reply);
    const platform::data::Value& rankRows() const { return rankArr_; }
    const JianzhuBreakdown::Texts& breakdown() const { return breakdown_; }
    // A tap on the control of that layout name (the tap handler's work, for scripts and tests).
    void press(const std::string& control);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    platform::data::Value rankArr_ = platform::data::Value::array();
    JianzhuBreakdown::Texts breakdown_;
};

}  // namespace me::view::panel::active
