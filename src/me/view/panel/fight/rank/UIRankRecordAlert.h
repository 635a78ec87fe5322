#pragma once
// The ladder's battle records, newest first as the command hands them: one sentence a row with
// its date and a win or loss face. Each showing replaces the records; the names in them go into
// plain labels as they came.

#include <memory>

#include "me/view/ui/zhengbasai/zhanbaoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::fight::rank {

class UIRankRecordAlert : public me::view::ui::zhengbasai::zhanbaoUI {
  public:
    static std::shared_ptr<UIRankRecordAlert> getInstance();
    // Records that are not an array show an empty list.
    static std::shared_ptr<UIRankRecordAlert> show(
        const platform::data::Value& records, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    const platform::data::Value& records() const { return records_; }
    void hide() override;

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void fill();
    void onTap(platform::events::MouseEvent& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    platform::data::Value records_ = platform::data::Value::array();
};

}  // namespace me::view::panel::fight::rank
