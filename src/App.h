#pragma once
// The framework's global services, made once on first use and kept for the run.

#include <functional>
#include <string>

#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/LogManager.h"
#include "osvan/core/managers/MassLoaderManager.h"
#include "osvan/core/managers/RenderManager.h"
#include "osvan/core/managers/TimerManager.h"

namespace platform::net {
class NetService;
}

class App {
  public:
    static osvan::core::managers::LogManager& log();
    static osvan::core::managers::TimerManager& timer();
    static osvan::core::managers::RenderManager& render();
    static osvan::core::managers::LoaderManager& commonLoader();
    static osvan::core::managers::LoaderManager& remoteLoader();
    static osvan::core::managers::LoaderManager& petLoader();
    static osvan::core::managers::LoaderManager& buildLoader();
    static osvan::core::managers::LoaderManager& mapLoader();
    static osvan::core::managers::LoaderManager& fightLoader();
    static osvan::core::managers::MassLoaderManager& mloader();
    // The URL loading engine the resource loaders use; polled on every frame tick.
    static platform::net::NetService& net();

    // The address to request for a resource path: the version parameter when a version function
    // is installed, then Config::resPath before it unless it is an absolute "http://" address.
    static std::string getResPath(const std::string& url);
    static void setOnVersion(std::function<std::string(const std::string&)> fn);
};
