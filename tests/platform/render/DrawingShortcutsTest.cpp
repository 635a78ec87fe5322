// What the software screen skips or keeps between frames must never change a pixel beyond the
// stated tolerance: pictures scaled once to their size on the screen, turned pictures drawn
// straight into the screen, and frames in which nothing changed left undrawn.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/TestHarness.h"
#include "support/PalettePng.h"

using namespace platform::display;
using platform::render::TestHarness;

namespace {

// A picture with colour, part-transparent edges and a hole, so that sampling shows.
std::shared_ptr<BitmapData> picture(int w, int h, std::uint32_t seed) {
    auto b = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = (x + y) % 7 == 0 ? 0 : (x == 0 || y == 0 ? 0x80 : 0xff);
            const std::uint32_t c = (x * 37 + y * 11 + seed) * 2654435761u;
            b->setPixel32(x, y, a << 24 | (c >> 8 & 0xffffff));
        }
    return b;
}

// Like picture() in 24 colours (three levels of alpha), so that it can be a palette picture.
std::shared_ptr<BitmapData> fewColours(int w, int h, std::uint32_t seed) {
    auto b = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = (x + y) % 7 == 0 ? 0 : (x == 0 || y == 0 ? 0x80 : 0xff);
            const std::uint32_t c = ((x * 3 + y * 5 + seed) % 8 + 1) * 2654435761u;
            b->setPixel32(x, y, a << 24 | (c >> 8 & 0xffffff));
        }
    return b;
}

// The same pixels written as a palette PNG and decoded as the game decodes one: a byte a pixel.
std::shared_ptr<BitmapData> paletted(const BitmapData& from) {
    const std::vector<std::uint8_t> file = testsupport::palettePng(from);
    EXPECT_FALSE(file.empty());
    auto out = BitmapData::decode(file.data(), file.size(), "palette picture");
    EXPECT_TRUE(out && out->indexed());
    for (int y = 0; out && y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            EXPECT_EQ(out->getPixel32(x, y), from.getPixel32(x, y));
    return out;
}

struct Difference {
    int pixels = 0, largest = 0;
};
Difference compare(const BitmapData& a, const BitmapData& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            if (p == q) continue;
            ++d.pixels;
            for (int s = 0; s < 32; s += 8)
                d.largest = std::max(d.largest, std::abs(int(p >> s & 0xff) - int(q >> s & 0xff)));
        }
    return d;
}

std::shared_ptr<BitmapData> backdrop();

struct Shortcuts : ::testing::Test {
    explicit Shortcuts(int width = 320) : h(width, 200) {}
    TestHarness h;
    RenderContext& ctx() { return h.backend().context(); }
    bool ownPixels = true;  // the shortcut frames' setting
    // The frame drawn the plain way: SDL scales and turns every picture as it draws.
    std::shared_ptr<BitmapData> plain() {
        ctx().setKeepScaledCopies(false);
        ctx().setDrawTurned(false);
        ctx().setCullSubtrees(false);
        ctx().setDrawVisiblePart(false);
        ctx().setDrawOwnPixels(false);
        ctx().setFillOwnPixels(false);
        h.backend().setDrawUnchanged(true);
        auto shot = h.screenshot();
        ctx().setKeepScaledCopies(true);
        ctx().setDrawTurned(true);
        ctx().setCullSubtrees(true);
        ctx().setDrawVisiblePart(true);
        ctx().setDrawOwnPixels(ownPixels);
        ctx().setFillOwnPixels(true);
        h.backend().setDrawUnchanged(false);
        return shot;
    }
    // The frame drawn now, changed or not, the shortcuts on.
    std::shared_ptr<BitmapData> drawn() {
        h.backend().redrawNext();
        return h.screenshot();
    }
    // The plain frame without `node`.
    std::shared_ptr<BitmapData> drawnWithout(const std::shared_ptr<Sprite>& node) {
        node->setVisible(false);
        auto shot = plain();
        node->setVisible(true);
        return shot;
    }
    std::shared_ptr<Bitmap> add(const std::shared_ptr<BitmapData>& data, double x, double y, double sx,
                                double sy, bool smoothing = false) {
        auto pic = std::make_shared<Bitmap>(data, "auto", smoothing);
        pic->setX(x);
        pic->setY(y);
        pic->setScaleX(sx);
        pic->setScaleY(sy);
        h.stage().addChild(pic);
        return pic;
    }
    // A picture placed, scaled and tinted inside a holder.
    static std::shared_ptr<Bitmap> placeIn(Sprite& holder, const std::shared_ptr<BitmapData>& data, double x,
                                           double y, double sx, double sy, const ColorTransform& ct,
                                           bool smoothing = false) {
        auto pic = std::make_shared<Bitmap>(data, "auto", smoothing);
        pic->setX(x);
        pic->setY(y);
        pic->setScaleX(sx);
        pic->setScaleY(sy);
        pic->setColorTransform(ct);
        holder.addChild(pic);
        return pic;
    }
    // Over a backdrop, a container of many: `count` of a 12 x 12 picture, the i-th at place(i)
    // scaled sx x sy, and over them `dots` of `dot`, the i-th at dotAt(i); the dots given back.
    template <typename Place, typename DotAt>
    std::vector<std::shared_ptr<Bitmap>> crowdWithDots(int count, double sx, double sy, Place place,
                                                       const std::shared_ptr<BitmapData>& dot, int dots,
                                                       DotAt dotAt) {
        add(backdrop(), 0, 0, 2, 1.7);
        auto crowd = std::make_shared<Sprite>();
        h.stage().addChild(crowd);
        const auto data = picture(12, 12, 5);
        for (int i = 0; i < count; ++i) {
            const Point at = place(i);
            placeIn(*crowd, data, at.x, at.y, sx, sy, ColorTransform());
        }
        std::vector<std::shared_ptr<Bitmap>> out;
        for (int i = 0; i < dots; ++i) {
            const Point at = dotAt(i);
            out.push_back(placeIn(*crowd, dot, at.x, at.y, 1, 1, ColorTransform()));
        }
        return out;
    }
    // Dots [from, to) stepped a pixel sideways, right in even frames and back in odd ones.
    static void stepSideways(const std::vector<std::shared_ptr<Bitmap>>& dots, std::size_t from,
                             std::size_t to, int frame) {
        for (std::size_t i = from; i < to; ++i)
            dots[i]->setX(dots[i]->x() + (frame % 2 ? -1 : 1));
    }
    // A holder at (160, 100) on the stage with the picture centred on it, for turning.
    struct Centred {
        std::shared_ptr<Sprite> holder;
        std::shared_ptr<Bitmap> pic;
    };
    Centred centredHolder(const std::shared_ptr<BitmapData>& data, double half) {
        Centred c{std::make_shared<Sprite>(), std::make_shared<Bitmap>(data)};
        c.holder->setX(160);
        c.holder->setY(100);
        h.stage().addChild(c.holder);
        c.pic->setX(-half);
        c.pic->setY(-half);
        c.holder->addChild(c.pic);
        return c;
    }
};

// A screen wide enough for its rows of 8-pixel cells to take three words of bits.
struct WideShortcuts : Shortcuts {
    WideShortcuts() : Shortcuts(1100) {}
};

}  // namespace

TEST_F(Shortcuts, ScaledCopiesGiveTheVeryPixelsOfScalingAsItDraws) {
    h.stage().setBackgroundColor(0x203040);
    // Each picture also held as palette bytes: the copies made from those, against the plain frame
    // of the same pixels at 32 bits.
    for (const bool palette : {false, true}) {
        SCOPED_TRACE(palette ? "palette" : "32-bit");
        const auto a = palette ? fewColours(40, 30, 1) : picture(40, 30, 1),
                   b = palette ? fewColours(17, 23, 2) : picture(17, 23, 2);
        const auto pa = palette ? paletted(*a) : a, pb = palette ? paletted(*b) : b;
        // Down and up, fractional places and sizes, both samplings, across each edge of the screen,
        // faded and tinted, and inside a clip that cuts one picture (that one is scaled as drawn).
        std::vector<std::shared_ptr<Bitmap>> pics{
            add(a, 3.3, 4.7, 0.37, 0.52), add(a, 60.5, 10.25, 1.73, 1.31, true),
            add(b, 150.9, 20.1, 2.5, 0.9), add(b, -7.6, 120.4, 3.1, 2.2, true),
            add(a, 290.2, -9.8, 1.45, 1.45)};
        pics.push_back(add(b, 200, 170.5, 0.8, 2.6, true));
        pics.back()->setAlpha(0.6);
        auto tinted = add(a, 100, 110, 0.66, 0.9);
        tinted->setColorTransform(ColorTransform(0.5, 1, 0.8, 1));
        pics.push_back(tinted);
        auto clip = std::make_shared<Sprite>();
        clip->setScrollRect(Rectangle(0, 0, 50, 40));
        clip->setX(230);
        clip->setY(60);
        auto cut = std::make_shared<Bitmap>(a);
        cut->setScaleX(1.9);
        cut->setScaleY(1.7);
        cut->setX(-12.5);
        clip->addChild(cut);
        pics.push_back(cut);
        h.stage().addChild(clip);

        const auto before = plain();
        for (auto& p : pics)
            p->setBitmapData(p->bitmapData() == a ? pa : pb);
        drawn();
        const auto after = drawn();  // the second frame that asks draws from the copies
        EXPECT_GE(ctx().stats().scaledCopies, 7);
        EXPECT_GT(ctx().scaledBytes(), 0u);
        const Difference d = compare(*before, *after);
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        EXPECT_EQ(pa->indexed() && pb->indexed(), palette);  // never made 32-bit for good
        h.stage().removeChildren(0, h.stage().numChildren() - 1);
        h.step(30);
    }
}

// A picture far larger than the screen, across its edges, is sampled where it shows only: the
// pixels of SDL scaling it whole (tolerance: none differ), whatever its place, scale, tint or clip.
TEST_F(Shortcuts, APictureLargerThanTheScreenDrawnFromItsVisiblePartIsSdlsPicture) {
    h.stage().setBackgroundColor(0x102030);
    const auto ground = picture(128, 64, 5), few = fewColours(128, 64, 5), held = paletted(*few);
    struct Case {
        const char* name;
        double x, y, sx, sy;
        std::optional<Rectangle> clip;
        ColorTransform ct;
        bool drawnInPart;
    };
    const Case cases[] = {
        {"up, across every edge", -100.3, -60.7, 4.1, 5.3, std::nullopt, ColorTransform(), true},
        {"one side out", 12.5, -300.2, 3.3, 9.7, std::nullopt, ColorTransform(), true},
        {"faded and tinted", -41, -17, 7.77, 6.1, std::nullopt, ColorTransform(0.5, 0.9, 1, 0.6), true},
        {"under a clip", -200.6, -90.1, 6.2, 6.2, Rectangle(30, 20, 150, 90), ColorTransform(), true},
        {"odd steps", -3.9, -2.1, 2.63, 3.71, std::nullopt, ColorTransform(), true},
        {"inside the screen (SDL's own way)", 10, 10, 1.5, 1.5, std::nullopt, ColorTransform(), false},
    };
    // Also a picture held as palette bytes, against the plain frame of its 32-bit twin.
    for (const bool palette : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (palette ? ", palette" : ""));
            auto holder = std::make_shared<Sprite>();
            if (c.clip) holder->setScrollRect(*c.clip);
            if (c.clip) holder->setX(c.clip->x), holder->setY(c.clip->y);
            auto pic = placeIn(*holder, palette ? few : ground, c.x, c.y, c.sx, c.sy, c.ct);
            add(picture(20, 20, 6), 50, 50, 1, 1);  // something over it
            h.stage().addChildAt(holder, 0);
            const auto before = plain();
            if (palette) pic->setBitmapData(held);
            const auto after = drawn();
            EXPECT_EQ(ctx().stats().visibleParts, c.drawnInPart ? 1 : 0);
            EXPECT_EQ(held->indexed(), true);
            const Difference d = compare(*before, *after);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            h.stage().removeChildren(0, h.stage().numChildren() - 1);
        }
    }
}

// Subtrees off the screen are passed over without their children being visited; whatever changes
// inside one (a child moved in, grown, shown, given new pixels, text or graphics, a new parent)
// shows in the next frame as in a frame that visits every node, and one taken off or hidden
// leaves nothing behind.
TEST_F(Shortcuts, ASubtreePassedOverByItsBoundsShowsEveryChangeInsideIt) {
    h.stage().setBackgroundColor(0x304050);
    struct World {
        std::shared_ptr<Sprite> far, inner, other;
        std::shared_ptr<Bitmap> pic, hidden;
        std::shared_ptr<Shape> shape;
        std::shared_ptr<TextField> text;
        // A frame as the game draws it, between steps of a change.
        std::function<void()> frame;
    };
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        // 0: something comes into view; 1: the far subtree is still passed over whole in the
        // frame drawn; 2: nothing on the screen changes, nothing is drawn; 3: something leaves the
        // screen (the subtree may still be visited: its bounds only grew).
        int after;
    };
    // The picture's entry linked to a holder's off the tree, then the holder freed (its children
    // let go with it, or taken off together first): the link must not outlive it.
    const auto outliveHolder = [](World& w, bool takenOffTogether) {
        auto holder = std::make_shared<Sprite>();
        holder->addChild(w.pic);
        holder->addChild(std::make_shared<Sprite>());
        (void)platform::display::drawn::boundsOf(*holder);
        w.pic->setY(4);
        (void)platform::display::drawn::boundsOf(*holder);
        if (takenOffTogether) holder->removeChildren(0, holder->numChildren() - 1);
        holder.reset();
        w.frame();
        w.pic->setY(6);
        (void)platform::display::drawn::boundsOf(*w.pic);
        w.other->addChild(w.pic);
        w.frame();
        w.pic->setX(40);
    };
    const Case cases[] = {
        {"a grandchild moved into view", [](World& w) { w.pic->setX(-300); }, 0},
        {"a grandchild scaled into view", [](World& w) { w.pic->setScaleX(-30); }, 0},
        {"the subtree moved in", [](World& w) { w.far->setX(-100); }, 0},
        {"its hidden child shown, reaching into view", [](World& w) { w.hidden->setVisible(true); }, 0},
        {"graphics grown into view",
         [](World& w) {
             w.shape->graphics().beginFill(0xff8800);
             w.shape->graphics().drawRect(-300, 0, 400, 30);
             w.shape->graphics().endFill();
         },
         0},
        {"a new, wider picture", [](World& w) { w.pic->setBitmapData(picture(420, 20, 9)); }, 0},
        // Pictures whose revision moves are listed for the check before the frame.
        {"a new picture, then after a frame a wider one",
         [](World& w) {
             w.pic->setBitmapData(picture(30, 20, 9));
             w.frame();
             w.pic->setBitmapData(picture(420, 20, 9));
         },
         0},
        {"a new, wider picture, then freed before the frame",
         [](World& w) {
             w.pic->setBitmapData(picture(420, 20, 9));
             w.inner->removeChild(w.pic.get());
             w.pic.reset();
         },
         2},
        {"text grown into view", [](World& w) { w.text->setText(std::string(60, 'W')); }, 0},
        {"a child of another subtree moved under it, into view",
         [](World& w) {
             auto moved = std::make_shared<Bitmap>(picture(30, 30, 8));
             w.other->addChild(moved);
             w.inner->addChild(moved);
             moved->setX(-395);
         },
         0},
        {"its scroll rectangle dropped", [](World& w) { w.inner->setScrollRect(std::nullopt); }, 0},
        {"its children reordered, then one moved into view",
         [](World& w) {
             w.inner->setChildIndex(w.pic.get(), w.inner->numChildren() - 1);
             w.inner->swapChildrenAt(0, 3);
             w.pic->setX(-300);
         },
         0},
        {"a child hidden, then another moved into view",
         [](World& w) {
             w.inner->getChildAt(10)->setVisible(false);
             w.inner->getChildAt(20)->setX(-200);
         },
         0},
        // A known node's move sets its box in its parents at once; their bounds only grow.
        {"a grandchild bobbing past its box over frames, then into view",
         [](World& w) {
             for (double y : {-30.0, 150.0, 0.0, 60.0}) {
                 w.pic->setY(y);
                 w.frame();
             }
             w.pic->setX(-300);
         },
         0},
        {"a grandchild turned and stretched into view",
         [](World& w) {
             w.pic->setScaleY(12);
             w.frame();
             w.pic->setRotation(90);
         },
         0},
        {"the subtree moved away and back into view",
         [](World& w) {
             w.far->setY(900);
             w.frame();
             w.far->setY(30);
             w.far->setX(-100);
         },
         0},
        {"a child moved while hidden, then shown",
         [](World& w) {
             w.hidden->setX(-300);
             w.frame();
             w.hidden->setY(120);
             w.hidden->setVisible(true);
         },
         0},
        {"a grandchild moved into view and out again",
         [](World& w) {
             w.pic->setX(-300);
             w.frame();
             w.pic->setX(-66);
         },
         3},
        // The bounds grown by the moves are measured again: the subtree is passed over again.
        {"a grandchild moved into view, then taken off",
         [](World& w) {
             w.pic->setX(-300);
             w.frame();
             w.inner->removeChild(w.pic.get());
         },
         1},
        {"a grandchild moved into view, then hidden",
         [](World& w) {
             w.pic->setX(-300);
             w.frame();
             w.pic->setVisible(false);
         },
         1},
        {"moved further off", [](World& w) { w.pic->setX(200); }, 2},
        {"the shown picture beside it hidden", [](World& w) { w.other->getChildAt(0)->setVisible(false); },
         1},
        {"the shown picture beside it taken off", [](World& w) { w.other->removeChildAt(0); }, 1},
        // Moves listed for the next frame's bounds, their node gone or moved elsewhere before it.
        {"a grandchild moved into view, then freed before the frame",
         [](World& w) {
             w.pic->setX(-300);
             w.inner->removeChild(w.pic.get());
             w.pic.reset();
             w.inner->getChildAt(20)->setX(-200);
         },
         0},
        {"a grandchild moved, then put in the subtree beside it, into view",
         [](World& w) {
             w.pic->setX(10);
             w.other->addChild(w.pic);
         },
         3},
        {"a grandchild moved into view with its bounds read between the moves",
         [](World& w) {
             w.pic->setX(-200);
             (void)platform::display::drawn::boundsOf(*w.far);
             w.pic->setX(-300);
         },
         0},
        // A moved node's entry links its parent's once a climb met it: the link follows the tree.
        {"a grandchild moved in the shown subtree, then put back under the far one and moved in",
         [](World& w) {
             w.other->addChild(w.pic);
             w.frame();
             w.pic->setY(4);
             w.frame();
             w.far->addChild(w.pic);
             w.frame();
             (void)platform::display::drawn::boundsOf(*w.other);
             (void)platform::display::drawn::boundsOf(*w.far);
             w.pic->setX(-300);
         },
         0},
        {"a grandchild outliving its parent off the tree moved, then shown",
         [&outliveHolder](World& w) { outliveHolder(w, false); }, 3},
        {"a grandchild taken off with the others together, outliving its parent, moved, then shown",
         [&outliveHolder](World& w) { outliveHolder(w, true); }, 3},
    };
    struct Way {
        bool deferred, links, revised;
    };
    for (const Way way : {Way{true, true, true}, Way{false, true, true}, Way{true, false, true},
                          Way{true, true, false}, Way{false, false, false}})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (way.deferred ? ", moves settled before the frame" : ", moves settled at once") +
                         (way.links ? ", parents' entries linked" : ", climbs through the nodes") +
                         (way.revised ? ", changed pictures listed" : ", every picture checked"));
            platform::display::drawn::setMovesDeferred(way.deferred);
            platform::display::drawn::setRevisedListed(way.revised);
            platform::display::drawn::setParentLinks(way.links);
            World w;
            w.frame = [this] { h.screenshot(); };
            // A subtree right of the screen (320 wide): a point x of `inner` is at x + 420 on it.
            w.far = std::make_shared<Sprite>();
            w.far->setX(420);
            w.far->setY(30);
            w.inner = std::make_shared<Sprite>();
            w.inner->setScrollRect(Rectangle(-400, 0, 720, 160));
            w.inner->setX(-400);
            w.far->addChild(w.inner);
            w.pic = std::make_shared<Bitmap>(picture(24, 24, 7));
            w.pic->setX(-66);  // mirrored: from -90 to -66
            w.pic->setScaleX(-1);
            w.inner->addChild(w.pic);
            w.hidden = std::make_shared<Bitmap>(picture(420, 16, 10));
            w.hidden->setX(-410);
            w.hidden->setY(40);
            w.hidden->setVisible(false);
            w.inner->addChild(w.hidden);
            w.shape = std::make_shared<Shape>();
            w.shape->setY(70);
            w.inner->addChild(w.shape);
            w.text = std::make_shared<TextField>();
            w.text->setAutoSize("right");
            w.text->setX(-95);
            w.text->setY(110);
            w.text->setText("W");
            w.inner->addChild(w.text);
            // Inside the scroll rectangle's reach but off the screen; on it without the rectangle.
            auto extra = std::make_shared<Bitmap>(picture(30, 20, 12));
            extra->setX(100);
            extra->setY(130);
            w.inner->addChild(extra);
            // Many more children: the container keeps each one's box.
            for (int i = 0; i < 40; ++i) {
                auto filler = std::make_shared<Bitmap>(picture(8, 8, 20 + i));
                filler->setX(150 + (i % 8) * 10);
                filler->setY((i / 8) * 10);
                w.inner->addChild(filler);
            }
            h.stage().addChild(w.far);
            // A subtree that shows, beside it.
            w.other = std::make_shared<Sprite>();
            w.other->addChild(std::make_shared<Bitmap>(picture(40, 30, 11)));
            w.other->setX(60);
            w.other->setY(120);
            h.stage().addChild(w.other);
            drawn();
            EXPECT_GE(ctx().stats().culledSubtrees, 1);
            c.change(w);
            const auto shown = h.backend().presentedFrames();
            const auto after = h.screenshot();
            EXPECT_EQ(h.backend().presentedFrames() - shown, c.after == 2 ? 0u : 1u);
            if (c.after == 1) {
                EXPECT_GE(ctx().stats().culledSubtrees, 1);
            }
            const Difference d = compare(*plain(), *after);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            if (c.after == 0) {
                EXPECT_GT(compare(*plain(), *drawnWithout(w.far)).pixels, 0) << "nothing came in";
            }
            h.stage().removeChildren(0, h.stage().numChildren() - 1);
        }
    platform::display::drawn::setMovesDeferred(true);
    platform::display::drawn::setParentLinks(true);
    platform::display::drawn::setRevisedListed(true);
}

