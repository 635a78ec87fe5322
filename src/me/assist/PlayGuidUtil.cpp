/*
 * Reads and writes guide progress on the current user's record and passes each new value on to
 * TaskProxy, so a read right after a write already sees the new value without waiting for the
 * save. The HUD switch touches no progress and works through notifications alone.
 */
#include "me/assist/PlayGuidUtil.h"

#include "me/ApplicationFacade.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"

namespace me::assist {

namespace {
// Needs an existing user record, because the result of user() is dereferenced as it is.
me::model::vo::Player& player() {
    return *model::proxy::UserProxy::getInstance().user();
}
}  // namespace

std::int32_t PlayGuidUtil::getCurGuidStage() {
    return player().completed_tutorial;
}

void PlayGuidUtil::setCurGuidStage(std::int32_t stage) {
    player().completed_tutorial = stage;
    model::proxy::TaskProxy::getInstance().updateGuidStep(stage);
}

std::int32_t PlayGuidUtil::triggerGuideIndex() {
    return player().triggerGuideIndex;
}

void PlayGuidUtil::triggerGuideIndex(std::int32_t value) {
    player().triggerGuideIndex = value;
    model::proxy::TaskProxy::getInstance().upDataTriggerGuideIndex(value);
}

std::int32_t PlayGuidUtil::triggerGuideStep() {
    return player().triggerGuideStep;
}

void PlayGuidUtil::triggerGuideStep(std::int32_t value) {
    player().triggerGuideStep = value;
    model::proxy::TaskProxy::getInstance().upDataTriggerGuideStep(value);
}

// Both notifications carry an empty body; the choice between show and hide travels in the third
// argument.
void PlayGuidUtil::isShowGoals(bool show) {
    auto& facade = ApplicationFacade::getInstance();
    facade.sendNotification("LeftUserfaceCommand", platform::data::Value(),
                            show ? "LeftUserfaceCommand_show" : "LeftUserfaceCommand_hide");
    facade.sendNotification("CmdRightFace", platform::data::Value(),
                            show ? "CmdRightFace_show" : "CmdRightFace_hide");
}

}  // namespace me::assist
