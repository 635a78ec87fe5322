#pragma once
// The one access point to the notification hub for the run. Made on first use, it registers the
// start-up command; startup() then fills the hub from the registration tables and creates the
// application mediator.

#include <memory>

#include "platform/mvc/Facade.h"

class ZumbraClientMobile;

namespace me {

class ApplicationFacade : public platform::mvc::Facade {
  public:
    static constexpr const char* STARTUP = "startup";

    static ApplicationFacade& getInstance();
    // Tests: drops the hub and everything registered with it; the next getInstance starts afresh.
    static void resetInstance();

    // Sends "startup" with the main object as body.
    void startup(const std::shared_ptr<ZumbraClientMobile>& app);

  private:
    ApplicationFacade();
};

}  // namespace me
