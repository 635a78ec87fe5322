#pragma once
// The dialog host between the content and panel layers: a box of plain dialogs and, while a modal
// dialog is open, a box of modal dialogs with a dark backdrop directly below the topmost one.

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Bitmap;
class Stage;
}  // namespace platform::display
namespace platform::events {
class Event;
class EventDispatcher;
}  // namespace platform::events

namespace osvan::core::components {
class Dialog;
}

namespace osvan::core::managers {

class DialogManager : public platform::display::Sprite {
  public:
    DialogManager();
    ~DialogManager() override;
    // The one manager, in the dialog host of the layer tree.
    static const std::shared_ptr<DialogManager>& instance();

    void show(const std::shared_ptr<components::Dialog>& dialog, bool closeOther = false);
    void popup(const std::shared_ptr<components::Dialog>& dialog, bool closeOther = false);
    void close(components::Dialog& dialog);
    void closeAll();

    platform::display::Sprite& plainBox() { return *plain_; }
    platform::display::Sprite& modalBox() { return *modal_; }
    platform::display::DisplayObject& backdrop() { return *backdrop_; }

  protected:
    void onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) override;

  private:
    void centre(components::Dialog& dialog) const;
    void backdropUnderTop();
    void onResize(platform::events::Event& e);

    std::shared_ptr<platform::display::Sprite> plain_, modal_, backdrop_;
    std::weak_ptr<platform::events::EventDispatcher> resizeStage_;
};

}  // namespace osvan::core::managers
