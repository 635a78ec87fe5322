// A window shows, pixel for pixel, the frame the headless screen draws: the same stage drawn through
// a window (on a video driver that needs no display) and read back from the window's own renderer,
// frame after frame while a popup of text and pictures scales in.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TestHarness.h"

using namespace platform::display;
using platform::render::SdlBackend;
using platform::render::TestHarness;

namespace {

constexpr int kWidth = 800, kHeight = 480;

// The offscreen driver gives the window the GPU renderer (through EGL), as a desktop does. Mesa's
// EGL leaves allocations behind that the leak checker reports, so under the sanitizers the window
// takes the dummy driver and SDL's software renderer instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kVideoDriver = "dummy";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr const char* kVideoDriver = "dummy";
#else
constexpr const char* kVideoDriver = "offscreen";
#endif
#else
constexpr const char* kVideoDriver = "offscreen";
#endif

// A picture of fine detail: one-pixel stripes and a soft edge, where any resampling shows.
std::shared_ptr<BitmapData> stripes(int w, int h) {
    auto bmp = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = std::uint32_t(255 * (x + 1) / w);
            const std::uint32_t c = (x + y) % 2 ? 0x20c040u : 0xe04020u;
            bmp->setPixel32(x, y, a << 24 | c);
        }
    return bmp;
}

std::shared_ptr<TextField> label(const std::string& text, double size, std::uint32_t colour, double width) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("wqy", size, colour));
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setWidth(width);
    t->setAutoSize("left");
    t->setText(text);
    return t;
}

// A consent-like popup: a rounded panel, a title under a glow, a wrapped body of Chinese text with
// its punctuation, a link, a smoothed and a rotated picture.
std::shared_ptr<Sprite> popup() {
    auto box = std::make_shared<Sprite>();
    box->graphics().lineStyle(3, 0x8a5a2a);
    box->graphics().beginFill(0xfff4dc);
    box->graphics().drawRoundRect(0, 0, 516, 316, 24, 24);
    auto title = label("温馨提示", 24, 0x6a3a10, 200);
    title->setX(208);
    title->setY(14);
    title->setFilters({std::make_shared<GlowFilter>(0xffffff, 1, 4, 4, 2)});
    box->addChild(title);
    auto body = label(
        "欢迎来到神兽之岛！我们非常重视您的个人信息和隐私保护。在您使用本游戏前，请仔细阅读并同意以下协议。"
        "我们会按照协议收集、使用和保护您的个人信息。",
        16, 0x402010, 450);
    body->setX(33);
    body->setY(62);
    box->addChild(body);
    auto link = label("《用户协议》  《隐私保护指引》", 16, 0x2050a0, 400);
    link->setX(118);
    link->setY(180);
    box->addChild(link);
    auto smooth = std::make_shared<Bitmap>(stripes(37, 23), "auto", true);
    smooth->setX(40);
    smooth->setY(230);
    smooth->setScaleX(1.7);
    smooth->setScaleY(1.3);
    box->addChild(smooth);
    auto turned = std::make_shared<Bitmap>(stripes(40, 30));
    turned->setX(420);
    turned->setY(230);
    turned->setRotation(17);
    box->addChild(turned);
    return box;
}

class WindowFrame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* d = std::getenv("SDL_VIDEODRIVER");
        savedDriver = d ? std::optional<std::string>(d) : std::nullopt;
        setenv("SDL_VIDEODRIVER", kVideoDriver, 1);
    }
    static void TearDownTestSuite() {
        if (savedDriver)
            setenv("SDL_VIDEODRIVER", savedDriver->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    void SetUp() override {
        h.stage().setBackgroundColor(0x2a4a6a);
        window = SdlBackend::createWindow(kWidth, kHeight, "window frame test");
        ASSERT_TRUE(window) << "no window on the " << kVideoDriver << " video driver";
        window->setReadBack(true);
    }
    // The headless frame and what the window shows after presenting the same stage; the first
    // differing pixel, if any.
    void expectSameFrame(const std::string& what) {
        SCOPED_TRACE(what);
        auto drawn = h.screenshot();
        window->present(h.stage());
        auto shown = window->capture();
        ASSERT_TRUE(drawn && shown);
        ASSERT_EQ(shown->width(), drawn->width());
        ASSERT_EQ(shown->height(), drawn->height());
        int differing = 0, fx = -1, fy = -1;
        for (int y = 0; y < drawn->height(); ++y)
            for (int x = 0; x < drawn->width(); ++x)
                if ((drawn->getPixel32(x, y) & 0xffffff) != (shown->getPixel32(x, y) & 0xffffff) &&
                    differing++ == 0) {
                    fx = x;
                    fy = y;
                }
        EXPECT_EQ(differing, 0) << "first at " << fx << "," << fy << ": drawn " << std::hex
                                << drawn->getPixel32(fx, fy) << ", shown " << shown->getPixel32(fx, fy);
    }

    static inline std::optional<std::string> savedDriver;
    TestHarness h{kWidth, kHeight};
    std::unique_ptr<SdlBackend> window;
};

}  // namespace

TEST_F(WindowFrame, APopupScalingInShowsAsDrawnInEveryFrame) {
    auto ground = std::make_shared<Shape>();
    ground->graphics().beginFill(0x3a7a3a);
    ground->graphics().drawEllipse(-60, 200, 420, 160);
    h.stage().addChild(ground);
    auto box = popup();
    h.stage().addChild(box);
    // Scaled about the centre from half size, at positions between pixels, then left at rest.
    for (int frame = 0; frame <= 12; ++frame) {
        const double s = frame < 10 ? 0.5 + 0.5 * (1 - (1 - frame / 10.0) * (1 - frame / 10.0)) : 1.0;
        box->setScaleX(s);
        box->setScaleY(s);
        box->setX(400 - 258 * s + 0.37);
        box->setY(240 - 158 * s + 0.61);
        expectSameFrame("frame " + std::to_string(frame) + ", scale " + std::to_string(s));
    }
    // A part changes alone: the window takes the partly redrawn frame whole.
    box->setAlpha(0.8);
    expectSameFrame("faded");
    ground->setX(13.5);
    expectSameFrame("ground moved");
    // Nothing changed: the window still shows the last frame.
    expectSameFrame("unchanged");
}

TEST_F(WindowFrame, AResizedWindowShowsTheStageAtItsNewSize) {
    h.stage().addChild(popup());
    expectSameFrame("at first");
    SDL_SetWindowSize(window->window(), 640, 400);
    window->pollEvents(h.app());
    EXPECT_EQ(h.stage().stageWidth(), 640);
    EXPECT_EQ(h.stage().stageHeight(), 400);
    expectSameFrame("smaller window");
}
