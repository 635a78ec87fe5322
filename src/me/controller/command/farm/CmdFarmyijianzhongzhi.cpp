/*
 * Plants one crop on a list of farms with a single server call. The panel sends a SceneBody with
 * the crop id as its first value and the chosen farms as its buildings. Nothing changes on the
 * farms until the reply arrives; then each farm still idle is shown planted through
 * FarmPlantCommand::showPlanted and counted for the message. Paths that end without planting
 * release the panel's busy state instead.
 */
#include "me/controller/command/farm/CmdFarmyijianzhongzhi.h"

#include <string>
#include <vector>

#include "App.h"
#include "me/controller/command/constant/ConstCmdFarmyijianzhongzhi.h"
#include "me/controller/command/farm/FarmPlantCommand.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/farm/MdiFarmyijianzhong.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/farm/UIFarmyijianzhong.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::farm {

using C = constant::ConstCmdFarmyijianzhongzhi;
using me::model::vo::map::GameMapItem;
using me::view::mediator::farm::MdiFarmyijianzhong;
using me::view::panel::farm::UIFarmyijianzhong;
using platform::data::Value;

void CmdFarmyijianzhongzhi::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdFarmyijianzhongzhi_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiFarmyijianzhong::NAME))
            f->registerMediator(std::make_shared<MdiFarmyijianzhong>(UIFarmyijianzhong::getInstance()));
        sendNotification(note.withName(C::CmdFarmyijianzhongzhi_show));
        return;
    }
    if (type == C::CmdFarmyijianzhongzhi_hide) {
        sendNotification(note.withName(C::CmdFarmyijianzhongzhi_hide));
        if (auto* f = facade()) f->removeMediator(MdiFarmyijianzhong::NAME);
        return;
    }
    if (type != C::CmdFarmyijianzhongzhi_BtnClick) return;
    const auto body = note.bodyAs<me::view::scene::SceneBody>();
    // The crop id has to be a string here; a number, a missing value or a missing body gives no
    // crop, and the request ends below.
    const auto crop =
        body && body->value(0).isString()
            ? me::model::proxy::BuildProxy::getInstance().getFarmPlantById(body->value(0).asString())
            : nullptr;
    // Takes a Value it does not use so that it can also serve as the call's failure handler. It
    // captures nothing, so it stays valid after this command instance is gone.
    const auto giveBack = [](const Value&) { UIFarmyijianzhong::getInstance()->setBusy(false); };
    if (!crop || body->buildings.empty()) {
        giveBack(Value());
        return;
    }
    std::vector<std::string> indexes;
    // Weak references, because the reply may come after a farm has been removed and the pending
    // call should not keep it alive.
    std::vector<std::weak_ptr<GameMapItem>> farms;
    for (const auto& farm : body->buildings) {
        if (!farm || !farm->itemBuild()) continue;
        indexes.push_back(farm->itemBuild()->index);
        farms.push_back(farm);
    }
    me::model::proxy::BuildProxy::getInstance().oneClickfarmPlant(
        indexes, crop->id,
        [farms, crop, giveBack](const Value& result) {
            // A reply that arrives normally can still be a refusal, so the text itself is
            // compared; a reply that is not a string counts as refused.
            if (!result.isString() || result.asString() != kSucceed) {
                App::log().info("CmdFarmyijianzhongzhi", "one-click planting not done:", result.toString());
                giveBack(result);
                return;
            }
            std::size_t planted = 0;
            for (const auto& weak : farms) {
                auto farm = weak.lock();
                // State 0 is idle. Of five farms sent, one removed and one planted in the meantime
                // are skipped, and the message reports three.
                if (!farm || farm->state != 0) continue;
                FarmPlantCommand::showPlanted(farm, *crop);
                ++planted;
            }
            // The reply outlives the command instance, so the facade is fetched afresh instead of
            // through a member.
            if (auto* f = platform::mvc::Facade::current()) f->sendNotification(C::CmdFarmyijianzhongzhi_End);
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show("已在" + std::to_string(planted) +
                                                                   "个农场种植了" + crop->name + "!");
        },
        giveBack);
}

}  // namespace me::controller::command::farm