// A frame drawn in part, or not at all, keeps the copies of every picture it shows, those of one
// picture at one size shown many times as well as the others.
TEST_F(Shortcuts, CopiesOfPicturesShownButNotDrawnAreKept) {
    const auto a = picture(20, 20, 1), b = picture(16, 12, 2);
    for (int i = 0; i < 6; ++i)
        add(a, 10 + i * 45, 10, 2, 2);
    add(a, 10, 60, 3, 3);
    add(b, 60, 60, 2.5, 2.5);
    add(b, 120, 60, 2.5, 2.5);
    auto mover = add(picture(6, 6, 3), 10, 170, 1, 1);
    auto resized = add(picture(10, 10, 4), 200, 120, 2, 2);
    for (const auto& [once, inPlace] : {std::pair{true, true}, {false, true}, {true, false}}) {
        SCOPED_TRACE(once ? "each size looked up once" : "every picture looked up");
        SCOPED_TRACE(inPlace ? "matched in place" : "matched by signature");
        ctx().setShownSizesOnce(once);
        ctx().setMatchInPlace(inPlace);
        resized->setScaleX(2);
        drawn();
        drawn();
        ASSERT_EQ(ctx().scaledEntries(), 4u);
        // Still frames, then frames drawn only where the small one moves: past the copies' idle
        // frames, none of them drawn again.
        h.step(40);
        EXPECT_EQ(ctx().scaledEntries(), 4u);
        for (int f = 0; f < 40; ++f) {
            mover->setX(mover->x() == 10 ? 30 : 10);
            h.step(1);
        }
        EXPECT_GT(ctx().stats().changedAreas, 0);
        EXPECT_EQ(ctx().scaledEntries(), 4u);
        // One picture at a new size: its old copy goes once idle, the new one is kept with the rest
        // through frames in which only the small one moves.
        resized->setScaleX(2.5);
        h.step(1);
        for (int f = 0; f < 40; ++f) {
            mover->setX(mover->x() == 10 ? 30 : 10);
            h.step(1);
        }
        EXPECT_GT(ctx().stats().changedAreas, 0);
        EXPECT_EQ(ctx().scaledEntries(), 4u);
        const auto held = h.screenshot();
        const Difference d = compare(*plain(), *held);
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
    ctx().setShownSizesOnce(true);
    ctx().setMatchInPlace(true);
}

// More places move each frame than are matched place by place, so the list is matched by its
// signatures: the copies of the pictures shown are kept as when few move, and a place that turns
// to another picture already copied at its size lets its former picture's copy go once idle
// (the former picture still alive).
TEST_F(Shortcuts, CopiesOfPicturesShownAreKeptAndGoAsTheirPlacesSayWhenManyMove) {
    const auto a = picture(20, 20, 1), b = picture(20, 20, 2);
    for (int i = 0; i < 4; ++i)
        add(a, 10 + i * 60, 10, 2, 2);
    auto turned = add(b, 250, 60, 2, 2);
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 60; ++i)
        dots.push_back(add(picture(3, 3, 6), 4 + (i % 20) * 16, 110 + (i / 20) * 13, 1, 1));
    const auto moveFor = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            stepSideways(dots, 0, dots.size(), f);
            h.step(1);
        }
    };
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "pictures and sizes compared after a match by signature" : "looked up");
        ctx().setKeysKeptAfterMoves(kept);
        turned->setBitmapData(b);
        drawn();
        drawn();
        ASSERT_EQ(ctx().scaledEntries(), 2u);
        moveFor(40);
        EXPECT_GT(ctx().stats().changedAreas, 0);
        EXPECT_EQ(ctx().scaledEntries(), 2u);
        turned->setBitmapData(a);
        moveFor(40);
        EXPECT_EQ(ctx().scaledEntries(), 1u);
        const auto held = h.backend().capture();
        const Difference d = compare(*plain(), *held);
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
    ctx().setKeysKeptAfterMoves(true);
}

// Through textures: the textures of pictures shown but not drawn, and of a tinted one's copy,
// stay while only a small one moves, past the frames an unused one is kept; a picture taken away
// loses its texture, one put back is drawn from its pixels again.
TEST_F(Shortcuts, TexturesOfPicturesShownButNotDrawnAreKept) {
    constexpr std::size_t kPicture = 24 * 24 * 4, kMover = 6 * 6 * 4;
    ownPixels = false;
    ctx().setDrawOwnPixels(false);
    const auto a = picture(24, 24, 1), b = picture(24, 24, 2);
    for (int i = 0; i < 5; ++i)
        add(a, 10 + i * 40, 10, 1, 1);
    auto tinted = add(b, 60, 60, 1, 1);
    tinted->setColorTransform(ColorTransform(0.5, 1, 1, 1, 40, 0, 0, 0));
    auto gone = add(picture(24, 24, 3), 120, 60, 1, 1);
    auto mover = add(picture(6, 6, 4), 10, 170, 1, 1);
    const auto moveFor = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            mover->setX(mover->x() == 10 ? 30 : 10);
            h.step(1);
        }
    };
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "matched in place" : "matched by signature");
        ctx().setMatchInPlace(inPlace);
        gone->setVisible(true);
        drawn();
        drawn();
        // a, the tinted copy of b, the one to go and the mover.
        ASSERT_EQ(ctx().textureBytes(), 3 * kPicture + kMover);
        moveFor(150);
        EXPECT_GT(ctx().stats().changedAreas, 0);
        EXPECT_EQ(ctx().textureBytes(), 3 * kPicture + kMover);
        gone->setVisible(false);
        moveFor(150);
        EXPECT_EQ(ctx().textureBytes(), 2 * kPicture + kMover);
        // New pixels on a kept one while the others stay: its texture holds them.
        a->fillRect(Rectangle(0, 0, 4, 4), 0xff00ff00u);
        moveFor(3);
        const auto held = h.backend().capture();
        const Difference d = compare(*plain(), *held);
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
    ctx().setMatchInPlace(true);
}

// A picture let go while the rest stands still, or while only a small one moves: its scaled
// copy, texture and view go in the next frame, not once idle; those of the pictures still shown
// stay. Both ways of looking over the caches.
TEST_F(Shortcuts, TheCachesOfAPictureLetGoEmptyInTheNextFrame) {
    constexpr std::size_t kPicture = 20 * 20 * 4;
    for (const bool whenDue : {true, false}) {
        SCOPED_TRACE(whenDue ? "looked over when due" : "looked over every frame");
        ctx().setSweepWhenDue(whenDue);
        for (const bool moving : {false, true}) {
            SCOPED_TRACE(moving ? "a small one moving" : "standing still");
            h.stage().removeChildren();
            ctx().setDrawOwnPixels(false);  // textures made for every picture ...
            auto kept = add(picture(20, 20, 1), 10, 10, 2, 2);
            auto keptPlain = add(picture(20, 20, 2), 10, 80, 1, 1);
            auto data = picture(20, 20, 3), plainData = picture(20, 20, 4);
            auto goes = add(data, 80, 10, 2, 2), goesPlain = add(plainData, 80, 80, 1, 1);
            auto mover = add(picture(6, 6, 5), 10, 170, 1, 1);
            drawn();
            ctx().setDrawOwnPixels(true);  // ... and views over them
            drawn();
            drawn();
            ASSERT_EQ(ctx().scaledEntries(), 2u);
            ASSERT_EQ(ctx().textureBytes(), 4 * kPicture + 6 * 6 * 4);
            ASSERT_EQ(ctx().viewEntries(), 3u);
            const auto step = [&](int frames) {
                for (int f = 0; f < frames; ++f) {
                    if (moving) mover->setX(mover->x() == 10 ? 30 : 10);
                    h.step(1);
                }
            };
            step(3);
            for (auto* node : {&goes, &goesPlain}) {
                h.stage().removeChild(node->get());
                node->reset();
            }
            data.reset();
            plainData.reset();
            step(1);
            EXPECT_EQ(ctx().scaledEntries(), 1u);
            EXPECT_EQ(ctx().textureBytes(), 2 * kPicture + 6 * 6 * 4);
            EXPECT_EQ(ctx().viewEntries(), 2u);
            step(3);
            EXPECT_EQ(ctx().scaledEntries(), 1u);
            EXPECT_EQ(ctx().viewEntries(), 2u);
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
    }
    ctx().setSweepWhenDue(true);
}

TEST_F(Shortcuts, CopiesFollowThePixelsAndGoWithTheirPictureWithinTheirBudget) {
    const auto data = picture(30, 30, 3);
    auto pic = add(data, 10, 10, 2.5, 2.5);
    drawn();
    drawn();
    ASSERT_EQ(ctx().scaledEntries(), 1u);
    ASSERT_GT(ctx().scaledBytes(), 0u);
    // New pixels: the copy is made again, never shown stale.
    data->fillRect(data->rect(), 0xff00ff00u);
    h.step(1);
    EXPECT_EQ(h.screenshot()->getPixel32(40, 40) & 0xffffff, 0x00ff00u);
    drawn();
    EXPECT_EQ(drawn()->getPixel32(40, 40) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(ctx().stats().scaledCopies, 1);
    // A zoom step leaves the old size behind, dropped within a second of frames, drawn or not;
    // the size on the screen stays while the screen stands still.
    pic->setScaleX(3);
    drawn();
    drawn();
    EXPECT_EQ(ctx().scaledEntries(), 2u);
    h.step(30);
    EXPECT_EQ(ctx().scaledEntries(), 1u);
    // Hidden, or removed, the copy goes too.
    pic->setVisible(false);
    h.step(30);
    EXPECT_EQ(ctx().scaledEntries(), 0u);
    pic->setVisible(true);
    drawn();
    drawn();
    EXPECT_EQ(ctx().scaledEntries(), 1u);
    h.stage().removeChild(pic.get());
    pic.reset();
    h.step(30);
    EXPECT_EQ(ctx().scaledEntries(), 0u);
    EXPECT_EQ(ctx().scaledBytes(), 0u);
    // Many large copies: never past the budget; the least recently drawn go first.
    std::vector<std::shared_ptr<Bitmap>> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(add(picture(64, 64, i), -500 + i, -500, 1000.0 / 64, 1000.0 / 64));
    for (int f = 0; f < 4; ++f) {
        drawn();
        EXPECT_LE(ctx().scaledBytes(), RenderContext::kScaledBudget);
    }
    EXPECT_GT(ctx().scaledEntries(), 1u);
}

// Textures past their budget: those the frame drew stay whatever their size, the others go oldest
// first, and a picture whose texture went is drawn again from its pixels, never from a stale one.
TEST_F(Shortcuts, TexturesBeyondTheirBudgetGoOldestFirstAndComeBackFromTheirPixels) {
    constexpr std::size_t kPicture = 64 * 64 * 4;
    ownPixels = false;
    ctx().setDrawOwnPixels(false);
    ctx().setTextureBudget(2 * kPicture);
    std::vector<std::shared_ptr<Bitmap>> pics;
    for (int i = 0; i < 4; ++i)
        pics.push_back(add(picture(64, 64, 10 + i), 10 + 70 * i, 20, 1, 1));
    const auto all = plain();
    drawn();
    EXPECT_EQ(ctx().textureBytes(), 4 * kPicture);  // all four drawn in the frame: none goes
    // Only the first shows for a while, the last briefly after it: the hidden ones go, the
    // longest unused first, down to the budget.
    for (int i = 1; i < 4; ++i)
        pics[i]->setVisible(false);
    drawn();
    pics[3]->setVisible(true);
    drawn();
    pics[3]->setVisible(false);
    drawn();
    EXPECT_EQ(ctx().textureBytes(), 2 * kPicture);
    // New pixels on a picture whose texture went, then all shown again: every pixel as SDL draws.
    pics[1]->bitmapData()->fillRect(Rectangle(0, 0, 32, 32), 0xff2040a0u);
    for (auto& p : pics)
        p->setVisible(true);
    const auto again = plain();
    EXPECT_NE(compare(*all, *again).pixels, 0);
    drawn();
    const Difference d = compare(*again, *drawn());
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    EXPECT_LE(ctx().textureBytes(), 4 * kPicture);
}

// Pictures blitted from their own pixels on the software screen: the pixels of SDL drawing their
// textures (tolerance: none differ), with no texture kept, and new pixels show in the next frame.
TEST_F(Shortcuts, PicturesDrawnFromTheirOwnPixelsAreSdlsTexturesPixels) {
    h.stage().setBackgroundColor(0x304050);
    ctx().setKeepScaledCopies(false);  // scaled ones too, each frame
    ctx().setTextureBudget(0);         // only the textures a frame drew stay past it
    const auto data = picture(37, 29, 7), few = fewColours(37, 29, 7), held = paletted(*few);
    struct Case {
        const char* name;
        double x, y, sx, sy;
        bool smoothing;
        ColorTransform ct;
        std::optional<Rectangle> clip;
        bool texture;  // smoothed scaling stays SDL's own
    };
    const Case cases[] = {
        {"in place", 20, 30, 1, 1, false, ColorTransform(), std::nullopt, false},
        {"fractional place, smoothed", 40.7, 12.3, 1, 1, true, ColorTransform(), std::nullopt, false},
        {"across the left and top", -11.5, -7.2, 1, 1, false, ColorTransform(), std::nullopt, false},
        {"across the right and bottom", 300.4, 185.9, 1, 1, false, ColorTransform(), std::nullopt, false},
        {"faded and tinted", 100, 60, 1, 1, false, ColorTransform(0.4, 1, 0.7, 0.55), std::nullopt, false},
        {"under a clip", -5, -3, 1, 1, false, ColorTransform(), Rectangle(10, 8, 20, 15), false},
        {"scaled inside", 50.5, 40.25, 2.3, 1.7, false, ColorTransform(0.9, 0.8, 1, 0.8), std::nullopt,
         false},
        {"scaled across an edge", 290.2, -9.8, 1.45, 0.6, false, ColorTransform(0.5, 1, 1, 1), std::nullopt,
         false},
        {"scaled under a clip", -12.5, 0, 1.9, 1.7, false, ColorTransform(), Rectangle(0, 0, 50, 40), false},
        {"scaled and smoothed", 60, 70, 1.8, 1.3, true, ColorTransform(), std::nullopt, true},
    };
    // Also a picture held as palette bytes (the part that shows made 32-bit), against the plain
    // frame of its 32-bit twin: the bytes stay, and the texture of a smoothed one is made from them.
    for (const bool palette : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (palette ? ", palette" : ""));
            auto holder = std::make_shared<Sprite>();
            if (c.clip) holder->setScrollRect(*c.clip), holder->setX(120), holder->setY(90);
            auto pic = placeIn(*holder, palette ? few : data, c.x, c.y, c.sx, c.sy, c.ct, c.smoothing);
            add(picture(16, 16, 8), c.x + 5, c.y + 4, 1, 1);  // partly over it
            h.stage().addChildAt(holder, 0);
            const auto before = plain();
            if (palette) pic->setBitmapData(held);
            const Difference d = compare(*before, *drawn());
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            // A clip cutting a scaled palette picture inside the screen moves SDL's samples: left
            // to the texture, made from the bytes.
            EXPECT_EQ(ctx().textureBytes() != 0, c.texture || (palette && c.clip && c.sx != 1));
            if (palette) {
                const Difference p = compare(*before, *plain());
                EXPECT_EQ(p.pixels, 0) << "plain, largest channel difference " << p.largest;
                EXPECT_TRUE(held->indexed());
            }
            h.stage().removeChildren(0, h.stage().numChildren() - 1);
            h.step(1);
        }
    }
    // New pixels, and a frame drawn only where they changed: as SDL draws them whole.
    auto pic = add(data, 30, 20, 1, 1);
    add(data, 90, 20, 2, 2);
    drawn();
    data->fillRect(Rectangle(3, 3, 10, 8), 0xc0ff8000u);
    h.step(1);
    const auto inPart = h.screenshot();
    const Difference d = compare(*plain(), *inPart);
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
}

