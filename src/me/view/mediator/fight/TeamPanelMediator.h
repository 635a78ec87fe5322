#pragma once
// What the mediators of both team panels share, over their notification names (C), callback names
// (E) and panel: show modally and filled with the mode of the body, hide, apply a changed team or
// redraw changed pets only while shown, and turn the panel's OK and slot callbacks into the
// command's save and picker types.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "me/view/mediator/MediatorBase.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Notification.h"

namespace me::view::mediator::fight {

template <class C, class E, class Panel>
class TeamPanelMediator : public MediatorBase {
  public:
    TeamPanelMediator(const char* name, std::shared_ptr<Panel> panel)
        : MediatorBase(name, panel), panel_(std::move(panel)) {}

    std::vector<std::string> listNotificationInterests() const override {
        return {C::FightSelectDragonCommand_show, C::FightSelectDragonCommand_hide,
                C::FightSelectDragonCommand_close, C::FightSelectDragonCommand_changeTeam_callBack,
                C::FightSelectDragonCommand_petChanged_CallBack};
    }

    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override {
        App::log().debug(getMediatorName(), typeName);
        if (typeName == E::OK_btn)
            sendNotification(C::FightSelectDragonCommand, paras, C::FightSelectDragonCommand_ok);
        else if (typeName == E::showPetList_btn)
            sendNotification(C::FightSelectDragonCommand, paras, C::FightSelectDragonCommand_showPetList);
    }

    void handleNotification(const platform::mvc::Notification& note) override {
        const std::string& name = note.getName();
        App::log().debug(getMediatorName(), name);
        Panel& panel = *panel_;
        const platform::data::Value& body = note.getBody();
        if (name == C::FightSelectDragonCommand_show) {
            const std::string mode = body.isArray() && body.size() > 0 ? body[0].toString() : std::string();
            if (panel.isShown()) {
                panel.fillPanel(mode);
            } else {
                std::weak_ptr<Panel> weak = panel_;
                panel.showCallback = [weak, mode] {
                    if (auto self = weak.lock()) self->fillPanel(mode);
                };
                panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
            }
        } else if (name == C::FightSelectDragonCommand_hide) {
            if (panel.isShown()) panel.hide();
        } else if (name == C::FightSelectDragonCommand_changeTeam_callBack) {
            if (!panel.isShown() || !body.isArray() || body.size() == 0 || !body[0].isArray()) return;
            typename Panel::Army team;
            for (const auto& slot : body[0].asArray())
                team.push_back(static_cast<std::int32_t>(slot.toInt()));
            panel.changedMyteam(team);
        } else if (name == C::FightSelectDragonCommand_petChanged_CallBack) {
            if (panel.isShown()) panel.initShowMyTeam();
        }
    }

  private:
    std::shared_ptr<Panel> panel_;
};

}  // namespace me::view::mediator::fight
