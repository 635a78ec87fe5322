#include "me/view/scene/SceneBase.h"

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/GameMapItem.h"

namespace me::view::scene {

void SceneBase::changeUserInfo(const std::string& type, double amount) {
    me::model::proxy::UserProxy::getInstance().changeUserInfo(type, amount);
}

// The server calls behind these reports come with the scene's command.
void SceneBase::collectFinish(me::model::vo::map::GameMapItem& building) {
    App::log().debug("SceneBase", "collectFinish", building.itemName);
}
void SceneBase::stealFood(me::model::vo::map::GameMapItem& building) {
    App::log().debug("SceneBase", "stealFood", building.itemName);
}
void SceneBase::sellBuild(me::model::vo::map::GameMapItem& building) {
    App::log().debug("SceneBase", "sellBuild", building.itemName);
}
void SceneBase::putInStore(me::model::vo::map::GameMapItem& building) {
    App::log().debug("SceneBase", "putInStore", building.itemName);
}

}  // namespace me::view::scene