TEST_F(Shortcuts, TurnedPicturesAreTheVeryPixelsOfSdlsOwn) {
    h.stage().setBackgroundColor(0x102030);
    const auto ring = picture(90, 90, 4);
    const Centred centred = centredHolder(ring, 45);
    const auto& holder = centred.holder;
    const auto& pic = centred.pic;
    // Turned, skewed, mirrored, faded, tinted, half off the screen (each side) and inside a clip;
    // hair's-breadth turns give rows that end a pixel apart.
    for (double angle : {0.25, 1.0, 17.0, 45.0, 89.75, 90.0, 133.0, 200.5, 271.0, 359.0}) {
        SCOPED_TRACE(angle);
        holder->setRotation(angle);
        holder->setAlpha(angle > 180 ? 0.7 : 1);
        holder->setColorTransform(angle == 133.0 ? ColorTransform(0.6, 1, 0.3, 1) : ColorTransform());
        holder->setScaleX(angle == 45.0 ? -1.3 : 1);
        holder->setX(angle == 271.0 ? 300 : angle == 0.25 ? 10 : 160);
        holder->setY(angle == 89.75 ? 20 : 100);
        holder->setScrollRect(angle == 17.0 ? std::optional<Rectangle>(Rectangle(-30, -40, 50, 70))
                                            : std::nullopt);
        const auto before = plain();
        const Difference d = compare(*before, *drawn());
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
    pic->setTransformMatrix(Matrix(0.9, 0.3, -0.2, 1.1, -40, -45));
    const auto before = plain();
    EXPECT_EQ(compare(*before, *drawn()).pixels, 0);
}

TEST_F(Shortcuts, TurnedRingsReadNoEmptyBlockNorHoleYetShowEveryPixel) {
    h.stage().setBackgroundColor(0x304050);
    // A ring: fully transparent outside and in its hole (whole empty blocks), soft at its edges.
    auto ring = BitmapData::create(100, 100, true, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double r = std::hypot(x - 49.5, y - 49.5);
            const std::uint32_t a = r > 48 || r < 22 ? 0 : (r > 46 || r < 24 ? 0x60 : 0xff);
            ring->setPixel32(x, y, a << 24 | ((x * 5 + y * 3) & 0xff) << 16 | 0x4080);
        }
    const Centred centred = centredHolder(ring, 50);
    const auto& holder = centred.holder;
    const auto& pic = centred.pic;
    const auto same = [&](const char* what) {
        const auto before = plain();
        const Difference d = compare(*before, *drawn());
        EXPECT_EQ(d.pixels, 0) << what << ": largest channel difference " << d.largest;
    };
    // Magnified, the ring's first and last texels span several pixels; shrunk or stretched, a
    // row crosses the hole's edge between two texels.
    struct Turn {
        double angle, scaleX, scaleY, alpha;
    };
    for (const Turn& t : {Turn{0.5, 1, 1, 1}, Turn{33, 1, 1, 1}, Turn{90, 1, 1, 1}, Turn{181, 1, 1, 0.5},
                          Turn{300, 1, 1, 1}, Turn{12.25, 2.5, 2.5, 1}, Turn{71, 0.45, 0.45, 1},
                          Turn{200, 1.7, 0.6, 1}, Turn{359.75, 3.1, 1.2, 1}}) {
        SCOPED_TRACE(t.angle);
        holder->setRotation(t.angle);
        holder->setScaleX(t.scaleX);
        holder->setScaleY(t.scaleY);
        holder->setAlpha(t.alpha);
        same("ring");
    }
    holder->setScaleX(1);
    holder->setScaleY(1);
    holder->setAlpha(1);
    pic->setTransformMatrix(Matrix(1.2, 0.4, -0.3, 0.8, -50, -50));
    same("skewed");
    pic->setTransformMatrix(Matrix(1, 0, 0, 1, -50, -50));
    // Pixels painted into the hole and a corner, empty blocks until now, show at once.
    ring->fillRect(Rectangle(44, 44, 12, 12), 0xffff0000u);
    ring->fillRect(Rectangle(0, 0, 9, 9), 0x80ffffffu);
    holder->setRotation(47);
    same("painted");
    // And wiped again, they go.
    ring->fillRect(Rectangle(44, 44, 12, 12), 0);
    same("wiped");
}

namespace {

// Every alpha from 0 to 255 beside runs of opaque and of empty texels, so that over the backdrop
// of varied colours each channel of the blend meets each weight.
std::shared_ptr<BitmapData> graded() {
    auto graded = BitmapData::create(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t a = y < 16   ? std::uint32_t(y * 16 + x / 4)
                                    : y < 40 ? (x < 32 ? 0xff : 0)
                                             : (x * 4 + y) & 0xff;
            const std::uint32_t c = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u);
            graded->setPixel32(x, y, a << 24 | (c & 0xffffff));
        }
    return graded;
}

std::shared_ptr<BitmapData> backdrop() {
    auto backdrop = BitmapData::create(160, 120, false, 0);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            backdrop->setPixel32(x, y, 0xff000000u | ((std::uint32_t(x * y) * 97u) & 0xffffff));
    return backdrop;
}

}  // namespace

TEST_F(Shortcuts, TurnedPicturesBlendEveryAlphaOverEveryColourAsSdlDoes) {
    add(backdrop(), 80, 40, 1, 1);
    const auto holder = centredHolder(graded(), 32).holder;
    // Rows of every length (magnified and shrunk), faded, tinted, and one pixel at a time too.
    struct Turn {
        double angle, scale, alpha;
        ColorTransform tint;
        bool four;
    };
    for (const Turn& t : {Turn{3, 1, 1, {}, true}, Turn{58, 1.9, 1, {}, true}, Turn{121, 0.6, 0.8, {}, true},
                          Turn{200, 1.3, 1, ColorTransform(0.2, 0.9, 0.55, 1), true},
                          Turn{311, 1, 0.35, ColorTransform(1, 0.4, 1, 1), true},
                          Turn{311, 1, 0.35, ColorTransform(1, 0.4, 1, 1), false}}) {
        SCOPED_TRACE(testing::Message() << t.angle << (t.four ? " four at once" : " one at a time"));
        holder->setRotation(t.angle);
        holder->setScaleX(t.scale);
        holder->setScaleY(t.scale);
        holder->setAlpha(t.alpha);
        holder->setColorTransform(t.tint);
        ctx().setBlendFourAtOnce(t.four);
        const auto before = plain();
        const Difference d = compare(*before, *drawn());
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
    ctx().setBlendFourAtOnce(true);
}

TEST_F(Shortcuts, ScaledCopiesBlendEveryAlphaOverEveryColourAsSdlDoes) {
    add(backdrop(), 80, 40, 1, 1);
    const auto pic = add(graded(), 90, 45, 1, 1);
    // Moved each case over the scaled picture: the frame after the whole one is drawn in part, the
    // copy's rows cut by the changed areas.
    const auto mover = add(picture(6, 6, 3), 100, 60, 1, 1);
    // Rows four at once with every length of tail (and none), up and down, faded, tinted, and
    // one pixel at a time too; by the rows' spans (opaque runs copied, clear ones passed over) and
    // blended whole.
    struct Scale {
        double x, y, alpha;
        ColorTransform tint;
        bool four, spans;
    };
    for (const Scale& t : {Scale{1.9, 1.4, 1, {}, true, true}, Scale{1.9, 1.4, 1, {}, true, false},
                           Scale{0.6, 0.75, 1, {}, true, true}, Scale{0.77, 1.2, 0.8, {}, true, true},
                           Scale{1.31, 0.9, 1, ColorTransform(0.2, 0.9, 0.55, 1), true, true},
                           Scale{2.2, 1.05, 0.35, ColorTransform(1, 0.4, 1, 1), true, true},
                           Scale{2.2, 1.05, 0.35, ColorTransform(1, 0.4, 1, 1), false, true},
                           Scale{2.7, 1.6, 1, {}, false, true}, Scale{2.7, 1.6, 1, {}, true, false},
                           Scale{2.7, 1.6, 1, {}, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << t.x << " x " << t.y << (t.four ? " four at once" : " one at a time")
                     << (t.spans ? " by spans" : " whole rows"));
        pic->setScaleX(t.x);
        pic->setScaleY(t.y);
        pic->setAlpha(t.alpha);
        pic->setColorTransform(t.tint);
        ctx().setBlendRowsFourAtOnce(t.four);
        ctx().setCopyOpaqueSpans(t.spans);
        const auto before = plain();
        drawn();
        const Difference d = compare(*before, *drawn());  // the second frame draws from the copy
        EXPECT_EQ(ctx().stats().scaledCopies, 1);
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        mover->setX(mover->x() + 9);
        const auto inPart = h.screenshot();
        EXPECT_GT(ctx().stats().changedAreas, 0);
        const Difference p = compare(*plain(), *inPart);
        EXPECT_EQ(p.pixels, 0) << "drawn in part, largest channel difference " << p.largest;
    }
    ctx().setBlendRowsFourAtOnce(true);
    ctx().setCopyOpaqueSpans(true);
}

TEST_F(Shortcuts, FillsWrittenIntoTheScreenAreSdlsFills) {
    add(backdrop(), 0, 0, 2, 1.7);
    // Every weight of the blend over the backdrop's colours, places and sizes SDL cuts to whole
    // pixels (less than one too), across the edges, under a clip and in a faded holder.
    struct Fill {
        const char* name;
        std::uint32_t colour;
        double alpha, x, y, w, h;
        std::optional<Rectangle> clip;
        double holderAlpha;
    };
    const Fill fills[] = {
        {"opaque", 0x3080c0, 1, 10, 12, 50, 40, std::nullopt, 1},
        {"half", 0x000000, 0.5, 0, 0, 320, 200, std::nullopt, 1},
        {"nearly clear", 0xffffff, 0.004, 30.5, 20.7, 61.3, 33.9, std::nullopt, 1},
        {"nearly opaque", 0xff2010, 0.996, 200.2, 150.6, 90, 70, std::nullopt, 1},
        {"thin", 0x40ff40, 0.3, 100.9, 40.2, 0.4, 0.3, std::nullopt, 1},
        {"across the left and top", 0x8040ff, 0.7, -20.5, -10.25, 60, 50, std::nullopt, 1},
        {"under a clip", 0x20c0a0, 0.45, -5, -5, 200, 200, Rectangle(7, 9, 40, 30), 1},
        {"in a faded holder", 0xc08020, 0.9, 40, 30, 80, 60, std::nullopt, 0.35},
        {"clear", 0xffffff, 0, 0, 0, 320, 200, std::nullopt, 1},
    };
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.name);
        auto holder = std::make_shared<Sprite>();
        if (f.clip) holder->setScrollRect(*f.clip), holder->setX(60), holder->setY(40);
        holder->setAlpha(f.holderAlpha);
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(f.colour, f.alpha);
        shape->graphics().drawRect(f.x, f.y, f.w, f.h);
        holder->addChild(shape);
        h.stage().addChild(holder);
        const auto before = plain();
        const Difference d = compare(*before, *drawn());
        EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        // Moved a pixel: drawn where it changed, in the changed areas.
        shape->setX(1);
        h.step(1);
        const auto held = h.screenshot();
        const Difference moved = compare(*plain(), *held);
        EXPECT_EQ(moved.pixels, 0) << "moved, largest channel difference " << moved.largest;
        h.stage().removeChild(holder.get());
        h.step(1);
    }
    ctx().setCopyOpaqueSpans(true);
}

TEST_F(Shortcuts, PicturesOfOpaqueAndClearTexelsCopiedIntoTheScreenAreSdlsBlits) {
    add(backdrop(), 0, 0, 2, 1.7);
    // Opaque texels of every colour with clear holes (every other row a wide one); one
    // part-transparent texel makes a picture SDL's to blend.
    auto solid = BitmapData::create(45, 33, true, 0);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 45; ++x)
            if ((x / 5 + y / 4) % 3 != 0 && !(y % 2 == 0 && x >= 24 && x < 36))
                solid->setPixel32(
                    x, y,
                    0xff000000u | ((std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u) & 0xffffff));
    auto blended = solid->clone();
    blended->setPixel32(7, 9, 0x80ff0000u);
    struct Case {
        const char* name;
        std::shared_ptr<BitmapData> data;
        double x, y, alpha;
        std::optional<Rectangle> clip;
    };
    const Case cases[] = {
        {"in place", solid, 20, 30, 1, std::nullopt},
        {"fractional place", solid, 40.7, 12.3, 1, std::nullopt},
        {"across the left and top", solid, -11.5, -7.2, 1, std::nullopt},
        {"across the right and bottom", solid, 300.4, 185.9, 1, std::nullopt},
        {"under a clip", solid, -5, -3, 1, Rectangle(10, 8, 20, 15)},
        {"faded", solid, 100, 60, 0.55, std::nullopt},
        {"one texel part-transparent", blended, 150, 90, 1, std::nullopt},
    };
    // By the rows' spans (opaque runs copied at once, clear ones passed over) and texel by texel.
    for (const bool spans : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (spans ? ", by spans" : ", texel by texel"));
            ctx().setCopyOpaqueSpans(spans);
            auto holder = std::make_shared<Sprite>();
            if (c.clip) holder->setScrollRect(*c.clip), holder->setX(120), holder->setY(90);
            auto pic = placeIn(*holder, c.data, c.x, c.y, 1, 1, ColorTransform(1, 1, 1, c.alpha));
            h.stage().addChild(holder);
            const Difference d = compare(*plain(), *drawn());
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            // New pixels, drawn where they changed.
            c.data->fillRect(Rectangle(2, 2, 6, 5), 0xff10e0f0u);
            h.step(1);
            const auto held = h.screenshot();
            const Difference changed = compare(*plain(), *held);
            EXPECT_EQ(changed.pixels, 0) << "changed, largest channel difference " << changed.largest;
            h.stage().removeChild(holder.get());
            h.step(1);
        }
}

TEST_F(Shortcuts, PicturesPartSeeThroughBlittedIntoTheScreenAreSdlsBlits) {
    add(backdrop(), 0, 0, 2, 1.7);
    // Every alpha over every colour, and over a first see-through copy (what is there no longer
    // opaque); placed as they are, and scaled across the edge or smoothed (laid on from a copy of
    // their own); a tint or a fade is left to SDL either way.
    struct Case {
        const char* name;
        double x, y, scale, alpha;
        bool smoothing;
        std::optional<Rectangle> clip;
        ColorTransform tint;
    };
    const Case cases[] = {
        {"in place", 20, 30, 1, 1, false, std::nullopt, {}},
        {"fractional place", 40.7, 12.3, 1, 1, false, std::nullopt, {}},
        {"across the left and top", -11.5, -7.2, 1, 1, false, std::nullopt, {}},
        {"across the right and bottom", 290.4, 165.9, 1, 1, false, std::nullopt, {}},
        {"under a clip", -5, -3, 1, 1, false, Rectangle(10, 8, 37, 29), {}},
        {"scaled across the left", -20.3, 50, 1.7, 1, false, std::nullopt, {}},
        {"scaled and smoothed", 120, 40, 1.45, 1, true, std::nullopt, {}},
        {"faded", 100, 60, 1, 0.55, false, std::nullopt, {}},
        {"tinted", 150, 90, 1, 1, false, std::nullopt, ColorTransform(0.3, 1, 0.6, 1)},
    };
    for (const bool own : {true, false})
        for (const bool spans : {true, false})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << (own ? ", written here" : ", by SDL")
                                                << (spans ? ", by spans" : ", whole rows"));
                ctx().setBlitOwnPixels(own);
                ctx().setCopyOpaqueSpans(spans);
                auto holder = std::make_shared<Sprite>();
                if (c.clip) holder->setScrollRect(*c.clip), holder->setX(120), holder->setY(90);
                ColorTransform ct = c.tint;
                ct.alphaMultiplier = c.alpha;
                const auto data = graded();
                placeIn(*holder, data, c.x, c.y, c.scale, c.scale, ct, c.smoothing);
                placeIn(*holder, data, c.x + 5, c.y + 6, c.scale, c.scale, ct, c.smoothing);
                h.stage().addChild(holder);
                const Difference d = compare(*plain(), *drawn());
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
                // A small picture moved over them: the frame as presented, drawn where it changed.
                const auto mover = add(picture(6, 6, 3), c.x + 12, c.y + 9, 1, 1);
                h.step(1);
                mover->setX(mover->x() + 7);
                h.step(1);
                EXPECT_GT(ctx().stats().changedAreas, 0);
                const auto held = h.backend().capture();
                const Difference moved = compare(*plain(), *held);
                EXPECT_EQ(moved.pixels, 0) << "moved, largest channel difference " << moved.largest;
                h.stage().removeChild(mover.get());
                h.stage().removeChild(holder.get());
                h.step(1);
            }
    ctx().setBlitOwnPixels(true);
    ctx().setCopyOpaqueSpans(true);
}

