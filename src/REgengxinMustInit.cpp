/*
 * Runs the start-up before the game: it opens the channel, waits for its SDK, reads the remote
 * version file, picks a code package and puts the game on the stage. state_ says which step is
 * waiting, and callbacks or onFrame() move it on. The package comes from the cache, a download or
 * the program's own copy, and each is loaded through loader_ before launch(). A failed download
 * step shows a prompt and, after a delay, onFrame() tries the local packages. Failures that can be
 * repeated store their step in retry_ for the prompt's button.
 */
#include "REgengxinMustInit.h"

#include <cstdio>
#include <exception>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/MouseEvent.h"
#include "platform/fs/FileError.h"
#include "platform/loader/PackageError.h"
#include "platform/loader/PackageWriteError.h"
#include "platform/native/ExtensionContext.h"
#include "platform/runtime/FrameHooks.h"
#include "platform/runtime/FrameWait.h"

using platform::display::Shape;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TextFormat;
using platform::runtime::FrameHooks;
using platform::runtime::FramePhase;

namespace {

constexpr const char* kExtensionId = "com.quenda.mirbane";
constexpr const char* kInitSdk = "initSDK";
constexpr const char* kNativeLog = "LogMasgeForAS";
// The fill is 4 smaller than the ground each way and sits 2 in from its edge, so a full bar is 400
// wide.
constexpr double kBarBgWidth = 404, kBarBgHeight = 24;
constexpr double kPromptWidth = 420, kPromptHeight = 200;

std::shared_ptr<TextField> label(double size, std::uint32_t color, bool bold) {
    auto t = std::make_shared<TextField>();
    TextFormat f("", size, color, bold);
    f.align = "center";
    t->setDefaultTextFormat(f);
    t->setSelectable(false);
    // Keeps the text from taking the mouse in place of the button it lies on.
    t->setMouseEnabled(false);
    return t;
}

// The four pictures of the preloader, drawn here so that they ship with the program itself.
std::shared_ptr<Sprite> logoPicture() {
    auto logo = std::make_shared<Sprite>();
    logo->setName("logo_png");
    auto& g = logo->graphics();
    g.beginFill(0x1d5c8c);
    g.drawRoundRect(0, 0, 360, 160, 40);
    g.endFill();
    g.beginFill(0xf6d365);
    g.drawCircle(80, 80, 44);
    g.endFill();
    auto title = label(34, 0xffffff, true);
    title->setText("神兽岛");
    title->setWidth(220);
    title->setHeight(50);
    title->setX(130);
    title->setY(52);
    logo->addChild(title);
    return logo;
}

std::shared_ptr<Shape> barPicture(const char* name, std::uint32_t color, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(color);
    s->graphics().drawRoundRect(0, 0, w, h, h / 2);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Sprite> button(const char* name, const char* text) {
    auto b = std::make_shared<Sprite>();
    b->setName(name);
    b->setButtonMode(true);
    b->graphics().beginFill(0xe0a040);
    b->graphics().drawRoundRect(0, 0, 110, 40, 16);
    b->graphics().endFill();
    auto t = label(20, 0xffffff, true);
    t->setText(text);
    t->setWidth(110);
    t->setHeight(30);
    t->setY(7);
    b->addChild(t);
    // Makes the button sprite itself the target of a click, whichever part of it is hit.
    b->setMouseChildren(false);
    return b;
}

}  // namespace

// The members are built from setup_ because the parameter has been moved from by then.
REgengxinMustInit::REgengxinMustInit(Setup setup)
    : setup_(std::move(setup)),
      net_(setup_.clock, setup_.net),
      storage_(setup_.storage),
      appDir_(setup_.appDir),
      xml_(net_) {
    setName("REgengxinMustInit");
    // Without a verifier loader_ stays empty. The cached and downloaded paths then fall back, and
    // startPackaged() stops, so no package is run unchecked.
    if (setup_.verifier) loader_.emplace(*setup_.verifier);
    netHook_ = FrameHooks::add(FramePhase::Network, [this] { net_.update(); });
    frameHook_ = FrameHooks::add(FramePhase::EnterFrame, [this] { onFrame(); });
    // The package's download goes on while the frame loop waits between frames.
    waitHook_ = platform::runtime::FrameWait::add([this](auto until) { return net_.receive(until); });
}

// The hooks, the waiter and the status listener all capture this object's address, so each has to
// be withdrawn before the object goes.
REgengxinMustInit::~REgengxinMustInit() {
    FrameHooks::remove(netHook_);
    FrameHooks::remove(frameHook_);
    platform::runtime::FrameWait::remove(waitHook_);
    if (channel_) channel_->removeStatusListener(this);
}

void REgengxinMustInit::init() {
    channel_ = platform::native::ExtensionContext::createExtensionContext(kExtensionId, "");
    if (!channel_) {
        log("没有渠道扩展");
        showPrompt("渠道SDK不可用", false);
        // A prompt without a choice leaves state_ alone, so it is set here. Nothing leads out of
        // Stopped, as there are no buttons and no retry_.
        state_ = State::Stopped;
        return;
    }
    sendInit();
}

// Serves the first attempt and the time-out's retry alike, with a new deadline each time. State
// and listener are set before the call, so an answer that arrives during it is already accepted.
void REgengxinMustInit::sendInit() {
    state_ = State::WaitingSdk;
    // With the clock at 1000 and a time-out of 5000 the deadline is 6000; onFrame() tests for
    // later than that, so the prompt comes from 6001 on.
    sdkDeadline_ = setup_.clock() + setup_.sdkTimeoutMs;
    channel_->addStatusListener(this, [this](const platform::native::StatusEvent& e) { onStatus(e.code); });
    try {
        channel_->call(kInitSdk, setup_.startupKey);
    } catch (const std::exception& e) {
        // Treated like no answer: the time-out's prompt offers another try.
        log(std::string("initSDK failed: ") + e.what());
    }
}

void REgengxinMustInit::log(const std::string& line) {
    log_.push_back(line);
    std::fprintf(stderr, "REgengxinMustInit: %s\n", line.c_str());
    if (channel_) {
        try {
            channel_->call(kNativeLog, line);
        } catch (const std::exception&) {
            // The native log is a convenience; the start-up goes on without it.
        }
    }
}

void REgengxinMustInit::onStatus(const std::string& code) {
    // An answer that comes after the time-out finds the state at Asking and is ignored; the
    // player's retry then starts a new wait.
    if (code != "initsucees" || state_ != State::WaitingSdk) return;
    channel_->removeStatusListener(this);
    start();
}

void REgengxinMustInit::onFrame() {
    // The game polls the channel itself once it runs; until then the preloader does.
    if (channel_ && !main_) channel_->poll();
    // Zero means that no fall-back is due. It is cleared before the call so that the fall-back
    // runs once and not on every later frame.
    if (fallBackAt_ && setup_.clock() >= fallBackAt_) {
        fallBackAt_ = 0;
        startAfterFailedDownload();
    }
    if (state_ == State::WaitingSdk && channel_ && setup_.clock() > sdkDeadline_) {
        log("渠道SDK初始化超时");
        // This prompt moves the state to Asking, which keeps the time-out from firing again on the
        // next frame.
        showPrompt("渠道SDK初始化超时", true);
        retry_ = [this] { sendInit(); };
    }
}

void REgengxinMustInit::start() {
    if (auto* s = stage()) {
        s->setAlign("TL");
        s->setScaleMode("noScale");
        const double w = s->fullScreenWidth() > 0 ? s->fullScreenWidth() : s->stageWidth();
        const double h = s->fullScreenHeight() > 0 ? s->fullScreenHeight() : s->stageHeight();
        // Screens wider than 800:480 scale by width, the others by height. At 1920 by 1080, 2.4
        // exceeds 2.25, so the scale is 1920 / 960 = 2; at 1024 by 768, 1.28 does not exceed 1.6,
        // so it is 768 / 640 = 1.2.
        scale_ = w / 800 > h / 480 ? w / 960 : h / 640;
    }
    // Nothing on the preloader takes clicks until a prompt with buttons or the game itself turns
    // this on again.
    setMouseChildren(false);
    if (auto* s = stage()) {
        // A ground of its own, so its white texts read on any stage colour until the game covers it.
        graphics().clear();
        graphics().beginFill(0x16324a);
        graphics().drawRect(0, 0, s->stageWidth(), s->stageHeight());
        graphics().endFill();
    }
    if (!logo_) {
        logo_ = logoPicture();
        // Scaled before centre(), which places the picture by its current width and height.
        logo_->setScaleX(scale_);
        logo_->setScaleY(scale_);
        addChild(logo_);
        centre(*logo_);
    }
    requestVersionFile();
}

// Also the retry step for both failures below, so it sets the state and all callbacks anew each
// time.
void REgengxinMustInit::requestVersionFile() {
    state_ = State::ReadingVersion;
    log("加载远程配置文件");
    xml_.onComplete = [this] { onVersionFile(); };
    xml_.onHttpError = [this](const preloader::LoadEvent& e) {
        const std::string msg = e.data["msg"].asString();
        log(msg);
        showPrompt(msg, true);
        retry_ = [this] { requestVersionFile(); };
    };
    xml_.onFailed = [this](const std::string& why) {
        log("远程配置文件加载失败: " + why);
        showPrompt("网络链接错误", true);
        retry_ = [this] { requestVersionFile(); };
    };
    // The base and the platform are joined with nothing between them, so any slash needed there
    // has to be part of one of them.
    xml_.load(setup_.downloadBase + kPlatform + "/configuration.xml", setup_.fileTimeoutMs);
}

void REgengxinMustInit::onVersionFile() {
    log("加载完成，进行更新判断");
    if (xml_.mandatory()) {
        // The cached version file is written with the package it names, once that is verified.
        download();
        return;
    }
    // Stands for no usable cached version: a missing file, one that does not parse and a failed
    // read all leave it at "0", which decide() then compares with the server's number.
    oldversionNumber = "0";
    try {
        if (auto cached = storage_.read(preloader::MainxmlLoad::kCachedFile)) {
            log("已有本地配置文件，开始读取了");
            // Parsed into an object of its own, because xml_ must keep the server's reply for
            // decide() and for writing the version file later.
            preloader::MainxmlLoad old(net_);
            if (old.parse(*cached)) oldversionNumber = old.versionNumber();
        }
    } catch (const platform::fs::FileError& e) {
        log(std::string("本地配置文件读取失败: ") + e.what());
    }
    decide();
}

// Reached when the update is not mandatory. With hot update off the cache is not looked at, even
// if its version matches.
void REgengxinMustInit::decide() {
    const std::string version = xml_.versionNumber();
    log("oldversionNumber:" + oldversionNumber + "--------" + "versionNumber:" + version);
    if (!xml_.hotupdate()) {
        startPackaged();
    } else if (oldversionNumber == version) {
        log("版本号一致，加载本地的");
        startFromCache();
    } else {
        log("版本号不一致，加载网络的");
        // The outdated package goes before the download, so if that fails the program's own copy
        // starts. A mandatory update skips this step and may still find a matching cached package.
        dropCache();
        download();
    }
}

// Used at start when the versions match, and again straight after a download has been written. A
// missing package leads to a download, even though the version file matched.
void REgengxinMustInit::startFromCache() {
    if (!storage_.exists(kCachedPackage)) {
        download();
        return;
    }
    if (!loader_) return fallBack("主程序包无法校验");
    log("读取缓存的主程序包");
    std::shared_ptr<platform::loader::CodePackage> package;
    // The package this start has just checked and written, if any: read back with exactly those
    // bytes it needs no second check.
    auto checked = std::move(checked_);
    try {
        // Checked again at every start: the storage may have changed since it was written.
        package =
            loader_->loadFile(storage_, kCachedPackage, {kPackageName, xml_.versionNumber()}, checked.get());
    } catch (const platform::loader::PackageError& e) {
        log(std::string("缓存的主程序包校验失败，已删除: ") + e.what());
        dropCache();
        // downloaded_ limits this to one attempt: a bad cache found at start is downloaded again,
        // but a bad read-back after a download falls back instead of looping.
        if (!downloaded_) return download();
        return fallBack("主程序包校验失败");
    }
    // Frees the second copy of the package before the game is created.
    checked.reset();
    launch(package, downloaded_ ? Source::Download : Source::Cache);
}

void REgengxinMustInit::download() {
    state_ = State::Downloading;
    // Set before anything can fail, so that startFromCache() sees that a download was tried and
    // does not start another.
    downloaded_ = true;
    showProgress();
    log("开始加载");
    try {
        staged_ = storage_.stream(kCachedPackage);
    } catch (const platform::fs::FileError& e) {
        log(std::string("主程序包写入失败: ") + e.what());
        return fallBack("主程序包写入失败");
    }
    download_ = std::make_unique<preloader::RESLoader>(
        preloader::LibData{setup_.downloadBase + kPlatform + "/" + kPackageFile}, net_, setup_.stallTimeoutMs,
        kMaxPackageBytes);
    // Streamed to the storage: a download of any length holds no more than a piece in memory.
    download_->sink = [this](const std::uint8_t* data, std::size_t size) {
        // Returns false once the staged file has been dropped or when it refuses the piece, so the
        // loader learns that the bytes were not stored.
        return staged_ && staged_->append(data, size);
    };
    download_->onPercent = [this](int percent) { setPercent(percent); };
    download_->onComplete = [this] { onPackageDownloaded(); };
    download_->onError = [this](const std::string& why) {
        log("主程序包下载失败: " + why);
        // The partial file is given up first; startAfterFailedDownload() then sees just what the
        // cache held under its proper name.
        staged_.reset();
        fallBack("主程序包下载失败");
    };
    download_->load();
}

void REgengxinMustInit::onPackageDownloaded() {
    if (label_) label_->setText("加载完成");
    log("加载完成，开始校验并写入主程序包");
    // A second loader is used because this method runs inside download_'s own onComplete, and
    // replacing download_ here would destroy the callback that is running. The size limit is that
    // of one signature.
    signature_ = std::make_unique<preloader::RESLoader>(
        preloader::LibData{download_->url() + std::string(platform::loader::PackageLoader::kSignatureSuffix)},
        net_, setup_.stallTimeoutMs, platform::loader::PackageVerifier::kSignatureSize);
    signature_->onComplete = [this] { onSignatureDownloaded(signature_->takeBytes()); };
    signature_->onError = [this](const std::string& why) {
        log("主程序包签名下载失败: " + why);
        staged_.reset();
        fallBack("主程序包校验失败");
    };
    signature_->load();
}

void REgengxinMustInit::onSignatureDownloaded(platform::data::Bytes signature) {
    // The streamed file goes with this step whatever comes of it: a refused one is removed.
    const auto staged = std::move(staged_);
    if (!loader_) return fallBack("主程序包无法校验");
    if (!staged) return fallBack("主程序包写入失败");
    try {
        // Checked before it takes the cache's name; a refused package is removed with its
        // temporary. The checked copy stays until the cached file has been read back (the package
        // is held twice for that moment), so that the read-back is compared with it instead of
        // checked again.
        checked_ = loader_->cache(storage_, kCachedPackage, {kPackageName, xml_.versionNumber()}, *staged,
                                  signature);
    } catch (const platform::loader::PackageWriteError& e) {
        // A sound package that the storage would not take (full, read-only) failed no check.
        log(std::string("主程序包写入失败: ") + e.what());
        return fallBack("主程序包写入失败");
    } catch (const platform::loader::PackageError& e) {
        log(std::string("主程序包校验失败，已丢弃: ") + e.what());
        return fallBack("主程序包校验失败");
    }
    try {
        // Written after the package has been accepted, so a version file naming this version is
        // not left beside a package that was refused.
        xml_.writeXmlBytes(storage_);
    } catch (const platform::fs::FileError& e) {
        // Without its version file the package would not be taken from the cache next time.
        log(std::string("本地配置文件写入失败: ") + e.what());
        checked_.reset();
        dropCache();
        return fallBack("主程序包写入失败");
    }
    log("写入完成");
    startFromCache();
}

// The last resort of every path: a missing or refused package here ends the start-up in Stopped,
// with a prompt that has no buttons.
void REgengxinMustInit::startPackaged() {
    if (!appDir_.exists(kPackagedPackage) || !loader_) {
        log("读取本地文件出错");
        showPrompt("读取本地文件出错", false);
        state_ = State::Stopped;
        return;
    }
    log("读取程序自带的主程序包");
    std::shared_ptr<platform::loader::CodePackage> package;
    // Checked against the version the program was shipped with, since the server's number may name
    // a different package.
    try {
        package = loader_->loadFile(appDir_, kPackagedPackage, {kPackageName, setup_.packagedVersion});
    } catch (const platform::loader::PackageError& e) {
        log(std::string("程序自带的主程序包校验失败: ") + e.what());
        showPrompt("读取本地文件出错", false);
        state_ = State::Stopped;
        return;
    }
    launch(package, Source::Packaged);
}

// Called by onFrame() once the fall-back delay has passed. An optional update goes straight to the
// program's own copy.
void REgengxinMustInit::startAfterFailedDownload() {
    // A mandatory download keeps the cache: when it holds this very version, verified, it starts.
    if (xml_.mandatory() && loader_ && storage_.exists(kCachedPackage)) {
        try {
            auto package = loader_->loadFile(storage_, kCachedPackage, {kPackageName, xml_.versionNumber()});
            log("读取缓存的主程序包");
            // Returns whatever launch() makes of it: a cached package that loads but cannot start
            // stops the start-up and does not go on to the packaged copy.
            return launch(package, Source::Cache);
        } catch (const platform::loader::PackageError& e) {
            log(std::string("缓存的主程序包不能代替: ") + e.what());
        }
    }
    startPackaged();
}

void REgengxinMustInit::fallBack(const std::string& text) {
    // The prompt is read for a moment before the packaged copy starts and takes its place.
    showPrompt(text, false);
    state_ = State::Loading;
    // With the clock at 2000 and a delay of 1500, the first frame at 3500 or later goes on.
    fallBackAt_ = setup_.clock() + setup_.fallBackDelayMs;
}

void REgengxinMustInit::launch(const std::shared_ptr<platform::loader::CodePackage>& package, Source source) {
    // One game at most is created; a later call leaves the running one untouched.
    if (main_) return;
    state_ = State::Loading;
    std::string why;
    try {
        auto game = package->create<preloader::IGameMain>("ZumbraClientMobile");
        // A refused configuration is thrown, so that it ends in the same handler as a failing
        // create().
        if (!game->configure(setup_.game, why)) throw platform::loader::PackageError(why);
        main_ = game->create();
        game_ = std::move(game);
    } catch (const std::exception& e) {
        log(std::string("主程序包无法启动: ") + e.what());
        main_.reset();
        showPrompt("读取本地文件出错", false);
        state_ = State::Stopped;
        return;
    }
    // Held as a member so that the package the game was made from stays referenced while the game
    // runs.
    package_ = package;
    source_ = source;
    log("添加到舞台运行游戏了");
    for (auto* node : {static_cast<platform::display::DisplayObject*>(progress_.get()),
                       static_cast<platform::display::DisplayObject*>(prompt_.get()),
                       static_cast<platform::display::DisplayObject*>(logo_.get())})
        if (node && node->parent() == this) removeChild(node);
    progress_.reset();
    prompt_.reset();
    logo_.reset();
    graphics().clear();
    // Set before the game is added, so that anything reacting to the addition already finds the
    // start-up finished.
    state_ = State::Running;
    addChild(main_);
    setMouseChildren(true);
}

void REgengxinMustInit::dropCache() {
    try {
        // The package goes first: without it startFromCache() downloads again, even if a version
        // file is left. A failing remove ends the sequence and is logged, not passed on.
        storage_.remove(kCachedPackage);
        storage_.remove(std::string(kCachedPackage) +
                        std::string(platform::loader::PackageLoader::kSignatureSuffix));
        storage_.remove(preloader::MainxmlLoad::kCachedFile);
    } catch (const platform::fs::FileError& e) {
        log(std::string("缓存删除失败: ") + e.what());
    }
}

void REgengxinMustInit::showProgress() {
    if (progress_) {
        setPercent(0);
        label_->setText(std::string(kProgressPrefix) + "100/100%");
        return;
    }
    progress_ = std::make_shared<Sprite>();
    progress_->setName("progressGroup");
    progress_->addChild(barPicture("progressBg_png", 0x3a2a1a, kBarBgWidth, kBarBgHeight));
    bar_ = barPicture("progress_png", 0x6fd64a, kBarBgWidth - 4, kBarBgHeight - 4);
    bar_->setX(2);
    bar_->setY(2);
    bar_->setWidth(0);
    progress_->addChild(bar_);
    label_ = label(18, 0xffffff, false);
    label_->setName("progressLabel");
    label_->setText(std::string(kProgressPrefix) + "100/100%");
    label_->setWidth(kBarBgWidth);
    label_->setHeight(26);
    label_->setY(-28);
    progress_->addChild(label_);
    progress_->setScaleX(scale_);
    progress_->setScaleY(scale_);
    addChild(progress_);
    // At height 480 and scale 1 the label's top lands on 480 * 0.88 = 422.4; the label sits at
    // -28, so the group itself is placed at 450.4.
    const double h = stage() ? stage()->stageHeight() : 480;
    centre(*progress_, h * 0.88 - label_->y() * scale_);  // the group's top is its label's
}

void REgengxinMustInit::setPercent(int percent) {
    // The label and the bar are made together in showProgress(), so this one test covers both.
    if (!label_) return;
    label_->setText(std::string(kProgressPrefix) + std::to_string(percent) + "/100%");
    // At 25 percent the bar is 400 * 25 / 100 = 100 wide.
    bar_->setWidth((kBarBgWidth - 4) * percent / 100);
}

std::string REgengxinMustInit::progressLabel() const {
    return label_ ? label_->text() : std::string();
}

double REgengxinMustInit::progressWidth() const {
    // launch() lets the group go but keeps bar_, so the group is tested too and the width reads 0
    // once the game runs.
    return bar_ && progress_ ? bar_->width() : 0;
}

std::string REgengxinMustInit::promptText() const {
    // After launch() the label can outlive its prompt; both are tested so that no old text is
    // reported.
    return prompt_ && promptLabel_ ? promptLabel_->text() : std::string();
}

void REgengxinMustInit::showPrompt(const std::string& text, bool choice) {
    // Set even when a prompt is already up, because retry() and quitGame() act in this state
    // alone.
    if (choice) state_ = State::Asking;
    if (prompt_) return;  // the first prompt keeps its text
    prompt_ = std::make_shared<Sprite>();
    prompt_->setName("dikuang");
    prompt_->graphics().lineStyle(3, 0x8a5a2b);
    prompt_->graphics().beginFill(0xfff3d6);
    prompt_->graphics().drawRoundRect(0, 0, kPromptWidth, kPromptHeight, 30);
    prompt_->graphics().endFill();
    promptLabel_ = label(22, 0xff0000, true);
    promptLabel_->setName("promptText");
    promptLabel_->setWordWrap(true);
    promptLabel_->setText(text);
    promptLabel_->setWidth(kPromptWidth - 40);
    promptLabel_->setHeight(70);
    promptLabel_->setX(20);
    promptLabel_->setY(choice ? 50 : 80);
    prompt_->addChild(promptLabel_);
    if (choice) {
        auto again = button("retryBtn", "重试");
        again->setX(70);
        again->setY(130);
        again->addEventListener(platform::events::MouseEvent::CLICK,
                                [this](platform::events::Event&) { retry(); });
        auto leave = button("quitBtn", "退出");
        // Puts the button at 240 to 350 of 420, leaving 70 on the right to match the 70 left of
        // the retry button.
        leave->setX(kPromptWidth - 180);
        leave->setY(130);
        leave->addEventListener(platform::events::MouseEvent::CLICK,
                                [this](platform::events::Event&) { quitGame(); });
        prompt_->addChild(again);
        prompt_->addChild(leave);
    }
    prompt_->setScaleX(scale_);
    prompt_->setScaleY(scale_);
    addChild(prompt_);
    centre(*prompt_);
    // The prompt's buttons must be reachable while the rest stays untouchable.
    if (choice) setMouseChildren(true);
}

// prompt_ has to be reset as well as removed, or showPrompt() would return early and the next
// message would not appear.
void REgengxinMustInit::hidePrompt() {
    if (prompt_ && prompt_->parent() == this) removeChild(prompt_.get());
    prompt_.reset();
    promptLabel_.reset();
}

void REgengxinMustInit::retry() {
    if (state_ != State::Asking || !retry_) return;
    // Moved to a local first, because the repeated step may store a new retry_ while it runs,
    // which would destroy the callable being executed. The member is then emptied explicitly,
    // since a moved-from function has no specified content.
    auto again = std::move(retry_);
    retry_ = nullptr;
    hidePrompt();
    // Undoes what the prompt with buttons had turned on, so the preloader is untouchable again
    // during the new attempt.
    setMouseChildren(false);
    log("重试");
    again();
}

void REgengxinMustInit::quitGame() {
    if (state_ != State::Asking) return;
    log("退出");
    // Set before the quit callback, so that a second click on the button does nothing.
    state_ = State::Stopped;
    if (setup_.quit) setup_.quit();
}

// A negative y asks for vertical centring, any other value is used as given. On a stage 800 wide,
// a node 360 wide gets x = 220; without a stage 800 by 480 is assumed.
void REgengxinMustInit::centre(platform::display::DisplayObject& node, double y) {
    const double w = stage() ? stage()->stageWidth() : 800;
    const double h = stage() ? stage()->stageHeight() : 480;
    node.setX((w - node.width()) / 2);
    node.setY(y >= 0 ? y : (h - node.height()) / 2);
}
