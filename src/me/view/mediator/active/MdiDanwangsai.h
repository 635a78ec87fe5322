#pragma once
// The elixir-king contest window's mediator: shows it modal on the panel layer on its first tab,
// hides it, and turns its callbacks into requests: close and the furnace button to the window's
// command, a material's purchase to the build mall's.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::active {
class UIDanWangSaiNew;
}

namespace me::view::mediator::active {

class MdiDanwangsai : public MediatorBase {
  public:
    static constexpr const char* NAME = "MidDanwangsai";

    explicit MdiDanwangsai(std::shared_ptr<panel::active::UIDanWangSaiNew> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::active::UIDanWangSaiNew> panel_;
};

}  // namespace me::view::mediator::active
