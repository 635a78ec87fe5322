#pragma once
// What the buy dialogs share: the item shown and the caller's callback, which a caller sets after
// each fill and which is cleared when the dialog hides, so a report never reaches an earlier
// caller; a report goes out once per fill.

#include <functional>
#include <memory>
#include <string>

#include "me/events/mall/EventShopPanel.h"
#include "me/model/vo/map/Model_Gameitem.h"

namespace me::view::panel::dialogs {

class BuyDialogReport {
  public:
    using Item = std::shared_ptr<me::model::vo::map::Model_Gameitem>;
    using Callback = std::function<void(const std::string&, const Item&)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    const Item& item() const { return item_; }

  protected:
    void takeItem(Item item) {
        item_ = std::move(item);
        reported_ = false;
    }
    // "buy_click" with the item; true when it went out.
    bool reportBuy() {
        if (reported_ || !item_ || !callback_) return false;
        reported_ = true;
        const auto callback = callback_;
        callback(me::events::mall::EventShopPanel::buy_click, item_);
        return true;
    }
    void forgetCaller() { callback_ = nullptr; }

  private:
    Callback callback_;
    Item item_;
    bool reported_ = false;
};

}  // namespace me::view::panel::dialogs
