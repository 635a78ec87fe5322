#include "me/controller/command/scene/SceneCommand.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::scene {

using C = ConstCmdScene;
using me::model::proxy::UserProxy;
using me::model::vo::map::GameMapItem;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::OperatingStateConst;
using platform::data::Value;

namespace {
std::vector<std::string> texts(const Value& list) {
    std::vector<std::string> out;
    if (!list.isArray()) return out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(list[i].isString() ? list[i].asString() : list[i].toString());
    return out;
}

const std::shared_ptr<me::model::vo::map::DragMap>& ownMap() {
    return UserProxy::getInstance().map;
}
}  // namespace

void SceneCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    const SceneBody empty;
    const SceneBody& b = body ? *body : empty;

    if (std::find(C::relayed.begin(), C::relayed.end(), type) != C::relayed.end()) {
        relay(note);
        return;
    }
    const auto forward = [&](const char* name, const char* t = nullptr) {
        if (t)
            sendNotification(note.withName(name, t));
        else
            sendNotification(name);
    };
    if (type == C::SceneCommand_no_build_click_out) {
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_no_item_click");
    } else if (type == C::SceneCommand_collect_build_out || type == C::SceneCommand_steal_build_out) {
        auto next = std::make_shared<SceneBody>(b);
        const bool collect = type == C::SceneCommand_collect_build_out;
        next->values = Value::array({Value(collect ? 8 : 1)});
        sendNotification(
            "BuildOpeMenuCommand", next,
            collect ? "BuildOpeMenuCommand_card_click" : "BuildOpeMenuCommand_itemClick_stealItem");
    } else if (type == C::SceneCommand_farm_quickPlant) {
        forward("FarmPlantCommand", "FarmPlantCommand_show");
    } else if (type == C::SceneCommand_refreshBuildOpe) {
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_refreshCardView");
    } else if (type == C::SceneCommand_open_buy_shandow) {
        forward("ConstCmdExpand", "ConstCmdExpand_show");
    } else if (type == C::SceneCommand_buildDrag_start) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_closeLeftDownFace");
        forward("UserFaceCommand", "UserFaceCommand_hide");
    } else if (type == C::SceneCommand_buildDrag_end) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_showLeftDownFace");
        forward("UserFaceCommand", "UserFaceCommand_show");
    } else if (type == C::SceneCommand_putDragon_start) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_closeLeftDownFace");
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_hide");
        forward("UserFaceCommand", "UserFaceCommand_hide");
    } else if (type == C::SceneCommand_putDragon_end) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_showLeftDownFace");
        App::log().debug(this, "seven-day pet goals of the elements: not built yet");
    } else if (type == C::SceneCommand_change_userinfo) {
        const Value t = b.value(0), amount = b.value(1);
        if (t.isString() && amount.isNumber())
            UserProxy::getInstance().changeUserInfo(t.asString(), amount.asNumber());
    } else if (type == C::SceneCommand_build_click_out) {
        buildClick(note, b);
    } else if (type == C::SceneCommand_buy_build_out) {
        buyBuild(b);
    } else if (type == C::SceneCommand_sellBuild_out) {
        sellBuild(b);
    } else if (type == C::SceneCommand_build_move_out) {
        moveBuild(b);
    } else if (type == C::SceneCommand_move_dragon_between_habit_out) {
        movePetBetweenHabitats(b);
    } else if (type == C::SceneCommand_build_liansuo_send || type == C::SceneCommand_build_jiesuo_send) {
        chain(type, b);
    } else {
        App::log().debug(this, "not built yet:", type);
    }
}

void SceneCommand::relay(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::SceneCommand_show) {
        // One mediator for the run: a second login reuses it.
        auto* f = facade();
        if (f && !f->hasMediator(me::view::mediator::scene::SceneMediator::NAME))
            f->registerMediator(
                std::make_shared<me::view::mediator::scene::SceneMediator>(SceneBase::getInstance()));
    }
    sendNotification(note.withName(type));
    if (type == C::SceneCommand_sell_dragon) {
        const auto b = note.bodyAs<SceneBody>();
        if (b && !b->pets.empty() && b->pets[0] && ownMap()) ownMap()->removeDragon(*b->pets[0]);
    }
}

void SceneCommand::buildClick(const platform::mvc::Notification& note, const SceneBody& body) {
    GameMapItem* building = body.building(0);
    if (!building) return;
    if (building->state != 3) {
        sendNotification("BuildOpeMenuCommand", body.buildings[0], "BuildOpeMenuCommand_item_click");
        return;
    }
    const std::int32_t seconds = building->getRemainingTime();
    const std::int32_t cash = static_cast<std::int32_t>(std::ceil(seconds / 3600.0));
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(
        me::model::proxy::RemainderIdConst::AccBuild);
    const std::string question = fw::utils::Sutil::repleaseTxt(
        msg ? std::optional<std::string>(msg->content) : std::nullopt,
        {Value(fw::utils::Sutil::turnTimeToChinaStr(seconds)), Value(std::to_string(cash))});
    const std::weak_ptr<GameMapItem> weak = body.buildings[0];
    const auto menuBody = std::make_shared<SceneBody>(body);
    (void)note;
    me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
        question, [weak, cash, menuBody](const std::string& button) {
            if (button != me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) return;
            auto view = weak.lock();
            auto& user = *UserProxy::getInstance().user();
            if (!view) return;
            if (user.cash() < cash) {
                me::view::panel::alert::useAlert::UIInfoTipAlert::show("钻石不足");
                return;
            }
            if (view->state == 3) {
                me::model::proxy::BuildProxy::getInstance().speedUpBuild(
                    view->itemBuild()->index, [weak, cash](const Value&) {
                        auto v = weak.lock();
                        if (!v) return;
                        auto next = std::make_shared<SceneBody>();
                        next->buildings.push_back(v);
                        next->values = Value::array({Value(2)});
                        if (auto* f = platform::mvc::Facade::current())
                            f->sendNotification(C::NAME, next, C::SceneCommand_speed_up);
                        auto& u = *UserProxy::getInstance().user();
                        u.setCash(u.cash() - cash);
                        UserProxy::getInstance().setUser();
                    });
            } else if (view->state == 2) {
                me::view::panel::alert::useAlert::UIInfoTipAlert::show("可收取经验啦");
            } else if (view->state == 0) {
                me::view::panel::alert::useAlert::UIInfoTipAlert::show("先铲除再加速吧");
            }
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification("BuildOpeMenuCommand", menuBody, "BuildOpeMenuCommand_no_item_click");
        });
}

