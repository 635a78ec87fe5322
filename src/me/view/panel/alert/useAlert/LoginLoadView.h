#pragma once
// The scene-change cover: one of its pictures, picked at random, over a transparent cover that
// takes every touch. One instance.

#include <memory>
#include <vector>

#include "me/view/ui/loginLoadViewUI.h"

namespace me::view::panel::alert::useAlert {

class LoginLoadView : public me::view::ui::loginLoadViewUI {
  public:
    static std::shared_ptr<LoginLoadView> getInstance();
    static std::shared_ptr<LoginLoadView> show(bool modal = true,
                                               platform::display::DisplayObjectContainer* parent = nullptr);
    static void hide(platform::events::Event* ignored = nullptr);

    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& pictures() const { return pics_; }

  protected:
    void initialize() override;

  private:
    std::vector<std::shared_ptr<platform::display::DisplayObject>> pics_;
};

}  // namespace me::view::panel::alert::useAlert
