/*
 * Adds model preparation ahead of view preparation, so proxies and their links exist before views
 * need them.
 */
#include "me/controller/ApplicationStartupCommand.h"

#include "me/controller/ModelPrepCommand.h"
#include "me/controller/ViewPrepCommand.h"

namespace me::controller {

ApplicationStartupCommand::ApplicationStartupCommand() {
    addSubCommand<ModelPrepCommand>();
    addSubCommand<ViewPrepCommand>();
}

}  // namespace me::controller
