// One island frame with the system message strip sliding an announcement over it, beside the
// same frame with the strip hidden, alternately in one run: 200 buildings of the sample catalog
// filled through the scene, the strip the scene adds at fill, fed a 6901 reply of every type.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "../scene/SampleIsland.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/message/UIPanelSystemMsg.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/BitmapData.h"

namespace {

using me::view::panel::message::UIPanelSystemMsg;
using platform::data::Value;

constexpr int kBuildings = 200;

// A poll's reply: announcements of the types that need no guild or king tables, names with
// markup to escape.
Value reply() {
    Value list = Value::array();
    for (int i = 0; i < 40; ++i) {
        const int type = std::vector<int>{9, 2, 5, 8}[static_cast<std::size_t>(i % 4)];
        Value datas = Value::array();
        if (type == 9) datas.push("今晚八点神兽岛开启双倍经验<活动>");
        if (type == 5) datas.push("3001");
        if (type == 8) datas.push(std::to_string(10 + i));
        list.push(Value::object({{"type", std::to_string(type)},
                                 {"name", "岛主" + std::to_string(i) + "&<b>"},
                                 {"datas", datas}}));
    }
    return Value::object({{"sysMessage", list}, {"ts", "1700000000"}});
}

struct Island {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<me::model::vo::map::DragMap> island = std::make_shared<me::model::vo::map::DragMap>();
    std::shared_ptr<me::view::scene::SceneBase> scene = std::make_shared<me::view::scene::SceneBase>();
    const Value news = reply();

    Island() {
        scenebench::startSampleGame(harness, main);
        me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
        for (int i = 0; i < kBuildings; ++i) {
            auto r = scenebench::sampleBuilding(i, 20 + (i % 16) * 4, 20 + (i / 16) * 4);
            std::ifstream in(GAME_SOURCE_DIR "/res/buildings/" + r->img_name + ".png", std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>()};
            if (!bytes.empty())
                osvan::core::managers::ResLoader::setResLoaded(
                    r->picUrl(), platform::display::BitmapData::decode(bytes.data(), bytes.size()));
            island->addBuild(r);
        }
        main->addChild(scene);
        scene->fillPanel(Value::array(), island);
        scene->fillBuilds(island, false, true, true);
        harness.step(3);
        // The whole block of buildings on the screen.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& child : scene->curMap->buildLayout()->children()) {
            minX = std::min(minX, child->x() - 200);
            maxX = std::max(maxX, child->x() + 200);
            minY = std::min(minY, child->y() - 300);
            maxY = std::max(maxY, child->y() + 40);
        }
        const double s = std::min(800 / (maxX - minX), 480 / (maxY - minY));
        scene->mapVessel->setScaleX(s);
        scene->mapVessel->setScaleY(s);
        scene->mapVessel->setX(-minX * s);
        scene->mapVessel->setY(-minY * s);
        // Switched on, the strip polls; without a server the poll fails and its alert is closed,
        // and the retry is put off past the run, so that both frames show the island alone.
        auto& poll = me::model::proxy::SysMessageProxy::getInstance();
        poll.setIsOpenPushSystemMsg(true);
        harness.advance(2000);
        poll.requestTick = 1 << 30;
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        UIPanelSystemMsg::getInstance()->updateMsg(news);
        harness.step(2);
        // TICKER_FRAME_PNG=file writes a frame with the strip, to see what is measured.
        if (const char* png = std::getenv("TICKER_FRAME_PNG")) {
            harness.advance(1500);
            harness.savePng(png);
        }
    }
    ~Island() { scene->clearMap(true); }
};

Island& island() {
    static Island i;
    return i;
}

// Ours: the strip shown, its announcement sliding; a new reply once the last one has passed.
struct WithNews {
    Island& i;
    void frame() {
        const auto& strip = UIPanelSystemMsg::getInstance();
        if (strip->queue().empty()) strip->updateMsg(i.news);
        strip->setVisible(true);
        i.harness.step(1);
    }
};

// The peer: the same island with the strip hidden.
struct WithoutNews {
    Island& i;
    void frame() {
        UIPanelSystemMsg::getInstance()->setVisible(false);
        i.harness.step(1);
    }
};

void BM_IslandFrameWithAnnouncement(benchmark::State& state) {
    WithNews ours{island()};
    WithoutNews peer{island()};
    benchsupport::alternateFrames(state, ours, peer);
}
BENCHMARK(BM_IslandFrameWithAnnouncement)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