TEST(PictureDrawnIntoAPicture, SeeThroughTexelsGiveEveryLaneOfSdlsBlit) {
    // Into a clear picture, where the alpha lane shows: every alpha over nothing, then over the
    // first copy, against SDL's own blit of the same pixels.
    const auto data = graded();
    auto holder = std::make_shared<Sprite>();
    const std::pair<int, int> places[] = {{3, 4}, {21, 15}};
    for (const auto& [x, y] : places) {
        auto pic = std::make_shared<Bitmap>(data);
        pic->setX(x);
        pic->setY(y);
        holder->addChild(pic);
    }
    auto target = BitmapData::create(100, 90, true, 0);
    target->draw(*holder);

    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 100, 90, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data->pixels().data()), data->width(),
                                           data->height(), 32, data->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(want && from);
    SDL_FillRect(want, nullptr, 0);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    for (const auto& [x, y] : places) {
        SDL_Rect at{x, y, data->width(), data->height()};
        SDL_BlitSurface(from, nullptr, want, &at);
    }
    int differ = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(want->pixels) + y * want->pitch)[x];
            if (target->getPixel32(x, y) != p && differ++ < 3)
                ADD_FAILURE() << x << ", " << y << ": " << std::hex << target->getPixel32(x, y) << " not "
                              << p;
        }
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(from);
    SDL_FreeSurface(want);
}

TEST_F(Shortcuts, AFrameOfManySmallChangesOverACrowdIsDrawnWholeFromTheListAsTheWholeRedraw) {
    // A crowd of overlapping pictures in a container of many and, over it, small ones moving a
    // pixel each frame: each small area meets several of the crowd, so that the whole frame costs
    // fewer calls than the areas.
    const auto pics = crowdWithDots(
        1200, 1, 1,
        [](int i) {
            return Point{double((i * 37) % 308), double((i * 53) % 188)};
        },
        picture(3, 3, 6), 300,
        [](int i) {
            return Point{4.0 + (i % 20) * 16, 4.0 + (i / 20) * 13};
        });
    for (const bool weigh : {true, false}) {
        SCOPED_TRACE(weigh ? "weighed" : "in the areas");
        ctx().setWeighAreas(weigh);
        const std::uint64_t wholeBefore = ctx().drawnWholeByCost();
        for (int frame = 0; frame < 3; ++frame) {
            for (const auto& pic : pics)
                pic->setY(pic->y() + 1);
            h.step(1);
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        EXPECT_EQ(ctx().drawnWholeByCost() > wholeBefore, weigh);
    }
    ctx().setWeighAreas(true);
}

TEST_F(Shortcuts, AFrameWeighedByItsBoundDecidesAsTheSumAndIsTheWholeRedrawsPicture) {
    // Fewer than a thousand draws over the backdrop, every one weighed: a few dots moving leave
    // the areas cheaper by the bound, all of them moving over the crowd make the whole cheaper
    // (the bound above the whole, the sum deciding). The areas lie in cells shared with draws that
    // do not meet them. Both ways the same frames are drawn whole and the screen as presented is
    // the whole redraw's.
    const auto dots = crowdWithDots(
        700, 1, 1,
        [](int i) {
            return Point{double((i * 37) % 308), double((i * 53) % 188)};
        },
        picture(3, 3, 6), 290,
        [](int i) {
            return Point{4.0 + (i % 20) * 16, 4.0 + (i / 20) * 13};
        });
    h.step(2);
    std::uint64_t wholeFrames[2] = {};
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "weighed by the bound" : "weighed by the sum");
        ctx().setWeighByBound(bound);
        for (const std::size_t moving : {std::size_t(6), dots.size()}) {
            SCOPED_TRACE(moving);
            const std::uint64_t before = ctx().drawnWholeByCost();
            for (int frame = 0; frame < 3; ++frame) {
                stepSideways(dots, 0, moving, frame);
                h.step(1);
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            }
            const std::uint64_t drawnWhole = ctx().drawnWholeByCost() - before;
            EXPECT_EQ(drawnWhole > 0, moving == dots.size());
            wholeFrames[bound ? 0 : 1] += drawnWhole;
        }
    }
    EXPECT_EQ(wholeFrames[0], wholeFrames[1]);
    ctx().setWeighByBound(true);
}

TEST_F(WideShortcuts, ADrawWhoseCellsHoldAreasOfBothMaskWordsIsDrawnInEachItMeets) {
    // A hundred dots a cell apart, each its own changed area, over strips as wide as the screen:
    // areas past the first 64 lie in the second word of the cells' masks, and a strip's cells
    // hold areas of both words. Weighed by the bound and by the sum, every frame as presented is
    // the whole redraw's.
    add(backdrop(), 0, 0, 7, 1.7);
    for (int row = 0; row < 4; ++row)
        add(picture(12, 12, 9 + std::uint32_t(row)), 0, 6 + row * 40, 1100.0 / 12, 0.75);
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 100; ++i)
        dots.push_back(add(picture(3, 3, 6), 8 + (i % 30) * 32, 8 + (i / 30) * 40, 1, 1));
    h.step(2);
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "weighed by the bound" : "weighed by the sum");
        ctx().setWeighByBound(bound);
        for (int frame = 0; frame < 4; ++frame) {
            stepSideways(dots, 0, dots.size(), frame);
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 64);
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
    }
    ctx().setWeighByBound(true);
}

TEST_F(Shortcuts, AFrameDrawnInTheAreasItsDrawsMeetIsTheWholeRedrawsPicture) {
    // Scaled pictures across the screen and its edges, and small ones moving over them: each draw
    // is drawn in the changed areas it meets, found from the rows and columns of cells its box
    // covers or from its band of rows.
    const auto movers = crowdWithDots(
        150, 1.5, 1.3,
        [](int i) {
            return Point{double((i * 37) % 340 - 14), double((i * 53) % 220 - 12)};
        },
        picture(5, 4, 6), 40,
        [](int i) {
            return Point{double((i * 71) % 330 - 6), double((i * 29) % 206 - 4)};
        });
    h.step(2);
    // And a draw meeting several areas drawn in each from the copy found for the first, or found
    // again for each.
    struct Way {
        bool byCells, skip, once;
    };
    for (const Way& w : {Way{true, true, true}, Way{true, false, true}, Way{false, true, true},
                         Way{false, false, true}, Way{true, true, false}, Way{false, false, false}}) {
        SCOPED_TRACE(w.byCells ? "areas found by cells" : "areas found by bands");
        SCOPED_TRACE(w.skip ? "draws outside the areas' cells passed" : "every draw looks for its areas");
        SCOPED_TRACE(w.once ? "copy found once a draw" : "copy found in each area");
        ctx().setAreasByCells(w.byCells);
        ctx().setSkipByCells(w.skip);
        ctx().setCopyFoundOnce(w.once);
        for (int frame = 0; frame < 4; ++frame) {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                movers[i]->setX(movers[i]->x() + (i % 2 ? 3 : -2));
                movers[i]->setY(movers[i]->y() + 1);
            }
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            const auto inPart = h.screenshot();
            const Difference d = compare(*plain(), *inPart);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
    }
    ctx().setAreasByCells(true);
    ctx().setSkipByCells(true);
    ctx().setCopyFoundOnce(true);
}

TEST_F(Shortcuts, AFrameDrawnAreaByAreaFromTheIndexOfItsDrawsIsTheWholeRedrawsPicture) {
    // Over a see-through cover of the screen (folded into the areas' colour), a crowd of
    // overlapping see-through pictures in a container of many, some in a clipped holder, and dots
    // stepping over them. The index of the draws by cell is kept from frame to frame: each motion
    // runs for frames in a row before the screen as presented is compared, so that the index has
    // followed every box it moved (a fraction across a cell's edge, far across the screen, the
    // list grown or shrunk).
    auto cover = std::make_shared<Shape>();
    cover->graphics().beginFill(0x306090, 0.4);
    cover->graphics().drawRect(0, 0, 320, 200);
    cover->graphics().endFill();
    h.stage().addChild(cover);
    auto crowd = std::make_shared<Sprite>();
    h.stage().addChild(crowd);
    std::vector<std::shared_ptr<Bitmap>> pics;
    for (int i = 0; i < 1100; ++i)
        pics.push_back(placeIn(*crowd, picture(12, 12, std::uint32_t(5 + i % 4)), double((i * 37) % 316 - 6),
                               double((i * 53) % 196 - 6), 1 + (i % 3) * 0.25, 1, ColorTransform()));
    auto clipped = std::make_shared<Sprite>();
    clipped->setX(150.5);
    clipped->setY(60);
    clipped->setScrollRect(Rectangle(0, 0, 70, 50));
    std::vector<std::shared_ptr<Bitmap>> inClip;
    for (int i = 0; i < 8; ++i)
        inClip.push_back(
            placeIn(*clipped, picture(14, 10, 40 + i), i * 9.0 - 5, i * 6.0 - 4, 1, 1, ColorTransform()));
    crowd->addChildAt(clipped, 500);
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 10; ++i)
        dots.push_back(
            placeIn(*crowd, picture(3, 3, 6), 8.0 + i * 31, 10.0 + (i * 47) % 180, 1, 1, ColorTransform()));
    int frame = 0;
    const auto stepDots = [&] {
        for (auto& d : dots)
            d->setX(d->x() + (frame % 2 ? -1 : 1));
    };
    struct Motion {
        const char* name;
        std::function<void()> move;
    };
    std::shared_ptr<Bitmap> comer;
    const Motion motions[] = {
        {"dots stepping a pixel", [] {}},
        {"pictures drifting by a fraction across the cells' edges",
         [&] {
             for (int i = 0; i < 24; ++i) {
                 pics[std::size_t(i * 41)]->setX(pics[std::size_t(i * 41)]->x() + 0.35);
                 pics[std::size_t(i * 41)]->setY(pics[std::size_t(i * 41)]->y() - 0.3);
             }
         }},
        {"pictures jumping across the screen",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 auto& p = *pics[std::size_t(7 + i * 203)];
                 p.setX(std::fmod(p.x() + 131.7, 320) - 6);
                 p.setY(std::fmod(p.y() + 77.2, 200) - 6);
             }
         }},
        {"a picture put in, then taken out",
         [&] {
             if (!comer) {
                 comer = std::make_shared<Bitmap>(picture(16, 16, 77));
                 comer->setX(100.4);
                 comer->setY(90.6);
                 crowd->addChildAt(comer, 300);
             } else {
                 crowd->removeChild(comer.get());
                 comer.reset();
             }
         }},
        {"the clipped holder's pictures moving",
         [&] {
             for (auto& p : inClip)
                 p->setX(p->x() + (frame % 3 ? 1.5 : -2.25));
         }},
    };
    h.step(2);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "drawn area by area from the index" : "every listed draw looked at");
        ctx().setIndexListedDraws(on);
        const std::uint64_t before = ctx().drawnByAreas();
        for (const Motion& m : motions) {
            SCOPED_TRACE(m.name);
            for (const int frames : {1, 2, 3, 5, 8}) {
                for (int k = 0; k < frames; ++k, ++frame) {
                    stepDots();
                    m.move();
                    h.step(1);
                    EXPECT_GT(ctx().stats().changedAreas, 0);
                }
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << frames << " frames, largest channel difference " << d.largest;
            }
        }
        EXPECT_EQ(ctx().drawnByAreas() > before, on);
    }
    ctx().setIndexListedDraws(true);
}

TEST_F(Shortcuts, ADrawVisitedOnceInEveryAreaItMeetsIsTheWholeRedrawsPicture) {
    // Large see-through pictures overlapping one another over a crowd, each under many of the
    // dots' areas: scaled and not, smoothed, tinted and faded, across the screen's edge, in a
    // clipped holder, and fills between them. Drawn draw by draw into all its areas, every pixel
    // must still see its draws in the list's order.
    add(backdrop(), 0, 0, 2, 1.7);
    auto crowd = std::make_shared<Sprite>();
    h.stage().addChild(crowd);
    const auto small = picture(12, 12, 5);
    for (int i = 0; i < 700; ++i)
        placeIn(*crowd, small, double((i * 37) % 316 - 6), double((i * 53) % 196 - 6), 1, 1,
                ColorTransform());
    struct Large {
        double x, y, sx, sy;
        ColorTransform ct;
        bool smoothing;
    };
    const Large larges[] = {
        {10.5, 8.25, 3.1, 2.7, ColorTransform(), false},
        {40.2, 30.7, 2.4, 3.3, ColorTransform(1, 1, 1, 0.55), false},
        {-20.6, 60.1, 4.2, 2.2, ColorTransform(), false},
        {150.3, 20.9, 2.6, 2.6, ColorTransform(0.6, 0.9, 1, 1), false},
        {170.7, 100.4, 3.3, 1.9, ColorTransform(), true},
        {60, 120, 1, 1, ColorTransform(), false},
        {250.4, 150.6, 4.4, 3.1, ColorTransform(), false},
    };
    std::vector<std::shared_ptr<Bitmap>> pics;
    for (std::size_t i = 0; i < std::size(larges); ++i) {
        const Large& l = larges[i];
        pics.push_back(
            placeIn(*crowd, picture(24, 20, std::uint32_t(11 + i)), l.x, l.y, l.sx, l.sy, l.ct, l.smoothing));
        auto fill = std::make_shared<Shape>();
        fill->graphics().beginFill(0x40c080u + std::uint32_t(i) * 0x1010, 0.35);
        fill->graphics().drawRect(l.x + 20, l.y + 5, 70, 30);
        fill->graphics().endFill();
        crowd->addChild(fill);
    }
    auto clipped = std::make_shared<Sprite>();
    clipped->setX(90.5);
    clipped->setY(70);
    clipped->setScrollRect(Rectangle(0, 0, 110, 80));
    // Scaled inside the clip, and one cut by it (a scaled picture cut by a clip is drawn whole).
    for (int i = 0; i < 3; ++i)
        pics.push_back(placeIn(*clipped, picture(20, 16, std::uint32_t(30 + i)), i * 23.0 + 2, i * 13.0 + 3,
                               i < 2 ? 2.1 + i * 0.4 : 1, i < 2 ? 1.8 : 1, ColorTransform()));
    pics.back()->setX(96);
    crowd->addChild(clipped);
    // Dots a few pixels apart over all of them: many small areas a large picture meets.
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 24; ++i)
        dots.push_back(placeIn(*crowd, picture(3, 3, 6), 6.0 + (i % 8) * 40 + (i / 8) * 7,
                               12.0 + (i / 8) * 62 + (i % 3) * 5, 1, 1, ColorTransform()));
    h.step(2);
    int frame = 0;
    for (const bool once : {true, false}) {
        SCOPED_TRACE(once ? "each draw visited once" : "each area drawing its draws");
        ctx().setDrawEachOnce(once);
        const std::uint64_t before = ctx().drawnByAreas();
        // A large picture moved now and then: the areas change, and the draws under them.
        for (const int frames : {1, 2, 4}) {
            for (int k = 0; k < frames; ++k, ++frame) {
                stepSideways(dots, 0, dots.size(), frame);
                if (frame % 3 == 2) {
                    auto& p = *pics[std::size_t(frame) % pics.size()];
                    p.setY(p.y() + (frame % 2 ? 2 : -2));
                }
                h.step(1);
                EXPECT_GT(ctx().stats().changedAreas, 1);
            }
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << frames << " frames, largest channel difference " << d.largest;
        }
        EXPECT_GT(ctx().drawnByAreas(), before);
    }
    ctx().setDrawEachOnce(true);
}

TEST_F(Shortcuts, AFrameWeighedFromTheIndexOfItsDrawsDecidesAsTheSum) {
    // Under a thousand draws (each weighed, not sampled), most spread over the screen and some
    // piled up: dots stepping away from the pile leave the areas cheaper, dots stepping in it make
    // every area meet hundreds of draws and the whole frame cheaper. Weighed from the draws under
    // each area that the index gives, the frames drawn whole are those the sum over the draws
    // decides, and the screen as presented is the whole redraw's.
    const auto dots = crowdWithDots(
        900, 1, 1,
        [](int i) {
            return i < 300 ? Point{double((i * 37) % 308), double((i * 53) % 120)}
                           : Point{236.0 + (i * 7) % 44, 140.0 + (i * 11) % 44};
        },
        picture(3, 3, 6), 31,
        [](int i) {
            return i < 6 ? Point{10.0 + i * 30, 160}
                         : Point{240.0 + (i - 6) % 5 * 9, 142.0 + (i - 6) / 5 * 9};
        });
    h.step(2);
    struct Motion {
        const char* name;
        std::size_t from, to;  // the dots that step
        bool whole;
    };
    const Motion motions[] = {{"dots away from the pile", 0, 6, false}, {"dots in the pile", 6, 31, true}};
    std::uint64_t wholeFrames[2] = {};
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "weighed from the index" : "weighed draw by draw");
        ctx().setIndexListedDraws(on);
        const std::uint64_t byAreas = ctx().drawnByAreas();
        for (const Motion& m : motions) {
            SCOPED_TRACE(m.name);
            const std::uint64_t before = ctx().drawnWholeByCost();
            // Frames in a row: the index kept from one to the next.
            for (int frame = 0; frame < 4; ++frame) {
                stepSideways(dots, m.from, m.to, frame);
                h.step(1);
            }
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            const std::uint64_t drawnWhole = ctx().drawnWholeByCost() - before;
            EXPECT_EQ(drawnWhole, m.whole ? 4u : 0u);
            wholeFrames[on ? 0 : 1] += drawnWhole;
        }
        EXPECT_EQ(ctx().drawnByAreas() > byAreas, on);
    }
    EXPECT_EQ(wholeFrames[0], wholeFrames[1]);
    ctx().setIndexListedDraws(true);
}

