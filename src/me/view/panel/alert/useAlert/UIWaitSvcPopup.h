#pragma once
// The wait cover during server calls: its cover blocks every touch while a call is in flight,
// transparent or half dark by the cover choice. One instance.

#include <memory>

#include "me/view/ui/waitingUI.h"

namespace me::view::panel::alert::useAlert {

class UIWaitSvcPopup : public me::view::ui::waitingUI {
  public:
    // The cover choice for later shows: true half dark, false transparent.
    static void setVisible(bool visible) { coverVisible_ = visible; }
    static bool coverVisible() { return coverVisible_; }
    static std::shared_ptr<UIWaitSvcPopup> show(bool modal = true,
                                                platform::display::DisplayObjectContainer* parent = nullptr);
    // Takes an event so that it can serve as a listener; the event is ignored.
    static void hide(platform::events::Event* ignored = nullptr);

    static std::shared_ptr<UIWaitSvcPopup> getInstance();

    // The cover's alpha while shown; shows so far (for the server link's checks).
    double backdropAlpha() const { return modalAlpha(); }
    int showCount() const { return showCount_; }

  private:
    static inline bool coverVisible_ = false;
    int showCount_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
