#pragma once
// What the team panels share: a stored team read as nine positions of pets still on the island,
// the drawing of one slot cell (its pet's figure, name, level and elements, or the empty-slot
// picture), and the slot pet tip held up while a filled slot is pressed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace me::model::vo {
class PetVo;
}
namespace osvan::core::components {
class Box;
class List;
}  // namespace osvan::core::components
namespace platform::display {
class DisplayObject;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::fight::teamConfiguration {

class TeamSlotView {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr std::size_t kPositions = 9;

    static std::shared_ptr<me::model::vo::PetVo> pet(std::int32_t index);
    // Nine positions: the stored index where its pet is on the island, else 0; entries past the
    // ninth are dropped.
    static Army readTeam(const Army& stored);
    static std::int32_t count(const Army& team);

    // The pet's standing figure, started and filling the holder (DragonMove::fitToFrame), turned
    // to face left when asked.
    static void putFigure(const std::shared_ptr<osvan::core::components::Box>& holder,
                          const me::model::vo::PetVo& pet, bool facingLeft);
    // Disposes the figure in a holder and empties it.
    static void releaseFigure(const std::shared_ptr<osvan::core::components::Box>& holder);
    // One element icon per element of the pet in the clips "element1" and "element2" of the box.
    static void showElements(const std::shared_ptr<osvan::core::components::Box>& box,
                             const me::model::vo::PetVo& pet);
    // Gives the list its cell renderer and mouse handler (cell or event, item index) and the items
    // from the first.
    using CellRender = std::function<void(const std::shared_ptr<osvan::core::components::Box>&, int)>;
    using CellMouse = std::function<void(platform::events::MouseEvent*, int)>;
    static void bindList(osvan::core::components::List& list, CellRender render, CellMouse mouse,
                         const std::vector<std::int32_t>& items);
    // The same for a team panel's slots: a tap reports the slot, a press on a filled slot's
    // background ("backImg") too, for the tip. While the press's tip is up its cover takes the
    // release; a release over the pressed slot still reports the slot's tap.
    using SlotAction = std::function<void(int)>;
    static void bindSlots(osvan::core::components::List& list, CellRender render, SlotAction tap,
                          SlotAction press, const std::vector<std::int32_t>& items);
    // bindSlots over a panel's renderCell, tapSlot and pressSlot, for as long as the panel lives.
    template <class Panel>
    static void bindPanelSlots(osvan::core::components::List& list, const std::shared_ptr<Panel>& panel,
                               const std::vector<std::int32_t>& items) {
        const std::weak_ptr<Panel> weak = panel;
        bindSlots(
            list,
            [weak](const std::shared_ptr<osvan::core::components::Box>& cell, int index) {
                if (auto self = weak.lock()) self->renderCell(cell, index);
            },
            [weak](int index) {
                if (auto self = weak.lock()) self->tapSlot(index);
            },
            [weak](int index) {
                if (auto self = weak.lock()) self->pressSlot(index);
            },
            items);
    }
    // The panel is going: the tip with it, and every cell's figure.
    static void releaseCells(osvan::core::components::List* list);
    // Empties the cell's "petBox": no figure, no texts, the empty picture shown.
    static void clearCell(osvan::core::components::Box& cell);
    // The pet in the cell; its standing figure filling the holder, facing left when asked.
    static void drawPet(osvan::core::components::Box& cell, const me::model::vo::PetVo& pet, bool facingLeft);
    // Shows the tip for the pet over the cell until the next release anywhere on the stage.
    // place(tip width, tip height, cell top-left on the alert layer, cell width) gives the tip's
    // top-left.
    struct Placement {
        double x = 0, y = 0;
    };
    using Place =
        std::function<Placement(double tipW, double tipH, double cellX, double cellY, double cellW)>;
    static void holdTip(const std::shared_ptr<me::model::vo::PetVo>& pet,
                        const platform::display::DisplayObject& cell, const Place& place);
    // Takes the tip down (its panel is going).
    static void dropTip();
};

}  // namespace me::view::panel::fight::teamConfiguration