TEST_F(WideShortcuts, DrawsAcrossTheWordsOfARowOfCellsAreDrawnWhereTheyMeetAChange) {
    // Pictures over the cells where one word of a row's bits ends and the next begins (x 512 and
    // 1024), with small ones moving in only one word's part of them: a draw is passed over only
    // when none of its cells, in any word, meets a change.
    struct Mover {
        const char* name;
        double x, y, dx;
    };
    const Mover moves[] = {
        {"left of the first end", 500, 20, -1},   {"right of the first end", 514, 60, 1},
        {"on the first end", 510, 100, 1},        {"left of the second end", 1014, 30, -1},
        {"right of the second end", 1026, 80, 1}, {"at the left edge", -2, 140, 1},
        {"at the right edge", 1094, 170, -1},     {"between the ends", 760, 120, 1},
    };
    const auto movers = crowdWithDots(
        180, 1.5, 1.3,
        [](int i) {
            // Most across an end of a word, some over the screen's edges.
            const double ends[] = {503, 1017, -9, 1093, 250, 760};
            return Point{ends[i % 6] + (i / 6) % 4, double((i * 23) % 190 - 6)};
        },
        picture(4, 3, 6), int(std::size(moves)),
        [&](int i) {
            return Point{moves[i].x, moves[i].y};
        });
    h.step(2);
    for (const bool byCells : {true, false}) {
        SCOPED_TRACE(byCells ? "areas found by cells" : "areas found by bands");
        ctx().setAreasByCells(byCells);
        for (const bool skip : {true, false}) {
            SCOPED_TRACE(skip ? "draws outside the areas' cells passed" : "every draw looks for its areas");
            ctx().setSkipByCells(skip);
            for (std::size_t k = 0; k < movers.size(); ++k) {
                SCOPED_TRACE(moves[k].name);
                for (int frame = 0; frame < 3; ++frame) {
                    movers[k]->setX(movers[k]->x() + moves[k].dx * (frame % 2 ? -1 : 1));
                    h.step(1);
                    EXPECT_GT(ctx().stats().changedAreas, 0);
                    const auto held = h.backend().capture();
                    const Difference d = compare(*plain(), *held);
                    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
                }
            }
        }
    }
    ctx().setAreasByCells(true);
    ctx().setSkipByCells(true);
}

TEST_F(Shortcuts, ACoverOverTheScreenFoldedIntoTheStagesColourIsTheWholeRedrawsPicture) {
    // The first draw a see-through fill (the island's darkening cover): over the stage's colour
    // alone it leaves one colour, written once in each changed area. Every weight of the blend,
    // and covers that miss a pixel of the screen or sit under a clip, which are drawn as they are.
    struct Cover {
        const char* name;
        std::uint32_t stage, colour;
        double alpha, x, y, w, h;
        bool clipped, folds;
    };
    const Cover covers[] = {
        {"half black", 0x2a6fb5, 0x000000, 0.5, 0, 0, 320, 200, false, true},
        {"nearly clear", 0x2a6fb5, 0xffffff, 0.004, 0, 0, 320, 200, false, true},
        {"nearly opaque", 0x102030, 0xff2010, 0.996, 0, 0, 320, 200, false, true},
        {"odd weight over white", 0xffffff, 0x7f3fc1, 0.37, -0.5, -0.75, 321.2, 201.9, false, true},
        {"opaque", 0x2a6fb5, 0x3080c0, 1, -20, -10, 400, 260, false, true},
        {"clear: not drawn at all", 0x2a6fb5, 0x3080c0, 0, 0, 0, 320, 200, false, false},
        {"a pixel short", 0x2a6fb5, 0x000000, 0.5, 1, 0, 320, 200, false, false},
        {"under a clip", 0x2a6fb5, 0x000000, 0.5, 0, 0, 320, 200, true, false},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.name);
        h.stage().removeChildren();
        h.stage().setBackgroundColor(c.stage);
        auto holder = std::make_shared<Sprite>();
        if (c.clipped) holder->setScrollRect(Rectangle(0, 0, 300, 190));
        auto cover = std::make_shared<Shape>();
        cover->graphics().beginFill(c.colour, c.alpha);
        cover->graphics().drawRect(c.x, c.y, c.w, c.h);
        holder->addChild(cover);
        h.stage().addChild(holder);
        std::vector<std::shared_ptr<Bitmap>> pics;
        for (int i = 0; i < 5; ++i)
            pics.push_back(add(picture(14 + i, 11 + i, 60 + i), 15 + 61.3 * i, 20 + 33.1 * i, 1.4, 1.2));
        h.step(2);
        int drawn[2] = {0, 0}, areas[2] = {0, 0};
        for (const bool fold : {true, false}) {
            SCOPED_TRACE(fold ? "folded" : "drawn over the stage's colour");
            ctx().setFoldCover(fold);
            for (int step = 0; step < 2; ++step) {
                for (std::size_t i = 0; i < pics.size(); i += 2)
                    pics[i]->setX(pics[i]->x() + (step ? -3 : 3));
                h.step(1);
                drawn[fold] += ctx().stats().drawn;
                areas[fold] += ctx().stats().changedAreas;
                EXPECT_GT(ctx().stats().changedAreas, 0);
                const auto held = h.screenshot();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            }
        }
        // Folded, the cover is not drawn again in the areas.
        EXPECT_EQ(areas[1], areas[0]);
        EXPECT_EQ(drawn[0] - drawn[1], c.folds ? areas[0] : 0);
    }
    ctx().setFoldCover(true);
}

// Both ways of passing over a still frame without its walk.
struct StillFrames : Shortcuts, ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(PassedOverOrWalked, StillFrames, ::testing::Bool());

TEST_P(StillFrames, AFrameInWhichNothingChangedShowsNothingNewAndEveryChangeIsDrawn) {
    ctx().setPassStillFrames(GetParam());
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0xff0000);
    box->graphics().drawRect(0, 0, 30, 20);
    h.stage().addChild(box);
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x00ff00);
    shape->graphics().drawCircle(10, 10, 8);
    shape->setX(50);
    box->addChild(shape);
    const auto data = picture(20, 20, 5);
    auto pic = add(data, 100, 40, 1, 1);
    auto text = std::make_shared<TextField>();
    text->setText("12");
    text->setY(120);
    h.stage().addChild(text);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(0, 0, 60);
    // A picture drawn from its glowing holder's cache: its own draw is not met on every walk.
    const auto inner = picture(16, 16, 9);
    auto glowing = std::make_shared<Sprite>();
    glowing->addChild(std::make_shared<Bitmap>(inner));
    glowing->setX(200);
    glowing->setY(60);
    h.stage().addChild(glowing);

    h.step(1);
    const auto shown = h.backend().presentedFrames();
    h.step(10);
    EXPECT_EQ(h.backend().presentedFrames(), shown);

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"x", [&] { box->setX(7); }},
        {"scale", [&] { shape->setScaleX(1.5); }},
        {"rotation", [&] { pic->setRotation(30); }},
        {"alpha", [&] { pic->setAlpha(0.4); }},
        {"hidden", [&] { shape->setVisible(false); }},
        {"shown", [&] { shape->setVisible(true); }},
        {"tint", [&] { box->setColorTransform(ColorTransform(1, 0.5, 0.5, 1)); }},
        {"pixels", [&] { data->fillRect(Rectangle(0, 0, 5, 5), 0xffffffffu); }},
        {"graphics", [&] { shape->graphics().drawRect(0, 0, 5, 5); }},
        {"text", [&] { text->setText("34"); }},
        {"scroll rectangle", [&] { box->setScrollRect(Rectangle(0, 0, 20, 10)); }},
        {"mask", [&] { box->setMask(mask); }},
        {"mask moved", [&] { mask->setX(40); }},
        {"order", [&] { h.stage().setChildIndex(pic.get(), 0); }},
        {"removed", [&] { h.stage().removeChild(text.get()); }},
        {"a new node where a freed one was",
         [&] {
             auto fresh = std::make_shared<TextField>();
             fresh->setText("56");
             h.stage().addChild(fresh);
         }},
        {"bitmap", [&] { pic->setBitmapData(picture(20, 20, 6)); }},
        {"smoothing", [&] { pic->setSmoothing(true); }},
        {"a filter", [&] { glowing->setFilters({std::make_shared<GlowFilter>(0xffff00, 1, 4, 4)}); }},
        {"pixels under a filter", [&] { inner->fillRect(Rectangle(0, 0, 6, 6), 0xff0000ffu); }},
        {"background", [&] { h.stage().setBackgroundColor(0x404040); }},
        {"resize", [&] { h.stage().setSize(300, 190); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const auto before = h.backend().presentedFrames();
        change();
        h.step(1);
        EXPECT_EQ(h.backend().presentedFrames(), before + 1);
        h.step(2);
        EXPECT_EQ(h.backend().presentedFrames(), before + 1);
        const auto held = h.screenshot();  // what the screen holds, not drawn again
        EXPECT_EQ(h.backend().presentedFrames(), before + 1);
        EXPECT_EQ(compare(*plain(), *held).pixels, 0);
    }
}

