#pragma once
// The guild ranking's mediator: shows the panel filled with the ranking's rows and turns its
// close button into the hide request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::guild {
class UIRankGuild;
}

namespace me::view::mediator::guild {

class MdiRankGuild : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiRankGuild";

    explicit MdiRankGuild(std::shared_ptr<panel::guild::UIRankGuild> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::guild::UIRankGuild> panel_;
};

}  // namespace me::view::mediator::guild
