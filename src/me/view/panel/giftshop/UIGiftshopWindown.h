#pragma once
// The holiday gift shop: the event's dates and the player's recharge during it, and the items of
// the holiday-gift record, each locked until the player has recharged its amount during the event.
// One instance, made on first use.

#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/giftshop/ShopItemList.h"

namespace me::view::panel::giftshop {

class UIGiftshopWindown : public ShopItemList {
  public:
    static std::shared_ptr<UIGiftshopWindown> getInstance();

    // The ids of a record's `cont`, full-width commas counted as commas, empty ids left out.
    static std::vector<std::string> idsOf(const std::string& cont);
    // year年month月day日 of an epoch second in the server's zone.
    static std::string dateText(double seconds);

    // A record with starTime, endTime and cont; anything else shows an empty shop.
    void fillPanel(const platform::data::Value& record);
    const platform::data::Value& record() const { return record_; }

  protected:
    void initialize() override;
    const platform::data::Value& purchases() const override;
    const char* buyType() const override;
    bool locks() const override { return true; }

  private:
    platform::data::Value record_;
};

}  // namespace me::view::panel::giftshop