TEST_F(Shortcuts, APictureMovedWithinItsWholePixelsIsNoChangeAndEveryOtherMoveIsDrawn) {
    h.stage().setBackgroundColor(0x203040);
    add(picture(60, 40, 60), 10, 8, 4.1, 3.7);
    auto scaled = add(picture(40, 30, 61), 50.2, 30.1, 0.37, 0.41);
    auto smooth = add(picture(40, 30, 62), -3.3, 100.4, 0.53, 0.6, true);  // across the edge
    auto plainSize = add(picture(20, 16, 63), 200.25, 20.5, 1, 1);
    auto clip = std::make_shared<Sprite>();
    clip->setScrollRect(Rectangle(0, 0, 60, 50));
    clip->setX(230);
    clip->setY(120);
    h.stage().addChild(clip);
    auto cut = placeIn(*clip, picture(50, 50, 64), -4.4, 2.2, 0.9, 0.8, ColorTransform());
    auto holder = std::make_shared<Sprite>();
    holder->setX(120.1);
    holder->setY(140.3);
    holder->setAlpha(0.6);
    h.stage().addChild(holder);
    placeIn(*holder, picture(30, 30, 65), 0, 0, 0.45, 0.45, ColorTransform(1, 0.7, 0.9, 1));

    struct Move {
        std::string what;
        std::function<void()> move;
        bool samePixels;  // within the same whole-pixel rectangles
    };
    const std::vector<Move> moves = {
        {"a scaled picture within its pixel", [&] { scaled->setX(50.7); }, true},
        {"a scaled picture into the next pixel", [&] { scaled->setX(51.05); }, false},
        {"a scaled picture scaled by a hair", [&] { scaled->setScaleX(0.372); }, true},
        {"a scaled picture scaled past a pixel", [&] { scaled->setScaleX(0.4); }, false},
        {"a smoothed picture across the edge, within", [&] { smooth->setX(-3.8); }, true},
        {"a smoothed picture across the edge, past", [&] { smooth->setX(-4.1); }, false},
        {"a picture of its own size within its pixel", [&] { plainSize->setX(200.75); }, true},
        {"a picture of its own size into the next", [&] { plainSize->setY(21.5); }, false},
        {"a clipped picture within its pixel", [&] { cut->setY(2.6); }, true},
        {"a clipped picture past it", [&] { cut->setY(3.4); }, false},
        {"a faded holder within its pixel", [&] { holder->setY(140.8); }, true},
        {"a faded holder into the next", [&] { holder->setX(121.2); }, false},
        {"the clip moved within its pixel", [&] { clip->setX(230.4); }, false},  // the clip is exact
    };
    h.step(3);
    for (const bool whole : {true, false}) {
        ctx().setMatchWholePixels(whole);
        h.backend().redrawNext();  // listed again the switch's way
        h.step(2);
        for (const auto& [what, move, samePixels] : moves) {
            SCOPED_TRACE(what + (whole ? ", by whole pixels" : ", by placement"));
            const auto before = h.backend().presentedFrames();
            move();
            h.step(1);
            EXPECT_EQ(h.backend().presentedFrames(), before + (whole && samePixels ? 0 : 1));
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        // Put back for the other way.
        scaled->setX(50.2);
        scaled->setScaleX(0.37);
        smooth->setX(-3.3);
        plainSize->setX(200.25);
        plainSize->setY(20.5);
        cut->setY(2.2);
        holder->setX(120.1);
        holder->setY(140.3);
        clip->setX(230);
    }
    ctx().setMatchWholePixels(true);
}

TEST_F(Shortcuts, PicturesBoxedByTheirWholePixelsAreTheWholeRedrawsPicture) {
    // Small pictures scaled down at fractional places over a crowd, as a map zoomed out shows
    // them, stepping by less than a pixel, by one and by several, across and down, some into the
    // screen's edge and under a clip: their changed areas cut to their whole pixels (or with the
    // room round them) leave the screen as presented the whole redraw's in every frame.
    add(backdrop(), 0, 0, 2, 1.7);
    auto crowd = std::make_shared<Sprite>();
    h.stage().addChild(crowd);
    const auto data = picture(12, 12, 5), icon = picture(20, 18, 7);
    for (int i = 0; i < 120; ++i)
        placeIn(*crowd, data, (i * 37) % 310 + 0.3, (i * 53) % 190 + 0.6, 0.45, 0.4, ColorTransform());
    auto clip = std::make_shared<Sprite>();
    clip->setScrollRect(Rectangle(0, 0, 50, 40));
    clip->setX(250.5);
    clip->setY(150.25);
    h.stage().addChild(clip);
    std::vector<std::shared_ptr<Bitmap>> icons;
    for (int i = 0; i < 40; ++i)
        icons.push_back(placeIn(*crowd, icon, 6.4 + (i % 10) * 31.3, 5.7 + (i / 10) * 47.1, 0.15, 0.17,
                                ColorTransform(1, 1, 1, i % 3 ? 1 : 0.6)));
    icons.push_back(placeIn(*crowd, icon, -1.2, 90.5, 0.3, 0.3, ColorTransform()));  // across the edge
    icons.push_back(placeIn(*clip, icon, 45.3, 3.1, 0.4, 0.35, ColorTransform()));   // cut by the clip
    const Point steps[] = {{0.3, 0}, {0, 0.45}, {0.8, 0}, {0, -1.2}, {-2.6, 1.7}, {0.1, 0.1}, {-0.4, -0.9}};
    for (const bool onPixels : {true, false}) {
        SCOPED_TRACE(onPixels ? "boxes on the pixels" : "boxes with room");
        ctx().setBoxOnPixels(onPixels);
        h.backend().redrawNext();
        h.step(2);
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            SCOPED_TRACE(step);
            for (std::size_t i = 0; i < icons.size(); ++i) {
                const double sign = i % 2 ? -1 : 1;
                icons[i]->setX(icons[i]->x() + sign * steps[step].x);
                icons[i]->setY(icons[i]->y() + steps[(step + i) % std::size(steps)].y);
            }
            h.step(1);
            const auto held = h.backend().capture();
            const Difference d = compare(*drawn(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        const Difference d = compare(*plain(), *h.backend().capture());
        EXPECT_EQ(d.pixels, 0) << "plain, largest channel difference " << d.largest;
    }
    ctx().setBoxOnPixels(true);
}

TEST_F(Shortcuts, AFrameDrawnOnlyWhereItChangedIsTheWholeRedrawsPicture) {
    // The clip handed to SDL as it changes, and only before SDL draws (what is written into the
    // screen here reading it from the context): the scene made anew for each.
    // And the draws matched with the shown ones place by place, and by their signatures.
    for (const auto& [sdlOnly, inPlace] : {std::pair{true, true}, {false, true}, {true, false}}) {
        SCOPED_TRACE(sdlOnly ? "clip given to SDL before it draws" : "clip given to SDL as it changes");
        SCOPED_TRACE(inPlace ? "matched in place" : "matched by signature");
        h.stage().removeChildren();
        ctx().setClipForSdlOnly(sdlOnly);
        ctx().setMatchInPlace(inPlace);
        h.stage().setBackgroundColor(0x102030);
        const auto ground = picture(40, 30, 7);
        add(ground, -5.5, -3.25, 8.3, 7.1);  // across every edge
        auto sea = std::make_shared<Sprite>();
        sea->graphics().beginFill(0x3366aa, 0.5);
        sea->graphics().drawRect(10.5, 120.25, 90.3, 40.6);
        h.stage().addChild(sea);
        std::vector<std::shared_ptr<Bitmap>> pics;
        for (int i = 0; i < 6; ++i)
            pics.push_back(
                add(picture(17 + i, 13 + i, 20 + i), 20 + 45.3 * i, 30.6 + 7 * i, 1.37, 1.21, i % 2));
        auto flipped = add(picture(21, 19, 40), 250.5, 140.2, -1.6, 1.3);
        auto turned = add(picture(25, 15, 41), 160, 120, 1.2, 1.2);
        turned->setRotation(25);
        auto text = std::make_shared<TextField>();
        text->setText("等级 12");
        text->setX(140);
        text->setY(170);
        h.stage().addChild(text);
        auto glow = std::make_shared<TextField>();
        glow->setText("34");
        glow->setX(10);
        glow->setY(175);
        glow->setFilters({std::make_shared<GlowFilter>(0xffff00, 1, 4, 4)});
        h.stage().addChild(glow);
        // A picture cut by a clip: SDL places its samples by the clip, so cut again by a changed area
        // it would differ; such a frame is drawn whole.
        auto clip = std::make_shared<Sprite>();
        clip->setScrollRect(Rectangle(0, 0, 50, 40));
        clip->setX(260);
        clip->setY(20);
        auto cut = add(picture(30, 30, 42), -10.5, 3, 1.9, 1.7);
        clip->addChild(cut);
        h.stage().addChild(clip);
        auto masked = std::make_shared<Sprite>();
        masked->addChild(std::make_shared<Bitmap>(picture(40, 40, 43)));
        masked->setX(200);
        masked->setY(60);
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawCircle(220, 80, 15);
        masked->setMask(mask);
        h.stage().addChild(masked);
        const auto pixels = picture(12, 12, 44);
        auto small = add(pixels, 120, 60, 2.5, 2.5);

        h.step(3);
        struct Change {
            std::string what;
            std::function<void()> change;
            bool inPart;
        };
        const std::vector<Change> changes = {
            {"a picture moved by a fraction", [&] { pics[1]->setX(pics[1]->x() + 3.7); }, true},
            {"two pictures far apart moved",
             [&] {
                 pics[0]->setY(pics[0]->y() + 2.5);
                 pics[5]->setY(pics[5]->y() - 1.5);
             },
             true},
            {"overlapping pictures in the other order",
             [&] {
                 pics[2]->setX(pics[1]->x() + 5);
                 h.step(1);
                 h.stage().setChildIndex(pics[2].get(), h.stage().getChildIndex(pics[1].get()));
             },
             true},
            {"a fill faded", [&] { sea->setAlpha(0.3); }, true},
            {"a picture hidden", [&] { pics[3]->setVisible(false); }, true},
            {"a picture shown again", [&] { pics[3]->setVisible(true); }, true},
            {"pixels changed", [&] { pixels->fillRect(Rectangle(2, 2, 4, 4), 0xff00ff00u); }, true},
            {"a text changed", [&] { text->setText("等级 13"); }, true},
            {"a glowing text changed", [&] { glow->setText("35"); }, true},
            {"a flipped picture moved", [&] { flipped->setX(flipped->x() - 4.25); }, true},
            {"a turned picture turned", [&] { turned->setRotation(31); }, true},
            {"the mask moved", [&] { mask->setX(6); }, true},
            {"a tinted picture", [&] { pics[4]->setColorTransform(ColorTransform(0.5, 1, 0.7, 0.8, 20)); },
             true},
            {"a new picture over others", [&] { add(picture(9, 9, 45), 60, 40, 3.3, 3.3); }, true},
            {"a picture removed", [&] { h.stage().removeChild(small.get()); }, true},
            {"a picture cut by a clip moved", [&] { cut->setX(cut->x() + 2.5); }, false},
            {"most of the screen changed", [&] { h.stage().getChildAt(0)->setX(-6); }, false},
        };
        for (const auto& [what, change, inPart] : changes) {
            SCOPED_TRACE(what);
            change();
            h.step(1);
            EXPECT_EQ(ctx().stats().changedAreas > 0, inPart);
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            h.step(1);
        }
    }
    ctx().setClipForSdlOnly(true);
    ctx().setMatchInPlace(true);
}

TEST_F(Shortcuts, AContainerOfManyDrawnFromItsLastWalkWithItsChangedChildrenWalkedIsTheWholeRedraw) {
    // 48 holders of one or two pictures, no clip: drawn in the changed areas. Each frame changes a
    // few holders (some by how many draws they give); the others' draws are given again at once.
    h.stage().setBackgroundColor(0x304050);
    auto many = std::make_shared<Sprite>();
    h.stage().addChild(many);
    std::vector<std::shared_ptr<Sprite>> holders;
    for (int i = 0; i < 48; ++i) {
        auto holder = std::make_shared<Sprite>();
        holder->setX(4 + (i % 12) * 26.5);
        holder->setY(6 + (i / 12) * 48.25);
        placeIn(*holder, picture(18, 16, 600 + i), 0, 0, 1.2, 1.1, ColorTransform());
        if (i % 3 == 0) placeIn(*holder, picture(8, 8, 700 + i), 10, 14, 1, 1, ColorTransform());
        many->addChild(holder);
        holders.push_back(holder);
    }
    const auto pixels = std::dynamic_pointer_cast<Bitmap>(holders[2]->getChildAt(0))->bitmapData();
    const auto small = std::dynamic_pointer_cast<Bitmap>(holders[6]->getChildAt(1));
    std::shared_ptr<BitmapData> shared;  // disposed in each pass
    const auto offStage = BitmapData::create(8, 8);
    std::uint32_t shade = 0x405060;
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    // Frames in a row (steps within a change) draw from the one before, drawn from the list too.
    const std::vector<Change> changes = {
        {"one holder moved", [&] { holders[20]->setY(holders[20]->y() + 2); }},
        {"two moved, one back",
         [&] {
             holders[20]->setY(holders[20]->y() - 2);
             holders[5]->setX(holders[5]->x() + 3);
         }},
        {"a holder given a picture more, then those after it moved",
         [&] {
             placeIn(*holders[7], picture(6, 6, 800), 2, 2, 2, 2, ColorTransform());
             h.step(1);
             holders[30]->setX(holders[30]->x() - 1);
             holders[44]->setY(holders[44]->y() + 1);
         }},
        {"a holder's picture taken out, then those after it moved",
         [&] {
             holders[9]->removeChildAt(1);
             h.step(1);
             holders[10]->setX(holders[10]->x() + 2);
             holders[47]->setX(holders[47]->x() - 2);
         }},
        {"an unmoved holder's pixels changed while one after it moved",
         [&] {
             pixels->fillRect(Rectangle(2, 2, 8, 6), 0xff40e0a0u);
             holders[45]->setY(holders[45]->y() + 1);
         }},
        {"a holder hidden", [&] { holders[15]->setVisible(false); }},
        {"and shown again", [&] { holders[15]->setVisible(true); }},
        {"a holder moved off the screen", [&] { holders[25]->setX(900); }},
        {"and back", [&] { holders[25]->setX(4 + 1 * 26.5); }},
        {"a picture not shown written, then a shown one, each while one holder moved",
         [&] {
             offStage->fillRect(Rectangle(0, 0, 4, 4), 0xff000000u | ++shade);
             holders[33]->setX(holders[33]->x() + 1);
             h.step(1);
             pixels->setPixel32(3, 3, 0xff000000u | ++shade);
             holders[34]->setX(holders[34]->x() - 1);
         }},
        {"a shown picture written twice a frame apart, nothing moved",
         [&] {
             pixels->fillRect(Rectangle(0, 0, 3, 3), 0xff102030u + ++shade);
             h.step(1);
             pixels->fillRect(Rectangle(4, 4, 3, 3), 0xff302010u + ++shade);
         }},
        {"a shown picture disposed", [&] { shared->dispose(); }},
    };
    for (const bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patched" : "each child given again or walked");
        ctx().setPatchRows(patch);
        shared = picture(8, 8, 706);
        small->setBitmapData(shared);
        h.step(3);
        const std::uint64_t before = ctx().patchedRows();
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            // Two frames first: the first after the plain frame walks the holders again, the second
            // is drawn from it (one holder nudged), and so is the change.
            for (int k = 0; k < 2; ++k) {
                holders[0]->setX(holders[0]->x() == 4 ? 5 : 4);
                h.step(1);
            }
            change();
            h.step(1);
            // Drawn in the changed areas, where stale pixels would stay; the frame as it was
            // presented (a screenshot presents the next one).
            EXPECT_TRUE(!patch || ctx().stats().changedAreas > 0);
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        EXPECT_EQ(ctx().patchedRows() > before, patch);
    }
    ctx().setPatchRows(true);
}

TEST_F(Shortcuts, AContainerOfManyInsideAChangedChildOfAnotherIsTheWholeRedraw) {
    // 40 holders; the fourth holds 40 pictures of its own. A move inside it makes both containers
    // draw from their last walks, the inner one while the outer one walks its changed children.
    h.stage().setBackgroundColor(0x203040);
    auto outer = std::make_shared<Sprite>();
    h.stage().addChild(outer);
    std::vector<std::shared_ptr<Sprite>> holders;
    for (int i = 0; i < 40; ++i) {
        auto holder = std::make_shared<Sprite>();
        holder->setX(4 + (i % 10) * 30.5);
        holder->setY(6 + (i / 10) * 56.25);
        placeIn(*holder, picture(16, 14, 900 + i), 0, 0, 1.1, 1.2, ColorTransform());
        outer->addChild(holder);
        holders.push_back(holder);
    }
    auto inner = std::make_shared<Sprite>();
    inner->setY(20);
    holders[3]->addChild(inner);
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 40; ++i) {
        placeIn(*inner, picture(3, 3, 1000 + i), (i % 8) * 3.5, (i / 8) * 4.25, 1, 1, ColorTransform());
        dots.push_back(std::dynamic_pointer_cast<Bitmap>(inner->getChildAt(i)));
    }
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a dot moved", [&] { dots[9]->setX(dots[9]->x() + 2); }},
        {"a dot moved, holders after it too",
         [&] {
             dots[30]->setY(dots[30]->y() + 1);
             holders[7]->setX(holders[7]->x() + 2);
             holders[21]->setY(holders[21]->y() - 1);
         }},
        {"holders before and after it moved, two dots too",
         [&] {
             holders[1]->setY(holders[1]->y() + 2);
             dots[2]->setX(dots[2]->x() - 1);
             dots[35]->setX(dots[35]->x() + 1);
             holders[38]->setX(holders[38]->x() - 2);
         }},
        {"a dot given a picture more", [&] { dots[12]->setBitmapData(picture(5, 4, 1100)); }},
    };
    for (const bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patched" : "each child given again or walked");
        ctx().setPatchRows(patch);
        h.step(3);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            // The first frame after the whole redraw walks the holders again; the change's is
            // drawn from it.
            for (int k = 0; k < 2; ++k) {
                holders[30]->setX(holders[30]->x() == 4 ? 5 : 4);
                dots[20]->setY(dots[20]->y() + (k % 2 ? -1 : 1));
                if (k == 1) change();
                const std::uint64_t rowsBefore = ctx().patchedRows();
                h.step(1);
                // Drawn from the frame before: both rows patched, the inner one within the outer's.
                if (k == 1) {
                    EXPECT_EQ(ctx().patchedRows() - rowsBefore, patch ? 2u : 0u);
                }
            }
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
    }
    ctx().setPatchRows(true);
}

TEST_F(Shortcuts, ARowDrawnFromItsLastWalksAfterDrawsBeforeItCameAndWentIsTheWholeRedraw) {
    // A sprite drawn before a container of many gains and loses pictures while holders in the row
    // move: the row's draws are given again further on or back in the frame's list, frame after
    // frame, its unchanged children's slices following them there, until a change of how many
    // draws a holder gives, or a walk of every child, puts each slice in its place again.
    h.stage().setBackgroundColor(0x203040);
    auto lead = std::make_shared<Sprite>();
    h.stage().addChild(lead);
    auto many = std::make_shared<Sprite>();
    many->setY(40);
    h.stage().addChild(many);
    std::vector<std::shared_ptr<Sprite>> holders;
    for (int i = 0; i < 48; ++i) {
        auto holder = std::make_shared<Sprite>();
        holder->setX(4 + (i % 12) * 26.5);
        holder->setY((i / 12) * 38.25);
        placeIn(*holder, picture(18, 16, 900 + i), 0, 0, 1.2, 1.1, ColorTransform());
        if (i % 4 == 1) placeIn(*holder, picture(8, 8, 1000 + i), 10, 14, 1, 1, ColorTransform());
        many->addChild(holder);
        holders.push_back(holder);
    }
    int leadPictures = 0;
    const auto leadTo = [&](int count) {
        while (lead->numChildren() > count)
            lead->removeChildAt(lead->numChildren() - 1);
        for (; lead->numChildren() < count; ++leadPictures)
            placeIn(*lead, picture(10, 10, 1100 + leadPictures), 4 + lead->numChildren() * 14, 6, 1, 1,
                    ColorTransform());
    };
    leadTo(2);
    // Frame k of a run: the lead's count of pictures, the holders moved (by whole pixels, so each
    // gives as many draws as before), and now and then one given a picture more or taken one.
    const auto frame = [&](int k) {
        if (k % 2 == 1) leadTo(1 + (k * 5) % 4);
        auto& moved = *holders[std::size_t(7 + (k * 11) % 41)];
        moved.setY(moved.y() + (k % 3 == 0 ? 2 : -1));
        holders[std::size_t((k * 17) % 48)]->setX(holders[std::size_t((k * 17) % 48)]->x() + 1);
        if (k % 7 == 5)
            placeIn(*holders[std::size_t(k % 48)], picture(6, 6, 1200 + k), 3, 3, 1, 1, ColorTransform());
        if (k % 9 == 8 && holders[std::size_t(k % 48)]->numChildren() > 1)
            holders[std::size_t(k % 48)]->removeChildAt(1);
    };
    struct Run {
        std::string what;
        int frames;
        std::function<void()> after;  // within the run's last frame
    };
    const std::vector<Run> runs = {
        {"one frame", 1, [] {}},
        {"two frames", 2, [] {}},
        {"five frames", 5, [] {}},
        {"twelve frames, a holder given a picture more on the way", 12, [] {}},
        {"four frames, then only the lead changed", 4, [&] { leadTo(3); }},
        {"six frames, then every child walked (two swapped)", 6,
         [&] { many->setChildIndex(holders[3].get(), 9); }},
        {"three frames, then a holder moved off the screen", 3, [&] { holders[30]->setX(700); }},
        {"twenty frames", 20, [] {}},
    };
    int k = 0;
    for (const bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patched" : "each child given again or walked");
        ctx().setPatchRows(patch);
        const std::uint64_t patchedBefore = ctx().patchedRows();
        for (const auto& [what, frames, after] : runs) {
            SCOPED_TRACE(what);
            h.step(2);  // from the plain frame: walked, then drawn from that walk
            for (int f = 0; f < frames; ++f) {
                frame(k++);
                if (f + 1 == frames) after();
                h.step(1);
            }
            // Stale slices would give another child's draws, or none, where they lie now.
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        EXPECT_EQ(ctx().patchedRows() > patchedBefore, patch);
    }
    ctx().setPatchRows(true);
}

TEST_F(Shortcuts, TintedDrawsCarriedFromWalkToWalkAreTheWholeRedraw) {
    // Holders in two containers of many, most tinted (runs of neighbours sharing a tint, some
    // alone, some not tinted), move, gain and lose pictures and change tints while the others'
    // draws are carried on from the walk before: the frame as presented is the whole redraw.
    // A draw carried on with its tint from two walks back, or a place written and taken for the
    // shown one's, would show other pixels. Untinted too, and with the lists made anew each walk:
    // a list grown in place over a place the walk before wrote would show a stale draw there.
    h.stage().setBackgroundColor(0x102030);
    for (const bool inPlace : {true, false})
        for (const bool tinted : {true, false}) {
            SCOPED_TRACE(std::string(inPlace ? "lists grown in place" : "lists made anew") +
                         (tinted ? ", tinted" : ", untinted"));
            ctx().setListsInPlace(inPlace);
            const std::vector<ColorTransform> tints =
                tinted ? std::vector<ColorTransform>{ColorTransform(), ColorTransform(0.5, 1, 0.75),
                                                     ColorTransform(1, 1, 1, 0.55),
                                                     ColorTransform(0.8, 0.6, 1, 1, 40, 0, -20),
                                                     ColorTransform(1, 0.3, 0.3, 0.8)}
                       : std::vector<ColorTransform>(5);
            std::vector<std::shared_ptr<Sprite>> rows, holders;
            for (int r = 0; r < 2; ++r) {
                auto row = std::make_shared<Sprite>();
                row->setY(20 + r * 90);
                h.stage().addChild(row);
                rows.push_back(row);
                for (int i = 0; i < 40; ++i) {
                    auto holder = std::make_shared<Sprite>();
                    // Neighbours overlap: a changed area draws their carried draws again.
                    holder->setX(3 + (i % 10) * 17.5);
                    holder->setY((i / 10) * 14.5);
                    const ColorTransform& tint = tints[std::size_t(i % 11 < 4 ? 1 + r : (i * 7) % 5)];
                    placeIn(*holder, picture(14, 12, 300 + r * 50 + i), 0, 0, 1.5, 1.25, tint);
                    if (i % 3 == 1)
                        placeIn(*holder, picture(6, 7, 400 + i), 8, 9, 1, 1, tints[std::size_t(i % 5)]);
                    row->addChild(holder);
                    holders.push_back(holder);
                }
            }
            const auto frame = [&](int k) {
                auto& moved = *holders[std::size_t((k * 13) % 80)];
                moved.setY(moved.y() + (k % 2 == 0 ? 1 : -1));
                holders[std::size_t((k * 7 + 3) % 80)]->setX(holders[std::size_t((k * 7 + 3) % 80)]->x() + 1);
                if (k % 4 == 2) {
                    auto& pic = *holders[std::size_t((k * 5) % 80)]->getChildAt(0);
                    pic.setColorTransform(tints[std::size_t(k % 5)]);
                }
                if (k % 6 == 1)
                    placeIn(*holders[std::size_t((k * 3) % 80)], picture(5, 5, 500 + k), 2, 2, 1, 1,
                            tints[std::size_t(k % 5)]);
                if (k % 5 == 4 && holders[std::size_t((k * 11) % 80)]->numChildren() > 1)
                    holders[std::size_t((k * 11) % 80)]->removeChildAt(1);
            };
            int k = 0;
            for (const int frames : {1, 2, 3, 5, 8, 13, 4}) {
                SCOPED_TRACE(std::to_string(frames) + " frames");
                h.step(2);  // from the plain frame: walked, then drawn from that walk
                for (int f = 0; f < frames; ++f) {
                    frame(k++);
                    if (k == 20) rows[1]->setChildIndex(holders[42].get(), 12);  // every child walked
                    h.step(1);
                }
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            }
            EXPECT_GT(ctx().patchedRows(), 0u);
            for (auto& row : rows)
                h.stage().removeChild(row.get());
        }
    ctx().setListsInPlace(true);
}
TEST_F(Shortcuts, IconsBobbingOnTheSamePixelsAreTheWholeRedrawsPicture) {
    // 40 holders in a container of many drawn at half size, each with an icon that bobs by 0.3
    // (0.15 of a pixel) a frame: a scaled picture (some smoothed), a round shape's raster, some a
    // picture drawn one to one, some a text.
    // Most bobs keep every draw on its pixels and mark nothing; the changes below must still show,
    // each in the frame as presented.
    h.stage().setBackgroundColor(0x283848);
    auto many = std::make_shared<Sprite>();
    many->setScaleX(0.5);
    many->setScaleY(0.5);
    many->setX(3.3);
    h.stage().addChild(many);
    std::vector<std::shared_ptr<Sprite>> holders, icons;
    std::vector<std::shared_ptr<Bitmap>> pics;
    for (int i = 0; i < 40; ++i) {
        auto holder = std::make_shared<Sprite>();
        holder->setX(10 + (i % 10) * 61.7);
        holder->setY(20 + (i / 10) * 93.3);
        auto icon = std::make_shared<Sprite>();
        icon->setY(0.4 * i);
        pics.push_back(
            placeIn(*icon, picture(20, 18, 900 + i), 0, 0, 1.3, 1.7, ColorTransform(), i % 3 == 0));
        auto round = std::make_shared<Shape>();
        round->graphics().beginFill(0xe0a020);
        round->graphics().drawCircle(30, 10, 7.5);
        round->graphics().endFill();
        icon->addChild(round);
        // Drawn one to one, from its own pixels.
        if (i % 5 == 2) placeIn(*icon, picture(6, 6, 950 + i), 4, 22, 2, 2, ColorTransform());
        if (i % 4 == 1) {
            auto text = std::make_shared<TextField>();
            text->setText("12");
            text->setY(34);
            icon->addChild(text);
        }
        holder->addChild(icon);
        many->addChild(holder);
        holders.push_back(holder);
        icons.push_back(icon);
    }
    // Against the screen's edge, and inside a clip of its holder.
    holders[9]->setX(612.3);
    holders[39]->setY(372.9);
    holders[13]->setScrollRect(Rectangle(0, 0, 60, 44));
    bool holderBobs = false, sideways = false;
    const auto bob = [&] {
        for (auto& icon : icons) {
            icon->setY(icon->y() + 0.3);
            if (sideways) icon->setX(icon->x() - 0.25);
        }
        if (holderBobs) holders[6]->setY(holders[6]->y() + 0.2);
    };
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"bobbing alone", [] {}},
        {"an icon moved sideways by a fraction", [&] { icons[3]->setX(icons[3]->x() + 0.3); }},
        {"a holder moved by a fraction", [&] { holders[5]->setY(holders[5]->y() + 0.7); }},
        {"a holder bobbing too, from then on", [&] { holderBobs = true; }},
        {"the icons drifting sideways too, from then on", [&] { sideways = true; }},
        {"the container moved by a fraction", [&] { many->setX(many->x() + 0.35); }},
        {"an icon's pixels changed",
         [&] { pics[7]->bitmapData()->fillRect(Rectangle(1, 1, 9, 7), 0xff20d0f0u); }},
        {"an icon's picture grown", [&] { pics[8]->setScaleY(pics[8]->scaleY() + 0.05); }},
        {"an icon faded", [&] { icons[11]->setAlpha(0.6); }},
        {"an icon hidden", [&] { icons[12]->setVisible(false); }},
        {"and shown again", [&] { icons[12]->setVisible(true); }},
        {"an icon's shape drawn again",
         [&] {
             auto& g = static_cast<Shape&>(*icons[14]->getChildAt(1)).graphics();
             g.beginFill(0x40c040);
             g.drawRect(0, 0, 6, 5);
             g.endFill();
         }},
        {"an icon scaled", [&] { icons[15]->setScaleX(1.02); }},
        {"a text changed",
         [&] {
             static_cast<TextField&>(*icons[17]->getChildAt(icons[17]->numChildren() - 1)).setText("345");
         }},
    };
    struct Way {
        bool on, covered;
    };
    for (const Way way : {Way{true, true}, Way{true, false}, Way{false, true}}) {
        const bool on = way.on;
        SCOPED_TRACE(std::string(on ? "moves on the same pixels unmarked" : "every move marked") +
                     (way.covered ? ", boxes covering their bands" : ", boxes where the icons are"));
        ctx().setMovesOnPixels(on);
        platform::display::drawn::setBandsCovered(way.covered);
        holderBobs = sideways = false;
        const std::uint64_t before = ctx().bandsFound();
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            // Frames in a row: the first after the plain frame finds the bands, the others bob
            // inside them or past them.
            for (int k = 0; k < 6; ++k) {
                bob();
                h.step(1);
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "frame " << k << ", largest channel difference " << d.largest;
                for (int j = 0; j < 2; ++j) {
                    bob();
                    h.step(1);
                }
            }
            // The change with a bob, and with bobs after it in frames in a row (the bands found
            // before the change in use, then those found after it); applied twice, to no more
            // change where it sets a value.
            for (const int frames : {1, 5}) {
                for (int k = 0; k < 3; ++k) {
                    bob();
                    h.step(1);
                }
                change();
                for (int k = 0; k < frames; ++k) {
                    bob();
                    h.step(1);
                }
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << frames << " frames, largest channel difference " << d.largest;
            }
        }
        EXPECT_EQ(ctx().bandsFound() > before, on);
    }
    ctx().setMovesOnPixels(true);
    platform::display::drawn::setBandsCovered(true);
}

