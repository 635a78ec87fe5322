#pragma once
// Every request about the territory-expansion panel ("ConstCmdExpand"): show (registers the
// panel's mediator over the one panel; the body is a SceneBody with the parcel, or for scripts
// [island id, parcel number] of map 1), hide (removes it), the close button and the fight button
// (hides the panel and hands over to the shop's expansion checks). A fresh instance runs each
// notification.

#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo::map {
struct Model_Mapshado;
}

namespace me::controller::command::expand {

class CmdExpandMap : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The parcel a show names; none for a body without one.
    static std::shared_ptr<me::model::vo::map::Model_Mapshado> parcelOf(
        const platform::mvc::Notification& note);
};

}  // namespace me::controller::command::expand
