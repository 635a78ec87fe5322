/*
 * Turns a notification's body into a SceneBody by trying the three accepted forms in turn, and
 * returns null when none of them fits.
 */
#include "me/view/scene/SceneBodies.h"

#include "me/model/vo/map/GameMapItem.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Notification.h"

namespace me::view::scene {

using platform::data::Value;

std::shared_ptr<SceneBody> SceneBodies::resolve(const platform::mvc::Notification& note) {
    if (auto body = note.bodyAs<SceneBody>()) return body;
    if (auto view = note.bodyAs<me::model::vo::map::GameMapItem>()) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(std::move(view));
        return body;
    }
    const Value& v = note.getBody();
    if (!v.isArray() || v.size() == 0 || !v[0].isString()) return nullptr;
    const auto& scene = SceneBase::getInstance();
    auto* found = scene ? scene->getGameMapItemByItemIndex(v[0].asString()) : nullptr;
    if (!found) return nullptr;
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(scene->sharedOf(found));
    // Element 0 named the building, so the values start at element 1: ["12", 5, "a"] gives one
    // building and the values [5, "a"], which a receiver reads as value(0) and value(1).
    for (std::size_t i = 1; i < v.size(); ++i)
        body->values.asArray().push_back(v[i]);
    return body;
}

}  // namespace me::view::scene
