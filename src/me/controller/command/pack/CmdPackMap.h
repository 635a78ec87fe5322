#pragma once
// Every request about the bag ("ConstCmdPack"): show (registers the mediator), hide (removes it),
// close, refresh, and the item actions: hatch an egg, place a grown pet, sell, use stamina and
// experience cards, exchange the precious-pet token, item sources.
//
// The warehouse and the player record change only when the server accepts, and by what its reply
// says: a sale credits the reply's gold, an experience card stores the reply's level and
// experience at once (only the level-up popup waits for the player's OK), a reply without the
// stamina field keeps the stamina. A stamina card whose amount cannot be read is refused before
// any call. A fresh instance runs each notification.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/mvc/Command.h"

namespace me::view::panel::pack {
struct PackBody;
}

namespace me::controller::command::pack {

class CmdPackMap : public platform::mvc::Command {
  public:
    static constexpr const char* kEggFull = "孵化场已满,请先完成孵化";
    static constexpr const char* kNoHabitat = "地图中的栖息地还没有建造完成!";
    static constexpr const char* kCrowded = "空间拥挤，请建造新的栖息地!";
    static constexpr const char* kBadStaminaCard = "体力卡的体力值无法读取，无法使用";

    void execute(const platform::mvc::Notification& note) override;

    // The stamina of one card from its catalog description (8 leading and 3 trailing characters
    // around the number); -1 when that is not a whole positive number.
    static std::int32_t staminaOfDescription(const std::string& text);

    // The alchemist's level-up popup, shown from the level before the card; set at start-up.
    static inline std::function<void(std::int32_t previousLevel)> showAlchemistLevelUp;

  private:
    void hatch(const me::view::panel::pack::PackBody& body);
    void place(const me::view::panel::pack::PackBody& body);
    void sell(const me::view::panel::pack::PackBody& body);
    void recoverPower(const me::view::panel::pack::PackBody& body);
    void experience(const std::string& type, const me::view::panel::pack::PackBody& body);
    void exchange(const me::view::panel::pack::PackBody& body);
};

}  // namespace me::controller::command::pack
