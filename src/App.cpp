/*
 * Creates the global services on first use and ties them to the frame loop, so network, timers,
 * tweens and render flushes run from frame hooks instead of explicit calls. Each service is a
 * function-local static, so a service that calls another in its setup makes that one first. Render
 * calls queue in the render manager and leave through a flusher that needs a stage; init() fetches
 * the stage, builds the layer tree and then requests a flush for anything queued earlier. The live
 * pointers let departing owners clear their jobs without making a service.
 */
#include "App.h"

#include <array>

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
#include "platform/runtime/FrameHooks.h"
#include "platform/runtime/FrameWait.h"

using namespace osvan::core::managers;
using platform::runtime::FrameHooks;
using platform::runtime::FramePhase;

namespace {

// Held in a function-local static, so it is constructed before its first use even when that comes
// from another static's initialiser.
std::function<std::string(const std::string&)>& versionFn() {
    static std::function<std::string(const std::string&)> fn;
    return fn;
}

// While this is null no flush gets armed; queued calls stay in the render manager until init()
// finds a stage.
platform::display::Stage* gStage = nullptr;
double gUiScale = 0;

// Set while the service lives, so that a component destroyed at exit never reaches a service
// that has already gone (or makes one anew); read directly where every view asks for it.
template <class Service>
struct LiveFlag {
    // A reference to the global pointer itself, so that the destructor can set it back to null for
    // the readers that test it.
    Service*& slot;
    LiveFlag(Service*& s, Service& service) : slot(s) { slot = &service; }
    ~LiveFlag() { slot = nullptr; }
};
TimerManager* gTimerLive = nullptr;
RenderManager* gRenderLive = nullptr;

// The flush of the render queue, at the next enter-frame or render phase, whichever comes first.
class RenderFlusher {
  public:
    // Repeated requests before the next phase collapse into one. Without a stage nothing is armed,
    // so a later request can still succeed once a stage is set.
    void request() {
        if (!gStage || armed_) return;
        armed_ = true;
        gStage->invalidate();
    }
    // Hooked to two phases: the first to come clears the flag, so the second finds nothing to do
    // unless something was requested in between.
    void onPhase() {
        if (!armed_) return;
        // Cleared before the flush, so that a call queued during it can arm the next phase;
        // clearing afterwards would lose that request.
        armed_ = false;
        App::render().flush();
    }
    void disarm() { armed_ = false; }

  private:
    bool armed_ = false;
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
    // Never destroyed: objects held by statics clear their timers as the program's statics go,
    // after this one would have gone.
    static TimerManager& t = *new TimerManager([] {
        // The clock is looked up at each reading because the service can exist before an
        // application does; until then the time reads 0.
        TimerManager m([] {
            auto* app = platform::runtime::Application::current();
            return app ? app->now() : std::int64_t{0};
        });
        m.onJobError = [](const std::string& what) { App::log().error("App", what); };
        return m;
    }());
    // Ticks from when it is made, whether or not anything is on the stage.
    static const auto hook = FrameHooks::add(FramePhase::Timers, [] { App::timer().tick(); });
    static const LiveFlag<TimerManager> live(gTimerLive, t);
    (void)hook;
    return t;
}

RenderManager& App::render() {
    // Asked for several times by every component made or resized: once it lives, no statics' guards.
    if (gRenderLive) [[likely]]
        return *gRenderLive;
    // Never destroyed, as the timer service: components held by statics may still queue calls.
    static RenderManager& r = *new RenderManager([] {
        RenderManager m;
        // These callbacks are set while the manager is still local, so it has its flush request
        // and error handlers before anyone can queue a call on it.
        m.requestFlush = [] { flusher().request(); };
        m.onFlushed = [] {
            if (gStage)
                gStage->dispatchEvent(
                    osvan::core::events::UIEvent(osvan::core::events::UIEvent::RENDER_COMPLETED));
        };
        m.onCallError = [](const std::string& what) { App::log().error("App", what); };
        m.onRunaway = [](std::size_t left) {
            App::log().error("App", "deferred calls keep queueing themselves; left for the next pass:",
                             static_cast<long long>(left));
        };
        return m;
    }());
    static const auto hooks = std::array{
        FrameHooks::add(FramePhase::EnterFrame, [] { flusher().onPhase(); }),
        FrameHooks::add(FramePhase::Render, [] { flusher().onPhase(); }),
    };
    static const LiveFlag<RenderManager> live(gRenderLive, r);
    (void)hooks;
    return r;
}

// Both pointers are tested instead of calling timer() or render(), which would create the service
// for an owner that has no jobs in it.
void App::clearJobsOf(const void* owner) {
    if (gTimerLive) gTimerLive->clearOwner(owner);
    if (gRenderLive) gRenderLive->forget(owner);
}

RenderManager* App::renderIfLive() {
    return gRenderLive;
}

// A service that is not live adds 0, so the sum can be read at any time without creating either
// service.
std::uint64_t App::jobsNoted() {
    return (gTimerLive ? gTimerLive->ownedAdded() : 0) + (gRenderLive ? gRenderLive->ownedAdded() : 0);
}

// Each expansion has a static of its own, so the named loaders are separate queues and work
// waiting in one does not sit in another.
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
    static const auto hook = FrameHooks::add(FramePhase::Tweens, [] { App::tween().tick(); });
    (void)hook;
    return g;
}

MassLoaderManager& App::mloader() {
    static MassLoaderManager m;
    return m;
}

AssetManager& App::asset() {
    // The decoders are installed as part of making the manager, so they are in place from the
    // first asset() call, which init() makes before the other services. Their bodies call
    // App::asset() when a resource is decoded, by which time the static is complete.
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

// Kept as a shared pointer because init() hands it to the main node as a child; layer() gives the
// same object by reference.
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
    static const auto hook = FrameHooks::add(FramePhase::Network, [] { App::net().update(); });
    // Lets transfers go on while the loop waits between frames, besides the update in the network
    // phase.
    static const auto waiter =
        platform::runtime::FrameWait::add([](auto until) { return App::net().receive(until); });
    (void)hook;
    (void)waiter;
    return s;
}

platform::display::Stage* App::stage() {
    return gStage;
}

// Replaces the pointer and nothing more: the stage settings and the flush request for waiting
// calls are made in init().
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
    // A request armed earlier would make request() return early and leave the stage fetched below
    // without an invalidate.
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
    // Written as a negated test so that NaN is computed again too, not just zero. An adapt size of
    // 960 by 640 on a design of 800 by 600 gives 1.2 and about 1.07, and the smaller is kept so
    // that the design fits both ways.
    if (!(gUiScale > 0)) {
        gUiScale = std::min(double(ctx.uiAdaptWidth()) / ctx.uiDesignWidth(),
                            double(ctx.uiAdaptHeight()) / ctx.uiDesignHeight());
    }
    log().debug("App", "ViewManager.uiScale App.stageWH:", ctx.stageWidth(), ctx.stageHeight());
    return gUiScale;
}
