#pragma once
// Where to get an item: its picture, name and held count, and one row per source of its getPath,
// each with what the player still lacks. A tap on an available source hands it to the mediator and
// then runs the opener's close callback; on an unavailable one it shows the note. Availability is
// judged at each show.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/ItemGetawayUI.h"
#include "platform/data/Value.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::userface {

class UIItemGetAway : public me::view::ui::ItemGetawayUI {
  public:
    static constexpr const char* kNoPlatform = "需要建造百花台";
    static constexpr const char* kNoBucket = "需要桶桶有礼活动开启";
    static constexpr const char* kNoEggLottery = "需要蛋蛋忧伤活动开启";
    static constexpr const char* kNoFurnace = "需要建造炼丹炉";
    static constexpr const char* kNoLevel = "需要更高炼丹师等级";
    static constexpr const char* kNoTower = "需要建造祭血塔";
    static constexpr const char* kNoPlantation = "需要建造种植园";
    static constexpr const char* kRefine = "丹药炼制";

    struct Entry {
        std::string name, note;
        bool operator==(const Entry&) const = default;
    };
    // The sources of getPath in order, each with its note ("" when available now).
    static std::vector<Entry> entriesOf(const std::string& itemId, const std::string& getPath);
    // The lowest alchemist level whose unlocked formulas hold the item; 0 for none up to 9.
    static int unlockLevelOf(const std::string& itemId);

    static std::shared_ptr<UIItemGetAway> getInstance();

    void initialize() override;
    // False, logged, for an item the stone table lacks: nothing shows.
    bool ShowItemGetAway(const std::string& itemId, std::function<void()> closeCallback);
    void tapSource(int position);
    void tapOk();

    const std::string& itemId() const { return itemId_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The source the player last followed, for an opener that stays open for some.
    const std::string& lastSource() const { return lastSource_; }

    std::function<void(const std::string&, const platform::data::Value&)> onCallback;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void listRender(osvan::core::components::Box& cell, int position);

    std::string itemId_;
    std::function<void()> closeCallback_;
    std::vector<Entry> entries_;
    std::string lastSource_;
};

}  // namespace me::view::panel::userface
