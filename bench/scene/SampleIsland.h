#pragma once
// The game started headless over the sample configuration with the project's layouts and skins,
// and the catalog records an island of the scene benchmarks is made of: eight kinds in turn
// (habitats, farms, breeding ground, altar, park, decoration, obstacles).

#include <memory>
#include <string>

#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"
#include "support/ProjectResources.h"

namespace scenebench {

inline void startSampleGame(platform::render::TestHarness& harness,
                            const std::shared_ptr<platform::display::Sprite>& main) {
    App::log().setDebugOutput(false);
    harness.stage().addChild(main);
    App::init(*main);
    osvan::core::utils::Context::getInstance().init(harness.stage());
    testsupport::installProjectLayouts();
    testsupport::installProjectSkins();
    me::model::proxy::GameConfigDispatch::standard().apply(
        me::constant::game::ConstGameConfig::GameConfigObj()["result"]);
}

// The i-th building of the island, on its cell.
inline std::shared_ptr<me::model::vo::map::ItemBuild> sampleBuilding(int i, int x, int y) {
    static const char* const kinds[] = {"1010", "1012", "1007", "1005", "1020", "1024", "1100", "1041"};
    auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById(kinds[i % 8]);
    r->index = std::to_string(10000 + i);
    r->mapId = "1";
    r->bx = x;
    r->by = y;
    return r;
}

}  // namespace scenebench
