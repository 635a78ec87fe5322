#pragma once
// The items-obtained popup: one cell per thing received (picture, name, count), grown into place.
// Up to four cells stand in one row; more make a 4 × 2 grid that scrolls, with a hint past eight.
// A tap on the background closes it. It only shows: the items were stored by the caller.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/showanygetitemUI.h"

namespace me::model::vo::map {
class MapItem;
class Model_Gameitem;
}  // namespace me::model::vo::map
namespace platform::display {
class Sprite;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::userface {

class UIShowAnyGetItem : public me::view::ui::huodong::showanygetitemUI {
  public:
    using Items = std::vector<std::shared_ptr<me::model::vo::map::Model_Gameitem>>;
    struct Entry {
        std::string name, cunt, imgurl;
    };
    static constexpr double kGridWidth = 482;
    static constexpr double kGridHeight = 228;

    static std::shared_ptr<UIShowAnyGetItem> getInstance();

    void initGetDisPlay(const Items& items, std::function<void()> onClosed = {});
    // The picture of one thing received, by its id and kind.
    static std::string pictureOf(const me::model::vo::map::MapItem& item);
    // One entry per thing, catalog item by catalog item, in their order.
    static std::vector<Entry> entriesOf(const Items& items);

    const std::vector<Entry>& entries() const { return entries_; }
    const std::shared_ptr<platform::display::Sprite>& closeCover() const { return cover_; }
    // A tap on the popup with that target (the close cover closes it).
    void tapOn(platform::display::DisplayObject* target);

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);

    Items items_;
    std::vector<Entry> entries_;
    std::shared_ptr<platform::display::Sprite> cover_;
    std::function<void()> onClosed_;
    bool listening_ = false;
};

}  // namespace me::view::panel::userface
