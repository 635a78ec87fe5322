#pragma once
// The company logo at start-up: up for at least 2000 ms from the moment its appearance completed,
// longer while the start-up still loads. Closing runs the continuation, then hides the screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "me/view/ui/gongsilogoUI.h"

namespace me::view::panel::start {

class UICompanyLogoAlert : public me::view::ui::gongsilogoUI {
  public:
    static constexpr std::int64_t kMinShowMs = 2000;

    static std::shared_ptr<UICompanyLogoAlert> show(
        std::function<void()> callback = {}, bool ismodal = false,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UICompanyLogoAlert> getInstance();

    // Closes now when the logo has been up long enough, else when it has.
    void tryToClose();
    bool appeared() const { return startTime_.has_value(); }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onAppear(platform::events::Event& e);
    void close();
    static std::int64_t now();

    std::function<void()> callback_;
    std::optional<std::int64_t> startTime_;
};

}  // namespace me::view::panel::start
