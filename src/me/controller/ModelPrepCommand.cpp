#include "me/controller/ModelPrepCommand.h"

#include "me/ApplicationFacade.h"
#include "me/controller/GameLinks.h"
#include "me/controller/register/Command_DMR.h"
#include "me/controller/register/Command_HURN.h"
#include "me/controller/register/Command_KVB.h"
#include "me/controller/register/Command_PLUV.h"

namespace me::controller {

void ModelPrepCommand::execute(const platform::mvc::Notification&) {
    auto& facade = ApplicationFacade::getInstance();
    register_::Command_KVB::register_(facade);
    register_::Command_PLUV::register_(facade);
    register_::Command_DMR::register_(facade);
    register_::Command_HURN::register_(facade);
    // Every proxy exists now: the links between them and to the views are set before the first
    // notification of the view preparation.
    GameLinks::wire();
}

}  // namespace me::controller
