/*
 * Fills the stage with sample shapes, text, bitmaps and clips, then leaves them to run on events:
 * a click recolours the button, the frame event moves a circle, and the back key exits. Children
 * added later are drawn over earlier ones, so the sky goes in first. The handlers hold plain
 * pointers to the sprites and the application, which must outlive them. Nothing is cleared
 * beforehand, so a second call would add a second set.
 */
#include "DemoScene.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ResourcePackage.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Application.h"

using namespace platform::display;
using platform::events::Event;
using platform::events::MouseEvent;

namespace client {

namespace {

// Draws one frame of a ring with three bright lobes. Distances are scaled so that 1 is the edge:
// at size 64 the ring covers radii from 17.6 to 32 pixels. color must leave its top byte zero,
// because the alpha is ORed into it.
std::shared_ptr<BitmapData> ring(int size, std::uint32_t color, double phase) {
    auto b = BitmapData::create(size, size, true, 0);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
            double a = std::atan2(y - c, x - c) + phase;
            if (d < 1 && d > 0.55) {
                // The sine is mapped from -1..1 to an alpha of 0..255; the factor 3 repeats the
                // pattern three times around the circle.
                auto alpha = static_cast<std::uint32_t>(255 * (0.5 + 0.5 * std::sin(a * 3)));
                b->setPixel32(x, y, (alpha << 24) | color);
            }
        }
    return b;
}

// Autosize makes the field take its size from the text, which the button's caption relies on to be
// centred.
std::shared_ptr<TextField> label(const std::string& text, double size, std::uint32_t color) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("wqy", size, color, true));
    t->setAutoSize("left");
    t->setText(text);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

