#pragma once
// One gate marker on the arena gate map: a normal or boss marker showing the gate's number through
// the whole campaign, its stars and its state (cleared, frontier, locked). The holder takes the taps.

#include <cstdint>
#include <memory>
#include <string>

#include "me/model/vo/DragRace.h"
#include "platform/display/DisplayObjectContainer.h"

namespace me::view::ui::arenas {
class putongguanUI;
class BossguanUI;
}  // namespace me::view::ui::arenas

namespace osvan::core::components {
class Component;
class Box;
class Clip;
class StarBar;
class Image;
}  // namespace osvan::core::components

namespace me::view::panel::fight::arenas {

class UIArenasGateView : public platform::display::DisplayObjectContainer {
  public:
    enum class State { cleared, frontier, locked };
    static State stateOf(std::int32_t gate, std::int32_t frontier);

    static std::shared_ptr<UIArenasGateView> getInstance(std::int32_t gate, const model::vo::DragRace& race);

    void show(osvan::core::components::Box& holder);
    void hide();

    std::int32_t gate() const { return gate_; }
    bool boss() const { return kind_ == 2; }
    bool shown() const { return shown_; }
    // What the marker shows, for a look from outside.
    int stateFrame() const;
    bool glowing() const;
    bool clearedEffect() const;
    int starsShown() const;  // -1 when the star bar is hidden
    bool bossGrey() const;

  private:
    void build(const model::vo::DragRace& race);

    std::int32_t gate_ = 0;
    int kind_ = 1;
    bool shown_ = false;
    std::shared_ptr<osvan::core::components::Component> view_;
    std::shared_ptr<osvan::core::components::Clip> stateClip_, diEffect_, effectClip1_;
    std::shared_ptr<osvan::core::components::StarBar> stars_;
    std::shared_ptr<osvan::core::components::Image> bosshui_, boss_;
};

}  // namespace me::view::panel::fight::arenas
