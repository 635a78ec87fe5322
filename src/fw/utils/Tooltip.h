#pragma once
// Tips registered by a dialog's class and a component's name, shown 300 ms after the pointer
// comes over the component (or an unregistered child of it) and placed at the pointer's latest
// position; once shown the tip stays where it was placed. A pending tip whose component has left
// the stage meanwhile (its panel hid) is not shown.

#include <map>
#include <memory>
#include <string>

#include "fw/utils/ToolTipBase.h"

namespace fw::utils {

class Tooltip : public ToolTipBase {
  public:
    static constexpr double kDelayMs = 300;

    Tooltip();
    ~Tooltip() override;

    static void init(platform::display::DisplayObjectContainer& base,
                     std::shared_ptr<platform::display::DisplayObject> background = nullptr);
    static const std::shared_ptr<Tooltip>& instance();
    // False, registering nothing, for an empty message.
    static bool registerByName(const platform::display::DisplayObject& dialog,
                               const std::string& componentName, const std::string& message);
    static void unregisterByName(const platform::display::DisplayObject& dialog,
                                 const std::string& componentName);
    // From a pointer-over inside the dialog: the nearest registered name from the target upwards.
    static void handlerByName(const platform::display::DisplayObject& dialog,
                              const std::string& componentName, const platform::events::MouseEvent& e,
                              platform::display::DisplayObject* target);
    // Cancels a pending tip and hides the tip.
    static void close();

    void showByName(platform::display::DisplayObject& area, const std::string& message);
    void move(const platform::display::Point& stagePoint) override;
    bool isPending() const { return pending_; }
    static std::string keyOf(const platform::display::DisplayObject& dialog,
                             const std::string& componentName);

    double topLeft = 15;

  protected:
    void redraw(platform::display::DisplayObject* background, int type) override;
    void cancelPending() override;

  private:
    void delayed();

    std::shared_ptr<platform::display::DisplayObject> background_;
    bool pending_ = false;
};

}  // namespace fw::utils
