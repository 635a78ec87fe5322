#pragma once
// The limit shop: the offer the server renews three times a day (08:00, 14:00 and 20:00 in the
// server's zone), a countdown to the next renewal, and the renewal asked for (6507) when it is due.
// A reply that brings no new renewal time ends the renewal with a tip and closes the window, so the
// window never asks again and again. One instance, made on first use.

#include <cstdint>
#include <memory>

#include "me/view/panel/giftshop/ShopItemList.h"

namespace me::view::panel::giftshop {

class UILimitShopWindown : public ShopItemList {
  public:
    static constexpr const char* kSameTime = "限时商店与上次刷新时间相同，请稍候重试！";

    static std::shared_ptr<UILimitShopWindown> getInstance();
    ~UILimitShopWindown() override;

    // The next renewal after a renewal at that epoch second, hours read in the server's zone.
    static std::int64_t nextRenewal(std::int64_t last);

    void fillPanel();
    // The renewal reply (an object); a refused or failed request leaves the list as it was.
    void onRenewal(const platform::data::Value& reply);
    std::int32_t leftTime() const { return leftTime_; }
    bool counting() const;
    bool renewing() const { return renewing_; }

    void afterHide() override;

  protected:
    void initialize() override;
    const platform::data::Value& purchases() const override;
    const char* buyType() const override;

  private:
    void tick();
    void askRenewal();
    void showLeft();

    std::int32_t leftTime_ = 0;
    bool renewing_ = false;
};

}  // namespace me::view::panel::giftshop
