#pragma once
// The arena gate map: one island's picture scaled to the screen height and dragged sideways, its
// thirty gate markers, and the frame with the stamina bar and its recovery countdown, the star
// total and the buy, team and return buttons. Filled from the campaign state at every show; it
// changes no campaign state. One instance for the run.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "me/view/ui/Fight/zhandoudituUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::display {
class BitmapData;
}
namespace osvan::core::components {
class Image;
}

namespace me::view::panel::fight::arenas {

class UIArenasGateView;

class UILevelScene : public me::view::ui::Fight::zhandoudituUI {
  public:
    static constexpr const char* kMapHasBeComplet = "MapHasBeComplet";
    static constexpr const char* kNotEnoughStars = "当前总星数不满足条件！";
    static constexpr const char* kNoPicture = "岛屿地图加载失败，请稍后再试！";

    static std::shared_ptr<UILevelScene> getInstance();

    // The stamina shown: regular plus bought (when 0 or more), capped; the bar's fraction and text.
    struct Stamina {
        std::int32_t shown = 0;
        double fraction = 0;
        std::string text;
        bool recovering = false;  // whether a countdown runs
    };
    static Stamina stamina(std::int32_t regular, std::int32_t beyond, std::int32_t buyPointMax,
                           std::int32_t countMax, std::int32_t recoverSeconds);
    // Seconds to the next point: T minus the time since the timestamp, modulo T (sign of the time).
    static std::int32_t countDownStart(double now, std::int64_t arenasTs, std::int32_t recoverSeconds);
    // The island drawn for a fill: the island of the gate when it lies elsewhere; 1 to 7.
    static std::int32_t shownIsland(std::int32_t island, std::int32_t gate);

    void initPanel(std::int32_t island = 1);
    void initPanelCallBack(std::int32_t island, std::int32_t gate = 0);
    void initLifeInfoShow();

    // A tap on the gate of that number, or on a frame button by name.
    void tapGate(std::int32_t gate);
    void press(const std::string& control);
    // The loaded picture, or none when it could not be had.
    void onPicture(const std::shared_ptr<platform::display::BitmapData>& bmd);

    std::int32_t _selectIslandId = 1;
    // Run when the island picture could not be had.
    std::function<void()> onNoPicture;
    std::int32_t currentGate() const { return _currentGate; }
    std::int32_t shownMap() const { return _curmapIndex; }
    std::int32_t countDown() const { return _countDownTs; }
    std::int32_t shownStamina() const { return _curPhysicalPoint; }
    const std::string& backPicUrl() const { return backPicUrl_; }
    // The marker of a gate of the shown island, or none.
    std::shared_ptr<UIArenasGateView> marker(std::int32_t gate) const;

    void afterShow() override;
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void fill(std::int32_t island);
    void showMap();
    void placeMarkers();
    void clearMarkers();
    void startCountDown();
    void stopCountDown();
    void tick();
    void drawStamina();
    void onTap(platform::events::MouseEvent& e);

    std::int32_t _currentGate = 1;
    std::int32_t _curmapIndex = 1;
    std::int32_t _selectGateId = 0;
    std::int32_t _curPhysicalPoint = 0;
    std::int32_t _countDownTs = 0;
    std::set<std::string> dicRecordBackImg;
    std::string backPicUrl_;
    std::shared_ptr<osvan::core::components::Image> backImg;
    std::shared_ptr<osvan::core::components::Component> islandView_;
    std::vector<std::shared_ptr<UIArenasGateView>> markers_;
    double imgScal = 1;
    bool _firstLoadComp = false;
    std::shared_ptr<int> loadToken_;
};

}  // namespace me::view::panel::fight::arenas
