// The preloader against a development server of its own: each decision on the version file, the
// signature check of downloaded and cached packages, failures and their prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "REgengxinMustInit.h"
#include "devserver/DevServer.h"
#include "platform/fs/FileIo.h"
#include "platform/loader/PackageSigner.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "platform/render/TestHarness.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::data::Bytes;
using platform::loader::PackageSigner;
using Source = REgengxinMustInit::Source;
using State = REgengxinMustInit::State;

namespace {

// The simulated SDK's config and the preloader's Setup both take this key, so the two sides agree
// on it.
constexpr const char* kKey = "devstartupkey000000000000";
// Relative, with a slash at the end and none in front: the helpers join it to the www folder, and
// the fault paths put a "/" before it. The last folder is not part of the downloadBase given in
// start(); the preloader has to add it to find what is served here.
constexpr const char* kChannel = "download/1.7.20/fenwick/";

// A file that cannot be read and an empty one look the same to the caller: both give empty Bytes.
Bytes readFile(const fs::path& p) {
    auto b = platform::fs::FileIo::read(p.string());
    return b ? *b : Bytes();
}

void writeFile(const fs::path& p, const Bytes& b) {
    // An ofstream creates no folders, so without this a first write into a fresh storage or www
    // would come to nothing. An existing file is replaced as a whole.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Every test gets its own server, channel SDK, key pair and folders. Tests that run several cases
// share one set of these, so their loops clear the folders, drop the old faults and take the
// preloader off the stage themselves before the next start().
class Preloader : public ::testing::Test {
  protected:
    void SetUp() override {
        devserver::DevServer::Options o;
        o.contentRoot = www;
        o.fixturesDir = temp.path() / "fixtures";
        // The same certificate is handed to the preloader as an extra CA in start(); without that
        // the client would have no ground to accept this server.
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        fs::create_directories(o.contentRoot);
        fs::create_directories(o.fixturesDir);
        server = std::make_unique<devserver::DevServer>(o);
        server->start();

        platform::native::SimulatedChannelSdk::Config config;
        config.startupKey = kKey;
        // The SDK reads the harness's clock, so its simulated delays pass with stepped frames and
        // advance(), not with real time.
        sdk = std::make_shared<platform::native::SimulatedChannelSdk>(
            config, [this] { return harness.clock().now(); });
        // The factory captures a shared pointer of its own. It hands out the very object the tests
        // hold as sdk, so a setDelay() made there acts on the SDK the preloader talks to.
        auto backend = sdk;
        // The registry is a process-wide instance, which is why TearDown uninstalls the extension
        // again.
        platform::native::ExtensionRegistry::instance().install(
            "com.quenda.mirbane",
            [backend](std::string_view) -> std::shared_ptr<platform::native::ExtensionBackend> {
                return backend;
            });

        package = readFile(FAKE_GAME_PACKAGE);
        // An empty result means the fake game could not be read. Every signature and served file
        // below is made from it, and a fatal failure here keeps the test body from running.
        ASSERT_FALSE(package.empty());
        writeFile(app / REgengxinMustInit::kPackagedPackage, package);
        // The signature names the same version as packagedVersion in start(); the packaged copy is
        // verified against that pair.
        writeFile(app / (std::string(REgengxinMustInit::kPackagedPackage) + ".sig"), sign("1.7.20"));
    }

    // The preloader goes first, since its callbacks reach into this fixture and it may still be
    // using the extension and the server. The check covers a test that has already dropped it or
    // never started one.
    void TearDown() override {
        if (pre) harness.stage().removeChild(pre.get());
        pre.reset();
        platform::native::ExtensionRegistry::instance().uninstall("com.quenda.mirbane");
        server.reset();
    }

    // The signature covers the package name and the version as well as the bytes, so the same
    // bytes signed for "1" do not pass as "2".
    Bytes sign(const std::string& version, const Bytes& bytes) const {
        return signer.sign({REgengxinMustInit::kPackageName, version}, bytes);
    }
    // Signs the untouched package, so it is of use only after SetUp has loaded it.
    Bytes sign(const std::string& version) const { return sign(version, package); }

    // The attributes go into the element as they are, so a case can leave one out to test its
    // default.
    void serveVersion(const std::string& attributes) {
        writeFile(www / kChannel / "configuration.xml",
                  text("<root><configuration " + attributes + "/></root>"));
    }
    void servePackage(const Bytes& bytes, const Bytes* signature) {
        writeFile(www / kChannel / REgengxinMustInit::kPackageFile, bytes);
        // Without a signature nothing is written, but a .sig served earlier stays where it is. A
        // case that needs it missing must clear www first or never have served one.
        if (signature)
            writeFile(www / kChannel / (std::string(REgengxinMustInit::kPackageFile) + ".sig"), *signature);
    }
    // A verified cache of an earlier start: the version file and the package signed for it.
    void cacheVersion(const std::string& version, bool withVersionFile = true) {
        // Leaving the version file out gives a storage that holds a signed package but nothing
        // that says which version it is.
        if (withVersionFile)
            writeFile(storage / "iso/configuration.xml",
                      text("<root><configuration versionNum=\"" + version + "\"/></root>"));
        writeFile(storage / REgengxinMustInit::kCachedPackage, package);
        writeFile(storage / (std::string(REgengxinMustInit::kCachedPackage) + ".sig"), sign(version));
    }
    // The cached package changed on disk since it was verified: one flipped bit.
    void changeCachedPackage() {
        Bytes changed = package;
        changed[changed.size() / 3] ^= 0x40;
        // The .sig beside it stays that of the untouched bytes. The length is unchanged too, so it
        // takes the signature check to notice the difference.
        writeFile(storage / REgengxinMustInit::kCachedPackage, changed);
    }
    // A missing file reads as "", which the decision test uses to tell that no version file was
    // written.
    std::string cachedVersionFile() const {
        const Bytes b = readFile(storage / "iso/configuration.xml");
        return std::string(b.begin(), b.end());
    }
    bool cached() const { return fs::exists(storage / REgengxinMustInit::kCachedPackage); }

    // Fills a Setup that suits most cases and lets adjust change it last, so a test can override
    // any default. An earlier preloader must be off the stage before this is called again, because
    // pre is simply overwritten.
    void start(const std::function<void(REgengxinMustInit::Setup&)>& adjust = {}) {
        REgengxinMustInit::Setup s;
        s.downloadBase = server->baseUrl() + "/download/1.7.20/";
        s.startupKey = kKey;
        s.storage = storage;
        s.appDir = app;
        // Holds the public half of the fixture's signer; a signature from another PackageSigner
        // fails against it.
        s.verifier.emplace(signer.publicKey());
        s.packagedVersion = "1.7.20";
        s.net.extraCaFile = DEVSERVER_CERT_DIR "/cert.pem";
        s.clock = [this] { return harness.clock().now(); };
        // The "stalled" fall-back case holds its response back and depends on this limit to end
        // the download before run() gives up.
        s.stallTimeoutMs = 5000;
        // With no delay the packaged copy follows a prompt at once. Tests that look at the prompt
        // itself set a longer one.
        s.fallBackDelayMs = 0;
        // Counted instead of carried out, so that quitting does not end the test program.
        s.quit = [this] { ++quits; };
        if (adjust) adjust(s);
        pre = std::make_shared<REgengxinMustInit>(std::move(s));
        harness.stage().addChild(pre);
        pre->init();
    }

    // Steps frames until the condition holds; the wall-clock bound only keeps a broken test from hanging.
    bool run(const std::function<bool()>& done, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is checked before the first frame, so one that already holds steps
        // nothing. A time-out returns false and leaves it to the caller to report.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.step(1);
            // The server answers in real time while the harness's clock moves by frames; the pause
            // gives the answers time to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Asking does not count as an end: a start that waits for the player's answer runs into the
    // time bound and gives false. Tests that care which end was reached check the state
    // afterwards.
    bool settled() {
        return run([this] { return pre->state() == State::Running || pre->state() == State::Stopped; });
    }
    // Looks for the text anywhere in a line, and only in the lines of the current preloader, so
    // those of an earlier case do not count.
    bool logged(const std::string& line) const {
        for (const auto& l : pre->logLines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    // Declared before the three paths, which are built from it, and thus also destroyed after the
    // server and the preloader that use the folder.
    TempFolder temp;
    fs::path www = temp.path() / "www";
    fs::path storage = temp.path() / "storage";
    fs::path app = temp.path() / "app";
    // Stands before sdk and pre because their clocks read it: members are destroyed in reverse
    // order, so it outlives both.
    platform::render::TestHarness harness;
    std::unique_ptr<devserver::DevServer> server;
    std::shared_ptr<platform::native::SimulatedChannelSdk> sdk;
    PackageSigner signer;
    Bytes package;
    std::shared_ptr<REgengxinMustInit> pre;
    int quits = 0;
};

// Each case sets up a cache and a remote version file, starts once and checks the source chosen,
// the log, the game on the stage and what the cache holds afterwards.
TEST_F(Preloader, DecidesWhereTheMainPackageComesFrom) {
    struct Case {
        const char* name;
        const char* attributes;  // of the remote version file
        const char* cached;      // version of the verified cache, or none
        bool cachedVersionFile;
        Source expected;
        const char* cachedAfter;  // versionNum in the cached version file afterwards, or none
    };
    // The cases fix the defaults as well. A missing hotupdate counts as on, and a missing
    // mandatory counts as true: "missing attributes" downloads version 2 although 2 is cached.
    // Without a cached version file the cached version counts as "0", so a remote "0" starts the
    // cached package. Versions are compared as text, so "1.0" and "1.00" differ.
    const Case cases[] = {
        // The packaged copy; the cached version file keeps naming the cached package.
        {"hot update off", R"(versionNum="2" hotupdate="false" mandatory="false")", "1", true,
         Source::Packaged, "1"},
        {"same version", R"(versionNum="2" hotupdate="true" mandatory="false")", "2", true, Source::Cache,
         "2"},
        {"new version", R"(versionNum="3" hotupdate="true" mandatory="false")", "2", true, Source::Download,
         "3"},
        {"versions are text", R"(versionNum="1.0" mandatory="false")", "1.00", true, Source::Download, "1.0"},
        {"mandatory", R"(versionNum="2" hotupdate="true" mandatory="true")", "2", true, Source::Download,
         "2"},
        {"missing attributes", R"(versionNum="2")", "2", true, Source::Download, "2"},
        {"first start", R"(versionNum="2" mandatory="false")", nullptr, false, Source::Download, "2"},
        {"first start, version 0, package cached", R"(versionNum="0" mandatory="false")", "0", false,
         Source::Cache, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        fs::remove_all(www);
        if (c.cached) cacheVersion(c.cached, c.cachedVersionFile);
        serveVersion(c.attributes);
        // The value starts after the 12 characters of versionNum=" and ends at the next quote. For
        // versionNum="1.0" that quote is at 15, and 15 - 12 gives the three characters 1.0. The
        // attributes of every case must therefore begin with versionNum.
        const std::string remote =
            std::string(c.attributes).substr(12, std::string(c.attributes).find('"', 12) - 12);
        // Signed for the version the remote file names, so that a download passes its check and
        // the case turns on the decision alone.
        const Bytes sig = sign(remote);
        servePackage(package, &sig);

        start();
        ASSERT_TRUE(settled());
        EXPECT_EQ(pre->state(), State::Running);
        EXPECT_EQ(pre->startedFrom(), c.expected);
        // Works both ways: the line must be there for a download and must be absent for the
        // packaged copy and the cache.
        EXPECT_EQ(logged("开始加载"), c.expected == Source::Download);
        EXPECT_TRUE(logged("添加到舞台运行游戏了"));
        EXPECT_EQ(pre->promptText(), "");
        ASSERT_NE(pre->game(), nullptr);
        EXPECT_NE(pre->getChildByName("fakeGame"), nullptr);
        // No version is expected for the start from a cache without a version file: starting from
        // the cache does not write one.
        if (c.cachedAfter) {
            EXPECT_NE(cachedVersionFile().find(std::string("versionNum=\"") + c.cachedAfter + "\""),
                      std::string::npos)
                << cachedVersionFile();
        } else {
            EXPECT_EQ(cachedVersionFile(), "");
        }
        if (c.expected == Source::Download) {
            EXPECT_EQ(readFile(storage / REgengxinMustInit::kCachedPackage), package);
        }
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

// At 800x480 the ratio equals 800:480 and is not wider, so the height decides: 480 / 640 = 0.75,
// where the width would give 0.83. 1920x480 is wider and gives 1920 / 960 = 2.0. 960x720 is
// narrower and gives 720 / 640 = 1.125.
TEST_F(Preloader, ScalesItsPicturesByTheWiderSideOfTheScreen) {
    struct Case {
        int width, height;
        double factor;
    };
    // Wider than 800:480 goes by the width over 960, else by the height over 640.
    const Case cases[] = {{800, 480, 0.75},
                          {1920, 480, 2.0},
                          {800, 960, 1.5},
                          {1280, 720, 1280.0 / 960},
                          {960, 720, 720.0 / 640}};
    // With hot update off each start uses the packaged copy, so no package has to be served and
    // one version file does for all the sizes.
    serveVersion(R"(versionNum="2" hotupdate="false")");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before start(), so that the new preloader finds the size of its own case.
        harness.stage().setFullScreenSize(c.width, c.height);
        start();
        ASSERT_TRUE(settled());
        EXPECT_DOUBLE_EQ(pre->scaleFactor(), c.factor);
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

TEST_F(Preloader, NeverCachesOrStartsADownloadThatFailsItsCheck) {
    // A signer of its own has a key of its own; the preloader's verifier knows only the fixture's.
    PackageSigner stranger;
    struct Case {
        const char* name;
        std::function<void(Bytes& package, Bytes& signature)> tamper;
        bool serveSignature;
    };
    // tamper changes the bytes, the signature or neither before they are served. In the last case
    // the signature is sound for these bytes but names version 1, while the version file says 2.
    const Case cases[] = {
        {"one flipped byte", [](Bytes& p, Bytes&) { p[p.size() / 2] ^= 0x01; }, true},
        {"another key",
         [&](Bytes& p, Bytes& s) {
             s = stranger.sign({REgengxinMustInit::kPackageName, "2"}, p);
         },
         true},
        {"no signature", [](Bytes&, Bytes&) {}, false},
        {"truncated", [](Bytes& p, Bytes&) { p.resize(p.size() - 100); }, true},
        {"signed for another version", [&](Bytes&, Bytes& s) { s = sign("1"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        // Also removes the .sig of the case before; otherwise "no signature" would find one.
        fs::remove_all(www);
        serveVersion(R"(versionNum="2" mandatory="false")");
        // Copies, so that package stays whole for the packaged copy, for sign() and for the cases
        // that follow.
        Bytes bytes = package;
        Bytes sig = sign("2");
        c.tamper(bytes, sig);
        servePackage(bytes, c.serveSignature ? &sig : nullptr);

        start();
        ASSERT_TRUE(settled());
        // Neither cached nor started: the packaged copy runs, after the prompt.
        EXPECT_FALSE(cached());
        EXPECT_FALSE(fs::exists(storage / "iso/configuration.xml"));
        EXPECT_EQ(pre->startedFrom(), Source::Packaged);
        // A case ends either at the failed check or at a signature that could not be fetched, so
        // one of the two lines is enough.
        EXPECT_TRUE(logged("主程序包校验失败") || logged("签名下载失败"));
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

// A sound download whose copy the storage will not take is a write failure, not a failed check.
TEST_F(Preloader, ASoundDownloadTheStorageRefusesLogsAWriteFailure) {
    // The storage has no version file, so version 2 is new and gets downloaded.
    serveVersion(R"(versionNum="2" mandatory="false")");
    const Bytes sig = sign("2");
    servePackage(package, &sig);
    // Something in the package file's way that no removal clears (works as root too).
    writeFile(storage / REgengxinMustInit::kCachedPackage / "in-the-way", text("x"));
    start();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(logged("主程序包写入失败"));
    // The signature was sound, so the log must not blame the check: the two causes have to stay
    // apart.
    EXPECT_FALSE(logged("主程序包校验失败"));
    EXPECT_EQ(pre->startedFrom(), Source::Packaged);
}

TEST_F(Preloader, ARefusedDownloadWithoutAPackagedCopyStopsWithTheFirstPrompt) {
    // Takes away the packaged copy and the signature SetUp wrote, so the fall-back after the
    // refused download has nothing to read.
    fs::remove_all(app);
    serveVersion(R"(versionNum="2" mandatory="false")");
    Bytes bytes = package;
    // Changed after nothing but the copy was made; the signature below belongs to the untouched
    // package.
    bytes[10] ^= 0xff;
    const Bytes sig = sign("2");
    servePackage(bytes, &sig);
    start();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pre->state(), State::Stopped);
    EXPECT_EQ(pre->game(), nullptr);
    EXPECT_EQ(pre->promptText(), "主程序包校验失败");  // a later prompt keeps the first text
    EXPECT_TRUE(logged("读取本地文件出错"));
}

TEST_F(Preloader, VerifiesTheCacheAgainAtEveryStart) {
    cacheVersion("2");
    // Cached and remote version are both "2", so an intact package would start from the cache.
    // Only the failed check makes this a download.
    changeCachedPackage();
    serveVersion(R"(versionNum="2" mandatory="false")");
    const Bytes sig = sign("2");
    servePackage(package, &sig);

    start();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(logged("缓存的主程序包校验失败"));
    // Each step's line also reaches the channel SDK's native log.
    const auto& native = sdk->nativeLog();
    EXPECT_TRUE(std::any_of(native.begin(), native.end(), [](const std::string& l) {
        return l.find("缓存的主程序包校验失败") != std::string::npos;
    }));
    EXPECT_EQ(pre->startedFrom(), Source::Download);
    // The sound download has taken the place of the changed file.
    EXPECT_EQ(readFile(storage / REgengxinMustInit::kCachedPackage), package);
}

TEST_F(Preloader, AFailedDownloadFallsBackToThePackagedCopy) {
    struct Case {
        const char* name;
        devserver::Fault fault;
    };
    devserver::Fault drop, missing, stall;
    drop.drop = true;
    missing.httpStatus = 404;
    // The response is held until server->release(), so the client sees a connection that is open
    // but silent.
    stall.hold = true;
    const Case cases[] = {{"connection dropped", drop}, {"not found", missing}, {"stalled", stall}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        cacheVersion("1");
        serveVersion(R"(versionNum="2" mandatory="false")");
        const Bytes sig = sign("2");
        servePackage(package, &sig);
        // The fault is set on the package's path alone; the version file still arrives and leads
        // to the download.
        server->clearFaults();
        server->setPathFault(std::string("/") + kChannel + REgengxinMustInit::kPackageFile, c.fault);

        // Leaves a second between the prompt and the packaged copy. With the fixture's delay of 0
        // the check for a prompt without a game could come too late.
        start([](REgengxinMustInit::Setup& s) { s.fallBackDelayMs = 1000; });
        ASSERT_TRUE(run([&] { return pre->promptText() != ""; }));
        EXPECT_EQ(pre->promptText(), "主程序包下载失败");
        EXPECT_EQ(pre->game(), nullptr);  // the prompt shows alone for a moment
        ASSERT_TRUE(settled());
        EXPECT_EQ(pre->startedFrom(), Source::Packaged);
        // The old version's cache was dropped for the new version; nothing took its place.
        EXPECT_FALSE(cached());
        EXPECT_FALSE(fs::exists(storage / "iso/configuration.xml"));
        // Lets go of the request that the stalled case left held on the server.
        server->release();
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

// A mandatory update is downloaded even when its version is cached. If that fails, the cached
// package may start only when it verifies for the version asked for; otherwise the packaged copy
// runs.
TEST_F(Preloader, AFailedMandatoryDownloadStartsTheVerifiedCacheOfThatVersion) {
    struct Case {
        const char* name;
        const char* cached;  // version the cached package is signed for, or none
        bool tampered;
        Source expected;
    };
    const Case cases[] = {
        {"same version cached", "2", false, Source::Cache},
        {"older version cached", "1", false, Source::Packaged},
        {"same version, changed on disk", "2", true, Source::Packaged},
        {"nothing cached", nullptr, false, Source::Packaged},
    };
    devserver::Fault drop;
    drop.drop = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        if (c.cached) cacheVersion(c.cached);
        // Must come after cacheVersion(), which writes the sound package and would undo the
        // change.
        if (c.tampered) changeCachedPackage();
        serveVersion(R"(versionNum="2" mandatory="true")");
        const Bytes sig = sign("2");
        servePackage(package, &sig);
        server->clearFaults();
        server->setPathFault(std::string("/") + kChannel + REgengxinMustInit::kPackageFile, drop);

        start();
        ASSERT_TRUE(settled());
        EXPECT_EQ(pre->state(), State::Running);
        // Logged in every case, also when the cache starts: the download was tried first.
        EXPECT_TRUE(logged("主程序包下载失败"));
        EXPECT_EQ(pre->startedFrom(), c.expected);
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

TEST_F(Preloader, DownloadsStopAtTheirLimitWhileTheyStream) {
    struct Case {
        const char* name;
        const char* file;
        // Also sets the time allowed: run() gets one more second for each 8 MiB (bytes >> 23), so
        // 100,000,000 bytes give 20 + 11 = 31 seconds.
        std::uint64_t bytes;
        bool chunked;  // no length announced: only the bytes themselves tell
        const char* prompt;
    };
    // With its length announced, a package one byte over the limit can be refused before its body
    // is read. Without a length it is sent 1 MiB longer, so that the limit is crossed while the
    // body streams.
    const Case cases[] = {
        {"a version file of 100 MB, sent slowly without a length", "configuration.xml", 100'000'000, true,
         "网络链接错误"},
        {"a version file of 100 MB with its length", "configuration.xml", 100'000'000, false, "网络链接错误"},
        {"a package past its size class", REgengxinMustInit::kPackageFile,
         REgengxinMustInit::kMaxPackageBytes + 1, false, "主程序包下载失败"},
        {"a package past its size class without a length", REgengxinMustInit::kPackageFile,
         REgengxinMustInit::kMaxPackageBytes + (1u << 20), true, "主程序包下载失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        serveVersion(R"(versionNum="2" mandatory="false")");
        const Bytes sig = sign("2");
        servePackage(package, &sig);
        devserver::Fault huge;
        huge.fillerBytes = c.bytes;
        huge.chunked = c.chunked;
        // Slows the body down, so that the client can hang up before the server has pushed much
        // more into the connection.
        huge.sliceDelayMs = 5;
        server->clearFaults();
        server->setPathFault(std::string("/") + kChannel + c.file, huge);
        // The server's counter runs on across the cases, so the bound is checked on the
        // difference. It leaves 4 MiB for data already under way when the client stops.
        const auto sentBefore = server->fillerBytesSent();

        // An hour, so that the packaged copy cannot start and hide the prompt during the checks.
        start([](REgengxinMustInit::Setup& s) { s.fallBackDelayMs = 3600000; });
        // A body streamed up to the limit takes its time, the more so under the sanitizers.
        ASSERT_TRUE(run([&] { return pre->promptText() != ""; }, 20 + static_cast<int>(c.bytes >> 23)));
        EXPECT_EQ(pre->promptText(), c.prompt);
        EXPECT_TRUE(logged("response too large"));
        // What reached the client is the limit at most (the package's pieces went to the storage
        // as they came), or a few slices of a body refused on its length.
        EXPECT_LT(server->fillerBytesSent() - sentBefore,
                  std::string(c.file) == REgengxinMustInit::kPackageFile && c.chunked
                      ? REgengxinMustInit::kMaxPackageBytes + (4u << 20)
                      : 4u << 20);
        EXPECT_EQ(pre->game(), nullptr);
        EXPECT_FALSE(cached());
        // Nothing of the refused package is left in the storage.
        std::size_t files = 0;
        // The iterator throws on a folder that does not exist. Names are matched by part, so a
        // partial file named after the package would be counted as well.
        if (fs::exists(storage))
            for (const auto& e : fs::recursive_directory_iterator(storage))
                if (e.is_regular_file() &&
                    e.path().filename().string().find(REgengxinMustInit::kPackageFile) != std::string::npos)
                    ++files;
        EXPECT_EQ(files, 0u);
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

TEST_F(Preloader, ShowsTheDownloadProgress) {
    struct Case {
        const char* name;
        bool announced;     // the server sends the package's length
        double finalWidth;  // of the bar once the download is complete
    };
    // (background width 404 - 4) at 100 %; a total never announced never moves the bar.
    const Case cases[] = {{"length announced", true, 400}, {"no length", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        serveVersion(R"(versionNum="2" mandatory="false")");
        servePackage(package, nullptr);  // no signature: the finished bar stays up with the prompt
        // requestCount() also runs on across the cases; two more requests mean that the package
        // has been asked for.
        const auto before = server->requestCount();
        devserver::Fault hold;
        hold.hold = true;
        // A chunked response carries no length, so the preloader has no total to measure progress
        // against.
        hold.chunked = !c.announced;
        server->clearFaults();
        server->setPathFault(std::string("/") + kChannel + REgengxinMustInit::kPackageFile, hold);

        start([](REgengxinMustInit::Setup& s) { s.fallBackDelayMs = 3600000; });
        // The version file, then the package.
        ASSERT_TRUE(run([&] { return server->requestCount() >= before + 2; }));
        // A few more frames, so that a bar that moved too early would show it.
        harness.step(5);
        // Nothing announced yet: the bar is empty under the label's first text.
        EXPECT_EQ(pre->state(), State::Downloading);
        EXPECT_EQ(pre->progressLabel(), "加载少量配置：100/100%");
        EXPECT_EQ(pre->progressWidth(), 0);

        // Released (again each frame, in case the request was not held yet at the first release).
        ASSERT_TRUE(run([&] {
            server->release();
            return pre->progressLabel() == "加载完成";
        }));
        ASSERT_TRUE(run([&] { return pre->promptText() != ""; }));
        EXPECT_EQ(pre->progressLabel(), "加载完成");
        EXPECT_DOUBLE_EQ(pre->progressWidth(), c.finalWidth);
        // The download itself succeeded; the missing signature is what brings up the prompt, and
        // the label and the bar keep their last state under it.
        EXPECT_EQ(pre->promptText(), "主程序包校验失败");
        EXPECT_FALSE(cached());
        harness.stage().removeChild(pre.get());
        pre.reset();
    }
}

TEST_F(Preloader, AsksToRetryOrQuitWhenTheVersionFileFails) {
    serveVersion(R"(versionNum="2" mandatory="false")");
    const Bytes sig = sign("2");
    servePackage(package, &sig);
    devserver::Fault status;
    status.httpStatus = 500;
    server->setPathFault(std::string("/") + kChannel + "configuration.xml", status);

    start();
    ASSERT_TRUE(run([&] { return pre->state() == State::Asking; }));
    // The HTTP status is appended to the text of the prompt.
    EXPECT_EQ(pre->promptText(), "网络链接错误:500");
    EXPECT_FALSE(cached());

    server->clearFaults();
    // Called directly in place of the button. The same preloader goes on from Asking, with no new
    // start().
    pre->retry();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pre->startedFrom(), Source::Download);

    // Quitting from the prompt ends the program.
    harness.stage().removeChild(pre.get());
    pre.reset();
    // A package is cached by now, but a version file that cannot be had still leads to the
    // question and not to the cache.
    server->setPathFault(std::string("/") + kChannel + "configuration.xml", status);
    start();
    ASSERT_TRUE(run([&] { return pre->state() == State::Asking; }));
    auto* quit = harness.find("quitBtn");
    ASSERT_NE(quit, nullptr);
    // The matrix gives the button's origin on the stage; the tap is moved a little inwards to land
    // on the button and not on its corner.
    const auto at = quit->concatenatedMatrix();
    harness.tap(at.tx + 20, at.ty + 10);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(pre->state(), State::Stopped);
}

TEST_F(Preloader, WaitsForTheChannelSdkWithATimeOut) {
    serveVersion(R"(versionNum="2" mandatory="false")");
    const Bytes sig = sign("2");
    servePackage(package, &sig);
    sdk->setDelay("initSDK", 60000);  // far beyond the preloader's patience
    start([](REgengxinMustInit::Setup& s) { s.sdkTimeoutMs = 1000; });
    harness.step(3);
    EXPECT_EQ(pre->state(), State::WaitingSdk);
    EXPECT_EQ(pre->numChildren(), 0);  // nothing is drawn while waiting
    // 1500 ms is past the preloader's 1000 but far short of the SDK's 60000, so the time-out and
    // not an answer ends the wait. The frame after it lets the preloader notice.
    harness.advance(1500);
    harness.step(1);
    EXPECT_EQ(pre->state(), State::Asking);
    EXPECT_EQ(pre->promptText(), "渠道SDK初始化超时");

    // Lifted before the retry, or the second wait would time out like the first.
    sdk->setDelay("initSDK", 0);
    pre->retry();
    ASSERT_TRUE(settled());
    EXPECT_EQ(pre->state(), State::Running);
}

}  // namespace
