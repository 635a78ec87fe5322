#pragma once
// The framework's global services, made once on first use and kept for the run; the stage and
// the layer tree from App::init on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "osvan/core/managers/AssetManager.h"
#include "osvan/core/managers/DragManager.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "osvan/core/managers/LangManager.h"
#include "osvan/core/managers/LayerManager.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/LogManager.h"
#include "osvan/core/managers/MassLoaderManager.h"
#include "osvan/core/managers/RenderManager.h"
#include "osvan/core/managers/TimerManager.h"
#include "osvan/core/managers/TipManager.h"

namespace platform::net {
class NetService;
}
namespace platform::display {
class DisplayObjectContainer;
class Stage;
}  // namespace platform::display

class App {
  public:
    static osvan::core::managers::AssetManager& asset();
    static osvan::core::managers::LoaderManager& commonLoader();
    static osvan::core::managers::LoaderManager& remoteLoader();
    static osvan::core::managers::LoaderManager& petLoader();
    static osvan::core::managers::LoaderManager& buildLoader();
    static osvan::core::managers::LoaderManager& mapLoader();
    static osvan::core::managers::TimerManager& timer();
    static osvan::core::managers::RenderManager& render();
    static osvan::core::managers::LayerManager& layer();
    static osvan::core::managers::LogManager& log();
    static osvan::core::managers::TipManager& tip();
    static osvan::core::managers::DragManager& drag();
    static osvan::core::managers::LangManager& lang();
    static osvan::core::managers::MassLoaderManager& mloader();
    static osvan::core::managers::LoaderManager& fightLoader();
    static osvan::core::managers::GlidexProxy& tween();
    // The URL loading engine of the resource loaders; polled on every frame tick.
    static platform::net::NetService& net();

    static const std::shared_ptr<osvan::core::managers::LogManager>& logPtr();
    static const std::shared_ptr<osvan::core::managers::TipManager>& tipPtr();
    static const std::shared_ptr<osvan::core::managers::LayerManager>& layerPtr();

    // Drops every timer job and pending deferred call of an owner that is going away (a component
    // when it is destroyed); a service not made yet, or already gone at exit, is left alone.
    static void clearJobsOf(const void* owner);
    // Grows with every timer job and deferred call noted under an owner: an owner cleared while
    // it read n has none while it still reads n.
    static std::uint64_t jobsNoted();
    // The render queue while it lives, else null: for a component going away, which must neither
    // make the queue anew nor reach it once it has gone at exit.
    static osvan::core::managers::RenderManager* renderIfLive();

    // Prepares the stage of the game's main node and builds the layer tree under it.
    static void init(platform::display::DisplayObjectContainer& main);
    static platform::display::Stage* stage();
    static void setStage(platform::display::Stage* stage);

    // The address to request for a resource path: the version parameter when a version function
    // is installed, then Config::resPath before it unless it is an absolute "http://" address.
    static std::string getResPath(const std::string& url);
    static void setOnVersion(std::function<std::string(const std::string&)> fn);
    // The smaller of the adapt-to-design ratios, computed at the first read and kept.
    static double uiScale();
};
