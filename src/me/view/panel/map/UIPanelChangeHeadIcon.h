#pragma once
// The head icon: the base heads, the pet heads (open once the pet kind's head is unlocked) and the
// elixir-king heads (open while the store holds the time-limited item of the same id), five a
// row. At every opening the time-limited items are asked for first: an elixir-king picture whose
// item has gone falls back to the default head. The marked cell is the first head of the lists
// whose picture is the player's; a tap on an open head selects it. OK reports the selected head.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/vo/UserHead.h"
#include "me/view/ui/xitongshezhi/genggaitouxiangUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIPanelChangeHeadIcon : public me::view::ui::xitongshezhi::genggaitouxiangUI {
  public:
    static constexpr int kPerRow = 5;
    static constexpr const char* kDefaultHead = "img_head1.png";

    enum Group { Base = 0, Pets = 1, Danwang = 2 };
    using Heads = std::vector<me::model::vo::UserHead>;
    struct Lists {
        Heads base, pets, danwang;
        const Heads& of(Group g) const { return g == Base ? base : g == Pets ? pets : danwang; }
    };
    struct Cell {
        Group group;
        int row;
        bool operator==(const Cell&) const = default;
    };

    // The three lists from the head table: base heads ("0") and elixir-king heads ("1" conditions)
    // in table order, pet heads grouped by element in the fixed order, each group by id.
    static Lists listsOf(const Heads& table);
    static int rowsFor(std::size_t heads) { return static_cast<int>((heads + kPerRow - 1) / kPerRow); }
    // The player's picture once the time-limited items are known: an elixir-king picture whose
    // item is not among them becomes the default head.
    static std::string keptPicture(const std::string& profileImg,
                                   const std::function<bool(std::int32_t id)>& itemHeld);
    // The first cell of the lists that shows that picture.
    static std::optional<Cell> firstWith(const Lists& lists, const std::string& picture);

    static std::shared_ptr<UIPanelChangeHeadIcon> getInstance();

    // Asks for the time-limited items; the lists fill when they arrive.
    void fillPanel();
    void timeStonesBack(const platform::data::Value& reply);

    const Lists& lists() const { return lists_; }
    bool locked(Group g, const me::model::vo::UserHead& head) const;
    bool marked(Cell c) const;
    std::optional<Cell> markedCell() const { return marked_; }
    const me::model::vo::UserHead* selected() const { return selected_ ? &*selected_ : nullptr; }
    // A tap on a cell: selects an open head; a locked one changes nothing.
    bool tap(Cell c);
    void confirm();

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    osvan::core::components::List* listOf(Group g) const;
    void renderCell(Group g, osvan::core::components::Box& cell, int row);
    void placeDanwang();
    void refillLater();
    void onTap(platform::events::MouseEvent& e);

    Lists lists_;
    std::optional<me::model::vo::UserHead> selected_;
    std::optional<Cell> marked_;
    std::vector<std::string> unlocked_;
};

}  // namespace me::view::panel::map