void DemoScene::build(platform::runtime::Application& app) {
    Stage& stage = app.stage();
    stage.setAlign("TL");
    stage.setScaleMode("noScale");
    stage.setFrameRate(30);
    stage.setBackgroundColor(0x1d3b53);

    auto sky = std::make_shared<Shape>();
    Matrix box;
    // The quarter turn makes the gradient run down the 480-pixel height instead of across.
    box.createGradientBox(800, 480, std::numbers::pi / 2);
    sky->graphics().beginGradientFill("linear", {0x3a7bd5, 0x00d2ff}, {1, 1}, {0, 255}, box);
    sky->graphics().drawRect(0, 0, 800, 480);
    stage.addChild(sky);

    // Islands: rounded, rotated and mirrored sprites.
    for (int i = 0; i < 5; ++i) {
        auto isle = std::make_shared<Sprite>();
        isle->graphics().beginFill(0x3fa34d);
        isle->graphics().drawRoundRect(-60, -25, 120, 50, 40);
        isle->graphics().beginFill(0xc2b280);
        isle->graphics().drawEllipse(-45, 10, 90, 22);
        // Centres fall at x = 110, 255, 400, 545 and 690, with y alternating between 330 and 390
        // and the tilt going from -12 to 12 degrees.
        isle->setX(110 + i * 145);
        isle->setY(330 + (i % 2) * 60);
        isle->setRotation((i - 2) * 6);
        if (i % 2) isle->setScaleX(-1);
        isle->setName("isle" + std::to_string(i));
        stage.addChild(isle);
    }

    auto title = label("神兽岛 · Divine-beast islands", 30, 0xffffff);
    title->setX(40);
    title->setY(30);
    title->setFilters({std::make_shared<GlowFilter>(0x10304a, 1, 4, 4, 4)});
    stage.addChild(title);

    auto body = std::make_shared<TextField>();
    body->setDefaultTextFormat(TextFormat("wqy", 16, 0x10304a));
    body->setWordWrap(true);
    body->setMultiline(true);
    body->setWidth(360);
    body->setHeight(110);
    body->setBackground(true);
    body->setBackgroundColor(0xf4f1e8);
    body->setBorder(true);
    body->setBorderColor(0x10304a);
    body->setHtmlText(
        "<font color=\"#c0392b\"><b>显示层演示</b></font><br/>精灵、位图、文字与动画都在这个舞台上。"
        "Tap the button to grey it out.");
    body->setX(40);
    body->setY(90);
    stage.addChild(body);

    // A bitmap made in code, shared by two bitmaps (one scaled with smoothing).
    auto tile = BitmapData::create(48, 48, true, 0);
    // Integer division makes 12-pixel squares, four by four: pixel (0,0) gives 0 and the red,
    // (12,0) gives 1 and the yellow.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            tile->setPixel32(x, y, ((x / 12 + y / 12) % 2) ? 0xffffd166u : 0xffef476fu);
    auto pic = std::make_shared<Bitmap>(tile);
    pic->setX(440);
    pic->setY(90);
    stage.addChild(pic);
    auto big = std::make_shared<Bitmap>(tile, "auto", true);
    big->setX(500);
    big->setY(90);
    big->setScaleX(1.6);
    big->setScaleY(1.6);
    big->setRotation(12);
    stage.addChild(big);

    // An animated clip: eight frames of a turning ring.
    auto clip = std::make_shared<MovieClip>();
    std::vector<MovieClip::Frame> frames;
    // Successive phases differ by pi/12, which ring multiplies by 3 to pi/4, so eight frames cover
    // one full cycle and the last leads evenly into the first.
    for (int f = 0; f < 8; ++f)
        frames.push_back({std::make_shared<Bitmap>(ring(64, 0xffe066, f * std::numbers::pi / 12))});
    clip->setFrames(std::move(frames), {{"spin", 1}});
    clip->setX(660);
    clip->setY(80);
    clip->setName("spinner");
    stage.addChild(clip);

    // A clip from the demo resource package; a missing or broken package shows the placeholder box.
    std::shared_ptr<DisplayObject> beast;
    if (auto pkg = ResourcePackage::load(DEMO_PACKAGE)) beast = pkg->createInstance("demo.BeastHop");
    if (!beast) beast = std::make_shared<Bitmap>(BitmapData::placeholder(48, 48));
    beast->setName("beast");
    beast->setX(376);
    beast->setY(300);
    beast->setScaleX(1.5);
    beast->setScaleY(1.5);
    stage.addChild(beast);

    // A button that greys itself out when pressed.
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xef476f);
    button->graphics().drawRoundRect(0, 0, 160, 44, 16);
    button->setButtonMode(true);
    // With mouse children off, a click on the caption counts as a click on the button.
    button->setMouseChildren(false);
    button->setName("button");
    auto caption = label("点我 Tap me", 18, 0xffffff);
    // 80 and 22 are half of the button's 160 by 44, so the caption is centred at whatever size the
    // font gives it.
    caption->setX(80 - caption->width() / 2);
    caption->setY(22 - caption->height() / 2);
    button->addChild(caption);
    button->setX(440);
    button->setY(200);
    // A shared pointer captured by the listener would make the button own itself, and it would
    // never be freed.
    auto* raw = button.get();
    button->addEventListener(MouseEvent::CLICK, [raw](Event&) {
        // The colour transform itself is the state: identity means normal, so clicks alternate
        // between halved and full colours.
        bool grey = raw->colorTransform().isIdentity();
        raw->setColorTransform(grey ? ColorTransform(0.5, 0.5, 0.5) : ColorTransform());
    });
    stage.addChild(button);

    // A bobbing sprite to show the frame loop.
    auto bob = std::make_shared<Sprite>();
    bob->graphics().beginFill(0xffffff, 0.85);
    bob->graphics().drawCircle(0, 0, 14);
    bob->setX(700);
    bob->setY(250);
    auto* b = bob.get();
    auto* appPtr = &app;
    bob->addEventListener(Event::ENTER_FRAME, [b, appPtr](Event&) {
        // The position follows the clock, not a frame count: y swings between 230 and 270 about
        // every 1.9 seconds whatever the frame rate.
        b->setY(250 + 20 * std::sin(double(appPtr->now()) / 300.0));
    });
    stage.addChild(bob);

    stage.addEventListener(platform::events::KeyboardEvent::KEY_DOWN, [appPtr](Event& e) {
        auto* k = e.as<platform::events::KeyboardEvent>();
        if (k && k->keyCode == platform::events::Keyboard::BACK) appPtr->exit();
    });
}

}  // namespace client
