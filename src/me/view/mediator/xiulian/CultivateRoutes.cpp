/*
 * Builds the closure that turns a panel's callback names into typed notifications by searching a
 * route table in order.
 */
#include "me/view/mediator/xiulian/CultivateRoutes.h"

#include "App.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::xiulian {

CultivateRoutes::Callback CultivateRoutes::forward(std::string mediator, std::string command, Routes routes) {
    // The closure owns its strings and table, because it is stored in a panel and outlives this
    // call.
    return [mediator = std::move(mediator), command = std::move(command), routes = std::move(routes)](
               const std::string& name, std::shared_ptr<panel::xiulian::CultivateBody> body) {
        App::log().debug(mediator, name);
        auto* f = platform::mvc::Facade::current();
        if (!f) return;
        for (const auto& [callback, type] : routes)
            if (callback == name) return f->sendNotification(command, body, type);
    };
}

}  // namespace me::view::mediator::xiulian
