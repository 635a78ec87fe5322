#include "me/assist/PlayGuidUtil.h"

#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"

namespace me::assist {

std::int32_t PlayGuidUtil::getCurGuidStage() {
    return model::proxy::UserProxy::getInstance().user()->completed_tutorial;
}

void PlayGuidUtil::setCurGuidStage(std::int32_t stage) {
    model::proxy::UserProxy::getInstance().user()->completed_tutorial = stage;
    model::proxy::TaskProxy::getInstance().updateGuidStep(stage);
}

}  // namespace me::assist
