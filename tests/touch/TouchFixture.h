/*
 * Base for the touch tests: SetUp() builds stage, holder and map, then attach() registers the
 * gesture and connects the counters. Tests send input through h and read the map, or bounds,
 * begins and ends, to see what the gesture did.
 */
#pragma once
// A headless stage with one 400 x 300 sprite at (100, 100) that carries a drag-scale gesture
// attached the way the island scene attaches it (no listener, propagation not stopped).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/render/TestHarness.h"
#include "touch/OSMultiTouch.h"
#include "touch/manipulators/MultiDragScaleRotate.h"

namespace touchtest {

struct TouchFixture : ::testing::Test {
    platform::render::TestHarness h{800, 480};
    // Stands between stage and map, so that a test can take the map off its parent or listen on an
    // ancestor.
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> map = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<touch::manipulators::MultiDragScaleRotate> gesture =
        std::make_shared<touch::manipulators::MultiDragScaleRotate>();
    // One entry for each call of the bound callback, the newest last.
    std::vector<std::vector<double>> bounds;
    int begins = 0, ends = 0;

    void SetUp() override {
        map->graphics().beginFill(0x336699);
        map->graphics().drawRect(0, 0, 400, 300);
        map->graphics().endFill();
        map->setX(100);
        map->setY(100);
        h.stage().addChild(holder);
        holder->addChild(map);
        // Off, so that lifting a finger adds no movement and positions can be compared exactly.
        gesture->isInertiaEnabled = false;
        gesture->isBringToFront = false;
        // Set here and not in attach(), so a test that detaches and attaches again gets back only
        // the begin and end counters.
        gesture->checkBoundFunction = [this](platform::display::DisplayObject&,
                                             const std::vector<double>& c) { bounds.push_back(c); };
        attach();
    }
    void attach() {
        touch::OSMultiTouch::getInstance().enableGesture(*map, gesture, nullptr, false);
        gesture->touchBeginFunction = [this](platform::display::DisplayObject&) { ++begins; };
        gesture->touchEndFunction = [this](platform::display::DisplayObject&) { ++ends; };
    }
    // The registry is one object shared by all tests. Without this, gestures whose callbacks point
    // at this fixture would stay registered after it is gone.
    void TearDown() override { touch::OSMultiTouch::getInstance().disableAllGesture(); }
    // Only for use while the map has a gesture attached; after the last one is detached there is
    // no manager to refer to.
    touch::TouchManager& manager() { return *touch::OSMultiTouch::getInstance().managerOf(map.get()); }
};

}  // namespace touchtest
