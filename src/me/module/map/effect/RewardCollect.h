#pragma once
// A reward burst: for each of gold, food, diamonds, experience and life 3, 5 or 8 icons by amount
// pop up around the middle of the screen and fly into their counters; the callback runs once, at
// the first landing (with its sound). A burst cut short by landAll still runs its callback once.

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::module::map::effect {

class RewardMC;

class RewardCollect {
  public:
    static void show(double gold, double food, double diamonds, double experience,
                     std::function<void()> callback = {}, double life = 0);
    // Gold, diamonds, food and life of the item (the last content of each id), no experience.
    static void showItem(const me::model::vo::map::Model_Gameitem& item, std::function<void()> callback = {});
    // 3 for 1 to 99, 5 for 100 to 999, 8 from 1000; none for 0 or less.
    static int iconCount(double amount);

    static void landAll();
    static std::size_t flying();

  private:
    struct Burst;
    static void landed(const std::shared_ptr<Burst>& burst, const std::shared_ptr<RewardMC>& icon);
    static std::vector<std::shared_ptr<Burst>>& bursts();
};

}  // namespace me::module::map::effect
