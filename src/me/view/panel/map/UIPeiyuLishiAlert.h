#pragma once
// The breeding history of a breeding ground: one row per past breeding, in the reply's order,
// with its local date and time, the two parents and the offspring (badge, picture, name). On the
// alert layer, not modal; its close button hides it.

#include <memory>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/peiyulishiUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::map {

class UIPeiyuLishiAlert : public me::view::panel::alert::useAlert::UICloseTip<me::view::ui::peiyulishiUI> {
  public:
    static std::shared_ptr<UIPeiyuLishiAlert> getInstance();
    static std::shared_ptr<UIPeiyuLishiAlert> show(const platform::data::Value& records);

    const platform::data::Value& records() const { return records_; }
    void beforeHide() override;

  protected:
    void initialize() override;

  private:
    platform::data::Value records_ = platform::data::Value::array();
};

}  // namespace me::view::panel::map