TEST_F(Shortcuts, AContainerOfManyCulledByItsListOfChildrenInViewIsTheWholeRedraw) {
    // 80 holders in a scaled camera, most of them off the screen; each change moves some into the
    // view, out of it or about, adds, takes off or reorders them, or moves the camera.
    h.stage().setBackgroundColor(0x203020);
    ctx().setCullSubtrees(true);
    std::shared_ptr<Sprite> camera;
    std::vector<std::shared_ptr<Sprite>> holders;
    std::shared_ptr<DisplayObject> inner;
    // Made anew for each way, so that each meets the same frames.
    const auto make = [&] {
        if (camera) h.stage().removeChild(camera.get());
        camera = std::make_shared<Sprite>();
        camera->setX(-40.5);
        camera->setY(10.25);
        camera->setScaleX(1.25);
        camera->setScaleY(1.25);
        h.stage().addChild(camera);
        holders.clear();
        for (int i = 0; i < 80; ++i) {
            auto holder = std::make_shared<Sprite>();
            holder->setX(40 + (i % 20) * 30);
            holder->setY((i / 20) * 40);
            placeIn(*holder, picture(22, 20, 900 + i), 0, 0, 1, 1, ColorTransform());
            camera->addChild(holder);
            holders.push_back(holder);
        }
        inner = holders[12]->getChildAt(0);
    };
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"one moved into the view", [&] { holders[17]->setX(100); }},
        {"one moved out of it", [&] { holders[2]->setY(300); }},
        {"one moved about off it", [&] { holders[19]->setX(holders[19]->x() + 5); }},
        {"one moved to just past the edge", [&] { holders[6]->setX(296); }},
        {"and just into it", [&] { holders[6]->setX(294); }},
        {"a picture moved in a holder off the view into it", [&] { inner->setX(-150); }},
        {"one hidden", [&] { holders[21]->setVisible(false); }},
        {"and shown", [&] { holders[21]->setVisible(true); }},
        {"one added in the view",
         [&] {
             auto extra = std::make_shared<Sprite>();
             extra->setX(70);
             extra->setY(15);
             placeIn(*extra, picture(10, 10, 990), 0, 0, 1, 1, ColorTransform());
             camera->addChildAt(extra, 3);
         }},
        {"one in it taken off", [&] { camera->removeChild(holders[22].get()); }},
        {"one in it put over the others", [&] { camera->setChildIndex(holders[1].get(), 79); }},
        {"the camera moved", [&] { camera->setX(camera->x() - 90); }},
        {"the camera scaled", [&] { camera->setScaleX(1.0); }},
        {"one moved in the moved camera", [&] { holders[9]->setY(holders[9]->y() + 3); }},
    };
    std::vector<int> culled[2];
    for (const bool byList : {true, false})
        for (const bool fromList : {true, false}) {
            SCOPED_TRACE(std::string(byList ? "by the list" : "by every box") +
                         (fromList ? ", from the list" : ", by a second walk"));
            ctx().setCullByList(byList);
            ctx().setDrawFromList(fromList);
            make();
            h.step(3);
            for (const auto& [what, change] : changes) {
                SCOPED_TRACE(what);
                // A nudge first: the change's frame follows one drawn where it changed.
                holders[0]->setX(holders[0]->x() == 40 ? 41 : 40);
                h.step(1);
                change();
                h.step(1);
                if (fromList) culled[byList].push_back(ctx().stats().culledSubtrees);
                const auto held = h.backend().capture();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            }
        }
    // The same children passed over either way.
    EXPECT_EQ(culled[1].size(), changes.size());
    EXPECT_EQ(culled[1], culled[0]);
    ctx().setCullByList(true);
    ctx().setDrawFromList(true);
}

TEST_F(Shortcuts, AFrameWhoseDrawsShiftedPlacesIsTheWholeRedrawsPicture) {
    // As many draws as shown, but not each at its place: one taken out of a crowd and another put
    // in elsewhere, two swapped, one replaced at its place. Every place that differs is drawn
    // again, in the old box and the new.
    h.stage().setBackgroundColor(0x203040);
    add(backdrop(), 0, 0, 2, 1.7);
    auto crowd = std::make_shared<Sprite>();
    h.stage().addChild(crowd);
    for (int i = 0; i < 40; ++i)
        placeIn(*crowd, picture(10 + i % 3, 9 + i % 4, 50 + i), 8 + (i % 10) * 30.5, 10 + (i / 10) * 40.25,
                1.5, 1.3, ColorTransform(), i % 2);
    h.step(3);
    const auto kid = [&](int i) { return crowd->getChildAt(i); };
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"one out, another in elsewhere",
         [&] {
             crowd->removeChildAt(5);
             placeIn(*crowd, picture(14, 14, 90), 250.5, 170, 1.2, 1.2, ColorTransform());
         }},
        {"two overlapping swapped",
         [&] {
             kid(12)->setX(kid(13)->x() - 6);
             h.step(1);
             crowd->swapChildrenAt(12, 13);
         }},
        {"one out, one in at the same place with other pixels",
         [&] {
             const double x = kid(30)->x(), y = kid(30)->y();
             crowd->removeChildAt(30);
             placeIn(*crowd, picture(11, 9, 91), x, y, 1.5, 1.3, ColorTransform());
             crowd->setChildIndex(kid(crowd->numChildren() - 1).get(), 30);
         }},
    };
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "matched in place" : "matched by signature");
        ctx().setMatchInPlace(inPlace);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            change();
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
    }
    ctx().setMatchInPlace(true);
}

TEST_F(Shortcuts, AChangeInAContainerOfManyRedrawsEveryNeighbourItMeets) {
    h.stage().setBackgroundColor(0x102030);
    // A grid of children touching each other (some overlapping), a holder of two, a text, a glow
    // that reaches past its box, and a fill under some.
    auto many = std::make_shared<Sprite>();
    many->setX(12.5);
    many->setY(8.25);
    h.stage().addChild(many);
    auto ground = std::make_shared<Shape>();
    ground->graphics().beginFill(0x406020);
    ground->graphics().drawRect(0, 0, 130, 70);
    many->addChild(ground);
    std::vector<std::shared_ptr<Bitmap>> grid;
    for (int i = 0; i < 40; ++i) {
        auto pic = std::make_shared<Bitmap>(picture(24, 18, 60 + i));
        pic->setX((i % 8) * 24 + (i / 8 == 2 ? 6 : 0));
        pic->setY((i / 8) * 18.5);
        many->addChild(pic);
        grid.push_back(pic);
    }
    auto pair = std::make_shared<Sprite>();
    pair->setX(200);
    pair->setY(20);
    auto first = std::make_shared<Bitmap>(picture(16, 16, 110));
    auto second = std::make_shared<Bitmap>(picture(16, 16, 111));
    second->setX(10);
    second->setY(12);
    pair->addChild(first);
    pair->addChild(second);
    many->addChild(pair);
    auto text = std::make_shared<TextField>();
    text->setText("等级 7");
    text->setX(200);
    text->setY(60);
    many->addChild(text);
    auto glow = std::make_shared<TextField>();
    glow->setText("88");
    glow->setX(200);
    glow->setY(95);
    glow->setFilters({std::make_shared<GlowFilter>(0xffff00, 1, 6, 6)});
    many->addChild(glow);
    auto nearGlow = std::make_shared<Bitmap>(picture(6, 6, 112));
    nearGlow->setX(225);
    nearGlow->setY(92);
    many->addChild(nearGlow);

    h.step(3);
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"a picture moved by a fraction onto its neighbour", [&] { grid[9]->setX(grid[9]->x() + 0.6); }},
        {"a picture under others changed",
         [&] { grid[17]->bitmapData()->fillRect(Rectangle(0, 0, 24, 3), 0xffffffffu); }},
        {"a picture hidden", [&] { grid[26]->setVisible(false); }},
        {"a picture shown again", [&] { grid[26]->setVisible(true); }},
        {"the fill under some grown", [&] { ground->graphics().drawRect(100, 40, 40, 10); }},
        {"one of a holder's two moved", [&] { second->setY(second->y() - 2.5); }},
        {"a text changed", [&] { text->setText("等级 8"); }},
        {"a picture inside a glow's reach moved", [&] { nearGlow->setY(nearGlow->y() + 1.5); }},
        {"a picture moved in a flipped container",
         [&] {
             many->setScaleX(-1.25);
             many->setX(300);
             h.step(1);
             grid[3]->setY(grid[3]->y() + 1.5);
         }},
    };
    // Drawn by a second walk that passes over the unchanged children, then from the first walk's
    // list of draws.
    for (const bool fromList : {false, true}) {
        ctx().setDrawFromList(fromList);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what + (fromList ? ", from the list" : ", by a second walk"));
            change();
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            EXPECT_GT(fromList ? ctx().stats().replayed : ctx().stats().unchangedSubtrees, 0);
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            h.step(1);
        }
    }
}

// A frame drawn where it changed from the first walk's list of draws: every unchanged neighbour a
// changed area meets is drawn again under its own clip, mask, filter, colour and place, in its
// order, with its picture as it is now.
TEST_F(Shortcuts, AFrameDrawnFromTheListOfDrawsIsTheWholeRedrawsPicture) {
    h.stage().setBackgroundColor(0x203040);
    // A picture at its own size across the edges of a scroll rectangle.
    auto clip = std::make_shared<Sprite>();
    clip->setScrollRect(Rectangle(0, 0, 60, 40));
    clip->setX(20);
    clip->setY(20);
    auto clipped = placeIn(*clip, picture(80, 50, 1), -10, -5, 1, 1, ColorTransform());
    h.stage().addChild(clip);
    // Inside a rectangular mask (a clip) and a round one (cut exactly).
    auto boxed = std::make_shared<Sprite>();
    boxed->setX(110);
    boxed->setY(20);
    placeIn(*boxed, picture(50, 50, 2), 0, 0, 1, 1, ColorTransform());
    auto boxMask = std::make_shared<Shape>();
    boxMask->graphics().beginFill(0);
    boxMask->graphics().drawRect(118, 26, 30, 25);
    boxed->setMask(boxMask);
    h.stage().addChild(boxed);
    auto round = std::make_shared<Sprite>();
    round->setX(190);
    round->setY(20);
    placeIn(*round, picture(40, 40, 3), 0, 0, 1, 1, ColorTransform());
    auto roundMask = std::make_shared<Shape>();
    roundMask->graphics().beginFill(0);
    roundMask->graphics().drawCircle(210, 40, 16);
    round->setMask(roundMask);
    h.stage().addChild(round);
    // A glowing holder, a drawn circle, a part-transparent fill and a tinted picture.
    auto glowing = std::make_shared<Sprite>();
    glowing->setX(30);
    glowing->setY(110);
    placeIn(*glowing, picture(20, 16, 4), 0, 0, 1, 1, ColorTransform());
    glowing->setFilters({std::make_shared<GlowFilter>(0x00ffff, 1, 5, 5)});
    h.stage().addChild(glowing);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0xcc8844);
    circle->graphics().drawCircle(110, 130, 18);
    h.stage().addChild(circle);
    auto fill = std::make_shared<Sprite>();
    fill->graphics().beginFill(0x66aa33, 0.6);
    fill->graphics().drawRect(150, 105, 50, 45);
    h.stage().addChild(fill);
    const auto first = picture(30, 24, 5), second = picture(30, 24, 6);
    auto tinted = add(first, 215, 110, 1, 1);
    tinted->setColorTransform(ColorTransform(0.6, 1, 0.8, 0.9, 30, -10, 5, 0));
    // Over them all, the one that moves.
    auto mover = add(picture(14, 14, 7), 0, 0, 1, 1);

    h.step(3);
    struct Change {
        std::string what;
        std::function<void()> change;
    };
    const auto moveTo = [&](double x, double y) {
        return [&mover, x, y] {
            mover->setX(x);
            mover->setY(y);
        };
    };
    const std::vector<Change> changes = {
        {"moved over a picture cut by a scroll rectangle", moveTo(70, 50)},
        {"moved over a picture in a rectangular mask", moveTo(140, 40)},
        {"moved over a picture in a round mask", moveTo(200, 30)},
        {"moved over a glowing holder", moveTo(40, 112)},
        {"moved over a drawn circle and a fill", moveTo(120, 120)},
        {"moved over a tinted picture", moveTo(225, 120)},
        {"a picture's source swapped",
         [&] { tinted->setBitmapData(tinted->bitmapData() == first ? second : first); }},
        {"its pixels changed", [&] { tinted->bitmapData()->fillRect(Rectangle(3, 3, 6, 5), 0xff30c0f0u); }},
        {"its tint changed",
         [&] {
             auto ct = tinted->colorTransform();
             ct.redOffset = ct.redOffset > 0 ? -20 : 30;
             tinted->setColorTransform(ct);
         }},
        {"moved inside its scroll rectangle", [&] { clipped->setX(clipped->x() == -10 ? -14 : -10); }},
        {"the scroll rectangle scrolled",
         [&] { clip->setScrollRect(Rectangle(clip->scrollRect()->x == 0 ? 3 : 0, 0, 60, 40)); }},
        {"the round mask moved", [&] { roundMask->setX(roundMask->x() == 0 ? 5 : 0); }},
        {"the circle drawn again larger",
         [&] {
             circle->graphics().clear();
             circle->graphics().beginFill(0xcc8844);
             circle->graphics().drawCircle(110, 130, circle->graphics().bounds().width > 36.5 ? 18 : 21);
         }},
        {"the circle shown again after its raster went",
         [&] {
             circle->setVisible(false);
             h.step(200);
             circle->setVisible(true);
         }},
        {"the mover put under the rest and back",
         [&] {
             moveTo(220, 115)();
             h.step(1);
             h.stage().setChildIndex(
                 mover.get(), h.stage().getChildIndex(mover.get()) == 0 ? h.stage().numChildren() - 1 : 0);
         }},
    };
    for (const bool fromList : {true, false}) {
        ctx().setDrawFromList(fromList);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what + (fromList ? ", from the list" : ", by a second walk"));
            change();
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            EXPECT_EQ(ctx().stats().replayed > 0, fromList);
            const auto held = h.screenshot();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
            h.step(1);
        }
    }
    ctx().setDrawFromList(true);
}

