#pragma once
// The head frames: four frames that can be chosen, each a row, the chosen one marked; the same
// four again locked below. The choice stays in the window for the run; nothing is sent or drawn
// elsewhere. The confirm button runs the caller's callback and closes it.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/xitongshezhi/genggaitouxiangkuangUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIGenggaiXiangkuang : public me::view::ui::xitongshezhi::genggaitouxiangkuangUI {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kFrames[] = {"img_headframe1.png", "img_headframe2.png",
                                              "img_headframe3.png", "img_headframe4.png"};
    static constexpr int kFrameCount = 4;

    static std::shared_ptr<UIGenggaiXiangkuang> getInstance();
    // parent none: the alert layer.
    static void show(Callback callback, platform::display::DisplayObjectContainer* parent = nullptr,
                     bool modal = true);

    const std::string& chosen() const { return chosen_; }
    void choose(int row);
    void confirm();
    void fillPanel();

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void renderUnlocked(osvan::core::components::Box& cell, int row);
    void onTap(platform::events::MouseEvent& e);

    std::string chosen_ = "img_headframe2.png";
    int marked_ = -1;
    Callback callback_;
};

}  // namespace me::view::panel::map
