#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DrawnBounds.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace platform::display;

namespace {

// A bobbing icon held by its band frame after frame (its box covering the band, so that its moves
// are told by its record's band alone when covers are kept), then a change: its next moves mark
// what the whole test marks, covers kept or not.
TEST(HeldMoves, MovesHeldByACoveringBandMarkOnceTheBandNoLongerHolds) {
    struct Scene {
        std::shared_ptr<Sprite> root, holder, icon;
        std::shared_ptr<Shape> kid;  // drawn by the icon
    };
    const auto bandAround = [](const DisplayObject& n) { return Rectangle(n.x() - 1, n.y() - 1, 2, 2); };
    const auto bob = [](DisplayObject& n, double dy) { n.setY(n.y() + dy); };
    struct Case {
        const char* name;
        // Between the frames the icon was held in and the last one.
        std::function<void(Scene&)> before;
        // In the last frame, after the walk.
        std::function<void(Scene&, std::uint64_t walk)> last;
        bool iconMarked, kidMarked;  // a child's mark marks the icon too
    };
    const Case cases[] = {
        {"bobbing alone", [](Scene&) {}, [&](Scene& s, std::uint64_t) { bob(*s.icon, 0.1); }, false, false},
        {"the icon faded a frame before", [](Scene& s) { drawn::noteChange(s.icon.get()); },
         [&](Scene& s, std::uint64_t) { bob(*s.icon, 0.1); }, true, false},
        {"the icon's drawing drawn again a frame before",
         [](Scene& s) { s.kid->graphics().drawRect(0, 0, 3, 3); },
         [&](Scene& s, std::uint64_t) { bob(*s.icon, 0.1); }, true, false},
        {"a band below the icon held a frame before, then both moving",
         [&](Scene& s) {
             drawn::setBand(*s.kid, bandAround(*s.kid), drawn::beginWalk());
             drawn::beginWalk();
             bob(*s.kid, 0.1);
         },
         [&](Scene& s, std::uint64_t) {
             bob(*s.icon, 0.1);
             bob(*s.kid, 0.1);
         },
         true, true},
        {"a band below the icon found in the walk, the icon moving first", [](Scene&) {},
         [&](Scene& s, std::uint64_t walk) {
             drawn::setBand(*s.kid, bandAround(*s.kid), walk);
             bob(*s.icon, 0.1);
             bob(*s.kid, 0.1);
         },
         true, true},
    };
    for (const bool kept : {true, false})
        for (const bool deferred : {true, false})
            for (const auto& c : cases) {
                drawn::setCoversKept(kept);
                drawn::setMovesDeferred(deferred);
                SCOPED_TRACE(std::string(c.name) + (kept ? ", covers kept" : ", every move tested whole") +
                             (deferred ? ", moves settled together" : ", moves at once"));
                Scene s{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                        std::make_shared<Shape>()};
                // The child well inside the icon's backdrop: its moves leave the icon's bounds as they are.
                auto backdrop = std::make_shared<Shape>();
                backdrop->graphics().beginFill(0x0000ff);
                backdrop->graphics().drawRect(0, 0, 24, 24);
                s.icon->addChild(backdrop);
                s.kid->graphics().beginFill(0x00ff00);
                s.kid->graphics().drawRect(0, 0, 8, 8);
                s.kid->setX(8);
                s.kid->setY(8);
                s.icon->addChild(s.kid);
                s.icon->setY(10);
                s.holder->setX(100);
                s.holder->addChild(s.icon);
                s.root->addChild(s.holder);
                ASSERT_NE(drawn::boundsOf(*s.root), nullptr);
                drawn::setBand(*s.icon, bandAround(*s.icon), drawn::beginWalk());
                // Held, then covering its band, then held by its record alone.
                for (const double dy : {0.1, -0.1, 0.1, -0.1}) {
                    drawn::beginWalk();
                    bob(*s.icon, dy);
                }
                const std::uint64_t heldTo = drawn::beginWalk();
                EXPECT_LT(drawn::markOf(*s.icon).mark, heldTo);
                c.before(s);
                const std::uint64_t walk = drawn::beginWalk();
                c.last(s, walk);
                EXPECT_EQ(drawn::markOf(*s.icon).mark >= walk, c.iconMarked) << "the icon";
                EXPECT_EQ(drawn::markOf(*s.kid).mark >= walk, c.kidMarked) << "its child";
            }
    drawn::setMovesDeferred(true);
    drawn::setCoversKept(true);
}

}  // namespace