// Subtrees of a container of many taken again from the last walk's draws, without entering them:
// every change inside one, above it or beside it shows as the whole redraw shows it, and a frame
// drawn whole from the list of draws is the walk's picture.
TEST_F(Shortcuts, ASubtreeTakenAgainFromTheLastWalkShowsEveryChangeInsideIt) {
    h.stage().setBackgroundColor(0x183048);
    // Each way on a street of its own: every change below is a real one.
    // quick: the rasters keep their numbers and graphics drawn for their node leave its entry unread.
    // patch: a street in which houses changed is given again whole with those walked again.
    const auto run = [&](bool reuse, bool byMarks, bool quick, bool byRecords = true, bool patch = true) {
        // A camera over a clip over a street of 40 houses: a fill, a picture and, in some, a drawn
        // circle, a text or a holder of two.
        auto camera = std::make_shared<Sprite>();
        camera->setX(6.5);
        camera->setY(4.25);
        camera->setScaleX(0.8);
        camera->setScaleY(0.75);
        h.stage().addChild(camera);
        auto clip = std::make_shared<Sprite>();
        clip->setScrollRect(Rectangle(0, 0, 380, 250));
        camera->addChild(clip);
        auto street = std::make_shared<Sprite>();
        clip->addChild(street);
        struct House {
            std::shared_ptr<Sprite> node;
            std::shared_ptr<Bitmap> pic;
            std::shared_ptr<Shape> circle;
            std::shared_ptr<TextField> text;
            std::shared_ptr<Sprite> pair;
        };
        std::vector<House> houses;
        const auto makeHouse = [&](int i) {
            House house{
                std::make_shared<Sprite>(), std::make_shared<Bitmap>(picture(26, 20, 300 + i)), {}, {}, {}};
            house.node->setX((i % 8) * 44 + 3);
            house.node->setY((i / 8) * 46 + 5);
            house.node->graphics().beginFill(0x80a050 + i * 0x10203);
            house.node->graphics().drawRect(0, 0, 40, 8);
            house.pic->setY(9);
            house.node->addChild(house.pic);
            if (i % 5 == 1) {
                house.circle = std::make_shared<Shape>();
                house.circle->graphics().beginFill(0xd08030);
                house.circle->graphics().drawCircle(34, 24, 6);
                house.node->addChild(house.circle);
            }
            if (i % 7 == 2) {
                house.text = std::make_shared<TextField>();
                house.text->setText(std::to_string(i));
                house.text->setX(14);
                house.text->setY(18);
                house.node->addChild(house.text);
            }
            if (i % 9 == 4) {
                house.pair = std::make_shared<Sprite>();
                house.pair->addChild(std::make_shared<Bitmap>(picture(10, 10, 400 + i)));
                auto second = std::make_shared<Bitmap>(picture(10, 10, 500 + i));
                second->setX(6);
                second->setY(5);
                house.pair->addChild(second);
                house.pair->setX(28);
                house.pair->setY(30);
                house.node->addChild(house.pair);
            }
            return house;
        };
        for (int i = 0; i < 40; ++i) {
            houses.push_back(makeHouse(i));
            street->addChild(houses.back().node);
        }
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawCircle(20, 20, 14);
        // Beside the street: a picture moved to have each frame walked with the last one's slices.
        auto nudge = add(picture(8, 8, 99), 300, 180, 1, 1);
        const auto swapped = picture(26, 20, 98);

        struct Change {
            std::string what;
            std::function<void()> change;
            bool reused;  // some houses are taken again in the frame after it
        };
        const std::vector<Change> changes = {
            {"a house's picture moved", [&] { houses[3].pic->setX(houses[3].pic->x() + 2.5); }, true},
            {"a house faded", [&] { houses[4].node->setAlpha(houses[4].node->alpha() == 1 ? 0.5 : 1); },
             true},
            {"a house tinted", [&] { houses[5].node->setColorTransform(ColorTransform(0.5, 1, 0.7, 1)); },
             true},
            {"a house's pixels changed",
             [&] { houses[6].pic->bitmapData()->fillRect(Rectangle(2, 2, 9, 6), 0xff20f0c0u); }, true},
            {"a house's picture swapped", [&] { houses[7].pic->setBitmapData(swapped); }, true},
            {"the swapped picture's pixels changed",
             [&] { swapped->fillRect(Rectangle(0, 0, 5, 5), 0xffff0000u); }, true},
            {"a house's picture smoothed", [&] { houses[8].pic->setSmoothing(true); }, true},
            {"the smoothed picture made plain again", [&] { houses[8].pic->setSmoothing(false); }, true},
            {"a house's picture smoothed and its pixels changed",
             [&] {
                 houses[10].pic->setSmoothing(true);
                 houses[10].pic->bitmapData()->fillRect(Rectangle(4, 4, 8, 8), 0xff80f020u);
             },
             true},
            {"a text changed", [&] { houses[9].text->setText("九"); }, true},
            {"a circle drawn again", [&] { houses[11].circle->graphics().drawCircle(30, 30, 4); }, true},
            // A raster of the same size in the same place: only its pixels tell it apart.
            {"a circle in another colour",
             [&] {
                 auto& g = houses[1].circle->graphics();
                 g.clear();
                 g.beginFill(0x30a0f0);
                 g.drawCircle(34, 24, 6);
             },
             true},
            {"a house's fill drawn again",
             [&] {
                 houses[12].node->graphics().clear();
                 houses[12].node->graphics().beginFill(0x2040ff);
                 houses[12].node->graphics().drawRect(0, 0, 30, 12);
             },
             true},
            {"one of a holder's two moved", [&] { houses[13].pair->getChildAt(1)->setX(2); }, true},
            {"a house's child hidden", [&] { houses[14].pic->setVisible(false); }, true},
            {"a house's children in the other order",
             [&] { houses[16].node->setChildIndex(houses[16].circle.get(), 0); }, true},
            {"a picture moved from one house to another", [&] { houses[18].node->addChild(houses[17].pic); },
             true},
            {"a house faded while off the street, put back",
             [&] {
                 street->removeChild(houses[20].node.get());
                 houses[20].node->setAlpha(0.3);
                 houses[20].pic->setX(5);
                 street->addChild(houses[20].node);
             },
             true},
            {"a house freed and a new one put in",
             [&] {
                 street->removeChild(houses[21].node.get());
                 houses[21] = makeHouse(60);
                 street->addChildAt(houses[21].node, 21);
             },
             true},
            {"two houses swapped in their places",
             [&] { street->swapChildren(houses[25].node.get(), houses[26].node.get()); }, true},
            {"two houses far apart swapped, and one between moved",
             [&] {
                 street->swapChildren(houses[27].node.get(), houses[35].node.get());
                 houses[31].node->setX(houses[31].node->x() + 1);
             },
             true},
            {"a house moved and its picture drawn over",
             [&] {
                 houses[32].node->setY(houses[32].node->y() + 2);
                 houses[32].pic->bitmapData()->fillRect(Rectangle(0, 0, 6, 6), 0xff3060f0u);
             },
             true},
            {"a house given a third picture",
             [&] { houses[37].node->addChild(std::make_shared<Bitmap>(picture(6, 6, 97))); }, true},
            // Drawn in the changed areas: drawn whole, every picture shows its pixels as they are.
            {"a house's pixels changed while another moved",
             [&] {
                 ctx().setWeighAreas(false);
                 houses[2].pic->bitmapData()->fillRect(Rectangle(1, 1, 7, 5), 0xffc02080u);
                 houses[30].node->setY(houses[30].node->y() + 1);
             },
             true},
            {"houses moved in turn, one a frame, one twice",
             [&] {
                 for (int f = 0; f < 4; ++f) {
                     houses[36 + f % 3].node->setY(houses[36 + f % 3].node->y() + 1.5);
                     if (f < 3) h.step(1);
                 }
             },
             true},
            {"a house moved out of sight", [&] { houses[34].node->setX(900); }, true},
            {"and back", [&] { houses[34].node->setX((34 % 8) * 44 + 3); }, true},
            {"a house given one picture less", [&] { houses[38].node->removeChild(houses[38].pic.get()); },
             true},
            {"the houses after it moved", [&] { houses[39].node->setX(houses[39].node->x() - 2); }, true},
            {"a house taken off the street", [&] { street->removeChild(houses[33].node.get()); }, true},
            {"a house put back at the end", [&] { street->addChild(houses[33].node); }, true},
            // Every house at another place: each walked again, once.
            {"the last house put first", [&] { street->setChildIndex(houses[33].node.get(), 0); }, false},
            {"a house masked", [&] { houses[22].node->setMask(mask); }, true},
            {"its mask moved", [&] { mask->setX(mask->x() + 40); }, true},
            {"a house glowing",
             [&] { houses[23].node->setFilters({std::make_shared<GlowFilter>(0xffff00, 1, 4, 4)}); }, true},
            {"the clip scrolled", [&] { clip->setScrollRect(Rectangle(3, 2, 380, 250)); }, false},
            {"the camera tinted", [&] { camera->setColorTransform(ColorTransform(1, 0.8, 0.6, 1)); }, false},
            {"the camera moved", [&] { camera->setX(camera->x() + 1.5); }, false},
            {"the street shifted, drawn whole", [&] { street->setX(street->x() + 3); }, false},
        };
        const std::uint64_t patchedBefore = ctx().patchedRows();
        {
            ctx().setReuseUnchanged(reuse);
            ctx().setNotesByMarks(byMarks);
            ctx().setRasterIdentities(quick);
            ctx().setReadRecords(byRecords);
            ctx().setPatchRows(patch);
            platform::display::drawn::setGraphicsOwnerChecked(quick);
            h.step(2);
            for (const auto& [what, change, reused] : changes) {
                SCOPED_TRACE(
                    what + (reuse ? byMarks ? ", taken again by marks" : ", taken again" : ", walked") +
                    (quick ? "" : ", rasters looked up") + (byRecords ? "" : ", marks read from the nodes") +
                    (patch ? "" : ", each house given again or walked"));
                // Twice: the first walk after the plain frame slices the street again, the second
                // gives the untouched street whole.
                for (int k = 0; k < 2; ++k) {
                    nudge->setX(nudge->x() == 300 ? 301 : 300);
                    h.step(1);
                }
                change();
                h.step(1);
                EXPECT_EQ(ctx().stats().reusedSubtrees > 0, reuse && reused);
                const auto held = h.screenshot();
                const Difference d = compare(*plain(), *held);
                EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
                ctx().setWeighAreas(true);
            }
        }
        EXPECT_EQ(ctx().stats().changedAreas, 0);  // the last one drawn whole
        EXPECT_EQ(ctx().patchedRows() > patchedBefore, reuse && patch);
        h.stage().removeChild(camera.get());
        h.stage().removeChild(nudge.get());
    };
    // Taken again with the watched pictures told by their marks, reading every note, and walked.
    run(true, true, true);
    run(true, false, true);
    run(false, true, true);
    run(true, true, false);
    run(true, true, true, false);
    run(true, true, true, true, false);
    ctx().setPatchRows(true);
    ctx().setReuseUnchanged(true);
    ctx().setReadRecords(true);
    ctx().setNotesByMarks(true);
    ctx().setRasterIdentities(true);
    platform::display::drawn::setGraphicsOwnerChecked(true);
}

TEST_F(Shortcuts, RunsOfEveryLengthDrawnInPartAreTheWholeRedrawsPicture) {
    // Rows of opaque runs 1 to 40 texels long, part-transparent runs of 1 to 13 and clear gaps,
    // scaled (drawn from a copy) and in place (from the picture's own pixels), with dots of widths
    // 1 to 12 moving over them: the changed areas cut every run at every length.
    auto runs = BitmapData::create(64, 40, true, 0);
    for (int y = 0; y < 40; ++y) {
        int x = 1;
        const auto put = [&](int n, std::uint32_t a) {
            for (int i = 0; i < n && x < 64; ++i, ++x)
                runs->setPixel32(x, y, a << 24 | ((std::uint32_t(x * 29 + y * 83) * 2654435761u) >> 8));
        };
        put(1 + y, 0xff);
        put(1 + (y * 7) % 13, 0x90);
        x += y % 9;
        put(40 - y, 0xff);
        put(1 + y % 5, 0x30);
    }
    h.stage().setBackgroundColor(0x102030);
    add(backdrop(), 0, 0, 2, 1.7);
    add(runs, 10, 20, 1.5, 1.25);
    add(runs, 120, 30, 1, 1);
    add(runs, 200, 110, 1.75, 1.5);
    std::vector<std::shared_ptr<Bitmap>> dots;
    for (int i = 0; i < 12; ++i) {
        auto dot = BitmapData::create(i + 1, 3, true, 0);
        for (int x = 0; x <= i; ++x)
            for (int y = 0; y < 3; ++y)
                dot->setPixel32(x, y, (x + y) % 3 ? 0xffe0c040u : 0x8040a0e0u);
        dots.push_back(add(dot, 12 + (i % 4) * 60 + i, 24 + (i / 4) * 45 + i * 2, 1, 1));
    }
    h.step(2);
    for (const bool four : {true, false}) {
        SCOPED_TRACE(four ? "rows blended four at once" : "rows blended a pixel at a time");
        ctx().setBlendRowsFourAtOnce(four);
        for (int frame = 0; frame < 12; ++frame) {
            for (std::size_t i = 0; i < dots.size(); ++i) {
                dots[i]->setX(dots[i]->x() + 1 + double((frame + int(i)) % 3));
                dots[i]->setY(dots[i]->y() + (frame % 2 ? 1 : -1));
            }
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            const auto held = h.backend().capture();
            const Difference d = compare(*plain(), *held);
            EXPECT_EQ(d.pixels, 0) << "frame " << frame << ", largest channel difference " << d.largest;
        }
    }
    ctx().setBlendRowsFourAtOnce(true);
}

TEST_F(Shortcuts, ACopyKeptWithItsListedDrawIsTheOneItsKeyFinds) {
    // Scaled pictures under moving dots, drawn again from the list each frame: between them their
    // pixels change, a size changes, a picture is put in before them, one takes another picture
    // (and one a new picture where a freed one was), one moves within its whole pixels, one is
    // tinted, and the copies are dropped. Each frame as presented is the whole redraw's, that
    // redraw finding every copy by its key.
    struct Mode {
        const char* what;
        bool kept, carried;
    };
    for (const Mode& mode : {Mode{"copies kept with their draws and carried by their signatures", true, true},
                             Mode{"copies kept with their draws", true, false},
                             Mode{"copies found by their keys", false, false}}) {
        SCOPED_TRACE(mode.what);
        ctx().setCopyKeptWithDraw(mode.kept);
        ctx().setCarryCopies(mode.carried);
        const std::uint64_t carriedBefore = ctx().carriedDraws();
        add(backdrop(), 0, 0, 2, 1.7);
        auto crowd = std::make_shared<Sprite>();
        h.stage().addChild(crowd);
        auto a = picture(14, 12, 3), b = picture(9, 11, 4);
        std::vector<std::shared_ptr<Bitmap>> pics, dots;
        for (int i = 0; i < 12; ++i)
            pics.push_back(placeIn(*crowd, i % 3 ? a : b, 8 + (i % 6) * 50, 10 + (i / 6) * 90, 1.5, 1.25,
                                   ColorTransform()));
        // A crowd of draws far more than the areas: drawn draw by draw into the areas they meet.
        const auto small = picture(6, 5, 5);
        for (int i = 0; i < 240; ++i)
            placeIn(*crowd, small, (i % 24) * 13.1, 60 + (i / 24) * 13.7, 1.5, 1.25, ColorTransform());
        for (int i = 0; i < 12; ++i)
            dots.push_back(placeIn(*crowd, picture(5, 4, 9), 14 + (i % 6) * 50, 14 + (i / 6) * 90, 1, 1,
                                   ColorTransform()));
        h.step(2);
        const std::function<void()> changes[] = {
            [] {},
            [] {},
            [&] { a->fillRect(Rectangle(2, 2, 6, 5), 0xc080ff40u); },
            [&] { pics[4]->setScaleX(1.75); },
            [&] { crowd->addChildAt(std::make_shared<Bitmap>(b, "auto", false), 0); },
            [&] { pics[7]->setBitmapData(b); },
            [&] {
                a = picture(14, 12, 6);
                for (int i = 0; i < 12; i += 3)
                    pics[std::size_t(i) + 1]->setBitmapData(a);
            },
            [&] { pics[2]->setX(pics[2]->x() + 0.2); },
            [&] { pics[5]->setColorTransform(ColorTransform(0.5, 1, 0.75, 0.8)); },
            [&] {
                ctx().setKeepScaledCopies(false);
                h.step(1);
                ctx().setKeepScaledCopies(true);
                h.step(1);
            },
            [] {},
        };
        for (std::size_t step = 0; step < std::size(changes); ++step) {
            SCOPED_TRACE(step);
            changes[step]();
            for (std::size_t i = 0; i < dots.size(); ++i)
                dots[i]->setX(dots[i]->x() + ((step + i) % 2 ? 3 : -3));
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            const auto held = h.backend().capture();
            ctx().setCopyKeptWithDraw(false);
            const auto whole = drawn();
            ctx().setCopyKeptWithDraw(mode.kept);
            const Difference d = compare(*whole, *held);
            EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
        }
        const Difference d = compare(*plain(), *h.backend().capture());
        EXPECT_EQ(d.pixels, 0) << "plain, largest channel difference " << d.largest;
        EXPECT_EQ(ctx().carriedDraws() > carriedBefore, mode.carried);
        h.stage().removeChildren(0, h.stage().numChildren() - 1);
        h.step(1);
    }
    ctx().setCopyKeptWithDraw(true);
    ctx().setCarryCopies(true);
}
