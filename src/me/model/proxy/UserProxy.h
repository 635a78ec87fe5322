#pragma once
// Holds the live player record. For now: the record, the update gift of the last reply and the
// tutorial rule of the call queue; the login flow and the map model join later.

#include <cstdint>
#include <memory>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/Player.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class UserProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "UserProxy";

    static UserProxy& getInstance();

    // The one live record; never replaced.
    const std::shared_ptr<vo::Player>& user() const { return user_; }

    // Stored from a successful reply that carries it; shown and cleared by the init command.
    platform::data::Value updateGift;

    struct TutorialReport {
        bool result = false;
        std::int32_t tutorial = 0;
    };
    // The guide step that a call reports, from where the novice guide stands now.
    static TutorialReport checkQueryServiceNeddSetTutorial();

  private:
    UserProxy();
    std::shared_ptr<vo::Player> user_;
};

}  // namespace me::model::proxy
