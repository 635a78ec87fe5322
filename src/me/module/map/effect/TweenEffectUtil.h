#pragma once
// One resource gain or payment shown as a signed amount at a start point, with the resource's icon
// flying from there to its counter and a callback at the landing; and the same for the resources
// of a catalog item, whose other contents are announced in a toast.
//
// The flight only shows a change: callers change the player model when the action is taken or the
// server answers, never only in the landing callback of a flight that may be cut short. Every
// flight under way lands at once (callback included, exactly once) through landAll, which the map
// calls when it is cleared and the account leaves.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Point.h"

namespace platform::display {
class DisplayObjectContainer;
}
namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::module::map::effect {

class GetChargeMC;

class TweenEffectUtil {
  public:
    using Landed = std::function<void(double amount, const std::string& type)>;
    using Amounts = std::vector<std::pair<std::string, double>>;
    using Point = platform::display::Point;

    static constexpr const char* defaultTip =
        "您获得了 <font color=\"#ff0000\" size=\"22\">$1</font> ，已放入您的仓库。";
    static constexpr double kFlightSeconds = 1.0;
    static constexpr int kPaymentMs = 1000;

    // The container is not used: the pair always goes on the text layer.
    static void gainResByNumAndType(double amount, const std::string& type, Landed callback = {},
                                    platform::display::DisplayObjectContainer* container = nullptr,
                                    std::optional<Point> start = std::nullopt);
    static void gainResGmi(const me::model::vo::map::Model_Gameitem& item, Landed perKind = {},
                           std::function<void()> allDone = {}, const std::string& tip = defaultTip,
                           platform::display::DisplayObjectContainer* container = nullptr,
                           std::optional<Point> start = std::nullopt);
    // The summed amount of each resource kind of the item, in first-seen order; empty for none.
    static Amounts getResTypeAndNumObj(const me::model::vo::map::Model_Gameitem& item);
    static void gainResByObj(const Amounts& amounts, Landed perKind, std::function<void()> allDone,
                             platform::display::DisplayObjectContainer* container = nullptr,
                             std::optional<Point> start = std::nullopt);

    // Where the counter of a type letter stands on the stage, read when a flight starts; the
    // resource and head faces set it. None: the icon flies to the top left corner.
    static inline std::function<std::optional<Point>(const std::string& type)> counterPoint;

    // Lands every flight under way at once, each callback exactly once.
    static void landAll();
    static std::size_t flying();

  private:
    struct Flight;
    static void land(const std::shared_ptr<Flight>& flight);
    static std::vector<std::shared_ptr<Flight>>& flights();
};

}  // namespace me::module::map::effect
