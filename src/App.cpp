#include "App.h"

#include "Config.h"
#include "osvan/core/components/AdaptBox.h"
#include "osvan/core/components/AdaptView.h"
#include "osvan/core/components/TweenContainer.h"
#include "osvan/core/components/View.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/net/NetService.h"
#include "platform/runtime/Application.h"

using namespace osvan::core::managers;
using platform::events::Event;

namespace {

std::function<std::string(const std::string&)>& versionFn() {
    static std::function<std::string(const std::string&)> fn;
    return fn;
}

platform::display::Stage* gStage = nullptr;
double gUiScale = 0;

// A node of its own that hears every frame tick, on the stage or not: it drives the timer and
// the network.
class FrameTicker : public platform::display::Sprite {
  public:
    FrameTicker() {
        addEventListener(Event::ENTER_FRAME, [](Event&) {
            App::timer().tick();
            App::tween().tick();
            App::net().update();
        });
    }
};

// The flush of the render queue, at the next frame tick or render phase, whichever comes first.
class RenderFlusher {
  public:
    void request() {
        if (!gStage || armed_) return;
        armed_ = gStage;
        armed_->addEventListener(Event::ENTER_FRAME, this, &RenderFlusher::onSignal);
        armed_->addEventListener(Event::RENDER, this, &RenderFlusher::onSignal);
        armed_->invalidate();
    }
    void onSignal(Event&) {
        disarm();
        App::render().flush();
    }
    void disarm() {
        if (!armed_) return;
        armed_->removeEventListener(Event::ENTER_FRAME, this, &RenderFlusher::onSignal);
        armed_->removeEventListener(Event::RENDER, this, &RenderFlusher::onSignal);
        armed_ = nullptr;
    }

  private:
    platform::display::Stage* armed_ = nullptr;
};

RenderFlusher& flusher() {
    static RenderFlusher f;
    return f;
}

}  // namespace

LogManager& App::log() {
    return *logPtr();
}

const std::shared_ptr<LogManager>& App::logPtr() {
    static const std::shared_ptr<LogManager> l = std::make_shared<LogManager>();
    return l;
}

TimerManager& App::timer() {
    static TimerManager t([] {
        auto* app = platform::runtime::Application::current();
        return app ? app->now() : std::int64_t{0};
    });
    static const auto ticker = std::make_shared<FrameTicker>();
    return t;
}

RenderManager& App::render() {
    static RenderManager r = [] {
        RenderManager m;
        m.requestFlush = [] { flusher().request(); };
        m.onFlushed = [] {
            if (gStage)
                gStage->dispatchEvent(
                    osvan::core::events::UIEvent(osvan::core::events::UIEvent::RENDER_COMPLETED));
        };
        m.onRunaway = [](std::size_t left) {
            App::log().error("App", "deferred calls keep queueing themselves; left for the next pass:",
                             static_cast<long long>(left));
        };
        return m;
    }();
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

GlidexProxy& App::tween() {
    static GlidexProxy g([] {
        auto* app = platform::runtime::Application::current();
        return app ? static_cast<double>(app->now()) : 0.0;
    });
    return g;
}

MassLoaderManager& App::mloader() {
    static MassLoaderManager m;
    return m;
}

AssetManager& App::asset() {
    static AssetManager a = [] {
        // Packages become the shared definitions; pictures decode into bitmaps.
        ResLoader::packageDecoder = [](const std::vector<std::uint8_t>& bytes, const std::string& url) {
            return App::asset().loadPackage(bytes, url);
        };
        ResLoader::pictureDecoder = [](const std::vector<std::uint8_t>& bytes, const std::string& url) {
            return platform::display::BitmapData::decode(bytes.data(), bytes.size(), url);
        };
        ResLoader::bitmapReleaser = [](const std::shared_ptr<platform::display::BitmapData>& b) {
            if (b) b->dispose();
        };
        return AssetManager();
    }();
    return a;
}

const std::shared_ptr<LayerManager>& App::layerPtr() {
    static const std::shared_ptr<LayerManager> l = osvan::core::components::Component::create<LayerManager>();
    return l;
}

LayerManager& App::layer() {
    return *layerPtr();
}

const std::shared_ptr<TipManager>& App::tipPtr() {
    static const std::shared_ptr<TipManager> t = std::make_shared<TipManager>();
    return t;
}

TipManager& App::tip() {
    return *tipPtr();
}

DragManager& App::drag() {
    static DragManager d;
    return d;
}

LangManager& App::lang() {
    static LangManager l;
    return l;
}

platform::net::NetService& App::net() {
    static platform::net::NetService s([] {
        auto* app = platform::runtime::Application::current();
        return app ? app->now() : std::int64_t{0};
    });
    return s;
}

platform::display::Stage* App::stage() {
    return gStage;
}

void App::setStage(platform::display::Stage* stage) {
    gStage = stage;
}

void App::init(platform::display::DisplayObjectContainer& main) {
    // Made in the order of the services table; the layer manager reads the resize switch now.
    asset();
    commonLoader();
    timer();
    render();
    log();
    tween();
    mloader().maxLoader = 1;
    flusher().disarm();
    gStage = main.stage();
    if (gStage) {
        gStage->setAlign("TL");
        gStage->setScaleMode("noScale");
        gStage->setStageFocusRect(false);
        gStage->setTabChildren(false);
        gStage->setQuality("high");
    }
    main.addChild(layerPtr());
    layer().init();
    using namespace osvan::core::components;
    View::registerComponent<AdaptView>("AdaptView");
    View::registerComponent<AdaptBox>("AdaptBox");
    View::registerComponent<TweenContainer>("TweenContainer");
    // Calls queued before the stage existed run at the first flush from now on.
    if (render().pendingCount()) flusher().request();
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

double App::uiScale() {
    auto& ctx = osvan::core::utils::Context::getInstance();
    if (!(gUiScale > 0)) {
        gUiScale = std::min(double(ctx.uiAdaptWidth()) / ctx.uiDesignWidth(),
                            double(ctx.uiAdaptHeight()) / ctx.uiDesignHeight());
    }
    log().debug("App", "ViewManager.uiScale App.stageWH:", ctx.stageWidth(), ctx.stageHeight());
    return gUiScale;
}
