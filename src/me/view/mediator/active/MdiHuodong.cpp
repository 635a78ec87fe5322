/*
 * Acts as a switchboard between the hub and the contest windows. Each contest press becomes a show
 * request addressed to that contest's command through the current facade, so the hub needs no
 * knowledge of the other panels. Close is addressed to the hub's own command, and the breeding
 * contest needs a building to go with its request.
 */
#include "me/view/mediator/active/MdiHuodong.h"

#include "App.h"
#include "me/controller/command/constant/HuodongCommandConst.h"
#include "me/events/active/EventHuodong.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/active/UIHuodong.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::active {

using C = me::controller::command::constant::HuodongCommandConst;
using me::events::active::EventHuodong;
using me::view::panel::active::UIHuodong;

MdiHuodong::MdiHuodong(std::shared_ptr<UIHuodong> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHuodong::listNotificationInterests() const {
    return {C::ConstCmdHuodong_show, C::ConstCmdHuodong_hide};
}

void MdiHuodong::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::ConstCmdHuodong_show) {
        // The same opening serves both cases: run at once on a visible hub, or as the show
        // callback of a hidden one.
        showOpened(panel_, [](UIHuodong& p) { p.initPanel(); });
    } else if (name == C::ConstCmdHuodong_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

void MdiHuodong::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    // Each row maps a callback to a command name and the type sent with it: Jianzhu_Btn sends
    // "ConstJianzhusai" with type "ConstJianzhusai_show".
    static const std::pair<const char*, std::pair<const char*, const char*>> kContests[] = {
        {EventHuodong::Danwang_Btn, {"ConstDangwangsai", "ConstDangwangsai_show"}},
        {EventHuodong::Jianzhu_Btn, {"ConstJianzhusai", "ConstJianzhusai_show"}},
        {EventHuodong::Zhongzhi_Btn, {"PlantRankCommand", "PlantRankCommand_show"}},
    };
    if (typeName == EventHuodong::Close_btn) {
        f->sendNotification(C::ConstCmdHuodong, paras, C::ConstCmdHuodong_hide);
        return;
    }
    // Contest windows get an empty Value, not the paras of the press.
    for (const auto& [callback, note] : kContests)
        if (typeName == callback) f->sendNotification(note.first, platform::data::Value(), note.second);
    // Kept out of the table because its body has to carry the building to open on. When
    // breedBuilding() gives none, no request is sent.
    if (typeName == EventHuodong::Peiyu_Btn && panel_->breedBuilding()) {
        auto body = std::make_shared<me::view::scene::SceneBody>();
        body->buildings.push_back(panel_->breedBuilding());
        f->sendNotification("DragonBreedCommand", body, "DragonBreedCommand_show");
    }
}

}  // namespace me::view::mediator::active