void SceneCommand::buyBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild() || !ownMap()) return;
    const auto record = view->itemBuild();
    // Shop or warehouse by the placement's own mode (sent with it, else the map's mode now).
    const Value mode = body.value(0);
    const bool fromStore =
        mode.isNumber()
            ? static_cast<std::int32_t>(mode.asNumber()) == OperatingStateConst::PutStoreBuild
            : view->mapBase && view->mapBase->operatingState == OperatingStateConst::PutStoreBuild;
    ownMap()->addNewBuild(record);
    const std::weak_ptr<GameMapItem> weak = view;
    const auto undo = [weak, record, fromStore](const Value&) {
        if (const auto& map = ownMap()) map->delBuild(record);
        auto v = weak.lock();
        if (!v) return;
        if (!fromStore) v->refundBuild();
        if (v->mapBase) v->mapBase->buildingRemove(*v);
    };
    const std::string x = std::to_string(view->realWH.x), y = std::to_string(view->realWH.y);
    if (fromStore)
        me::model::proxy::StoreProxy::getInstance().useBuildInStore(record->id, record->index, x, y,
                                                                    view->mapID, {}, undo);
    else
        me::model::proxy::ShopProxy::getInstance().buyBuild(record->id, record->index, x, y, view->mapID, {},
                                                            undo);
}

void SceneCommand::sellBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild() || !ownMap()) return;
    const auto record = view->itemBuild();
    ownMap()->delBuild(record);
    const std::int32_t price = record->getSellPrice();
    me::model::proxy::BuildProxy::getInstance().sellBuild(record->index, {}, [record, price](const Value&) {
        // Refused: the building comes back and the price it paid out is taken again.
        if (const auto& map = ownMap()) map->addBuild(record);
        UserProxy::getInstance().changeUserInfo("g", -price);
        const auto& scene = SceneBase::getInstance();
        if (scene->curMap && !UserProxy::isVisitingSomebody()) {
            scene->curMap->mapBuilding(record);
            scene->curMap->sortList();
        }
    });
}

void SceneCommand::moveBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild()) return;
    const auto record = view->itemBuild();
    const auto to = view->realWH;
    const GameMapItem::Cell from{record->bx, record->by};
    const std::weak_ptr<GameMapItem> weak = view;
    me::model::proxy::BuildProxy::getInstance().moveBuild(
        record->index, std::to_string(to.x), std::to_string(to.y), record->mapId,
        [record, to](const Value&) {
            record->bx = to.x;
            record->by = to.y;
        },
        [weak, from](const Value&) {
            auto v = weak.lock();
            if (!v || !v->mapBase) return;
            // Refused: back to the cells the record still names.
            auto* map = v->mapBase;
            map->removePlace(v->pointArr);
            v->realWH = from;
            v->pointArr = map->getAreaGrid(from, v->pointArea);
            map->setMapDictionFalse(v->pointArr);
            const auto p = map->gridWorld()->getStagePointByGrid(from.x, from.y);
            v->setX(p.x);
            v->setY(p.y);
            map->sortList();
        });
}

void SceneCommand::movePetBetweenHabitats(const SceneBody& body) {
    auto* source = body.building(0);
    auto* target = body.building(1);
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    if (!source || !target || !pet || !source->itemBuild() || !target->itemBuild()) return;
    if (pet->habitatId == target->itemBuild()->index) {
        App::log().debug(this, "将兽放入了自己本来的栖息地");
        return;
    }
    std::string sourceList = source->itemBuild()->petIndexListStr();
    sourceList += (sourceList.empty() ? "" : "_") + pet->index;
    me::model::proxy::ZumbraProxy::getInstance().movePet(
        pet->index, target->itemBuild()->index, sourceList, source->itemBuild()->collect,
        target->itemBuild()->petIndexListStr(), target->itemBuild()->collect);
}

void SceneCommand::chain(const std::string& type, const SceneBody& body) {
    auto& builds = me::model::proxy::BuildProxy::getInstance();
    if (type == C::SceneCommand_build_liansuo_send) {
        const Value a = body.value(0), b = body.value(1);
        builds.liansuoBuild(a.isString() ? a.asString() : a.toString(),
                            b.isString() ? b.asString() : b.toString(), texts(body.value(2)),
                            texts(body.value(3)));
    } else {
        builds.jiesuoBuild(texts(body.value(0)));
    }
}

}  // namespace me::controller::command::scene
