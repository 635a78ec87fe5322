#include "App.h"

#include "Config.h"
#include "platform/net/NetService.h"

using namespace osvan::core::managers;

namespace {
std::function<std::string(const std::string&)>& versionFn() {
    static std::function<std::string(const std::string&)> fn;
    return fn;
}
}  // namespace

LogManager& App::log() {
    static LogManager l;
    return l;
}

TimerManager& App::timer() {
    static TimerManager t;
    return t;
}

RenderManager& App::render() {
    static RenderManager r;
    return r;
}

#define APP_QUEUE(name)          \
    LoaderManager& App::name() { \
        static LoaderManager q;  \
        return q;                \
    }
APP_QUEUE(commonLoader)
APP_QUEUE(remoteLoader)
APP_QUEUE(petLoader)
APP_QUEUE(buildLoader)
APP_QUEUE(mapLoader)
APP_QUEUE(fightLoader)
#undef APP_QUEUE

MassLoaderManager& App::mloader() {
    static MassLoaderManager m;
    return m;
}

platform::net::NetService& App::net() {
    static platform::net::NetService s;
    return s;
}

std::string App::getResPath(const std::string& url) {
    std::string u = url;
    if (versionFn()) {
        const std::string v = versionFn()(url);
        if (!v.empty()) u += "?v=" + v;
    }
    if (u.rfind("http://", 0) == 0) return u;
    return Config::resPath + u;
}

void App::setOnVersion(std::function<std::string(const std::string&)> fn) {
    versionFn() = std::move(fn);
}
