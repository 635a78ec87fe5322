// A screen of the new controls built from layout XML through its generated class: every tag gives
// its real control, the list builds its cells from the "render" child, and the screen is drawn
// (SCROLL_SCREENSHOT=file.png saves the picture).
#include <gtest/gtest.h>

#include <cstdlib>

#include "me/view/ui/Test/scrollingUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/ComboBox.h"
#include "osvan/core/components/HBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/components/StarBar.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/components/ViewStack.h"
#include "support/ProjectResources.h"

using me::view::ui::Test::scrollingUI;
using namespace osvan::core::components;
using platform::data::Value;

namespace {

// Goes from the built controls to their contents: the members are checked for null, filled with
// data, then given three frames before any cell is read.
TEST(ControlsLayoutTest, EveryTagBuildsItsControl) {
    uitest::ui();
    testsupport::installProjectSkins();
    testsupport::installLayouts(FIXTURE_LAYOUTS);
    auto v = Component::create<scrollingUI>();
    uitest::ui().main->addChild(v);
    // ASSERT and not EXPECT, because the lines below dereference these members and a null one
    // would crash the whole run.
    ASSERT_TRUE(v->pets && v->exp && v->stars && v->nameInput && v->bid && v->level && v->sort && v->row &&
                v->pages && v->rules);
    EXPECT_FALSE(uitest::logged("component class not available yet"));
    platform::data::ValueArray pets;
    // Ten thousand items against six cells: the count of cells follows the window, not the data.
    for (int i = 0; i < 10000; ++i)
        pets.push_back(Value::object({{"name", Value("神兽 " + std::to_string(i))},
                                      {"info", Value("等级 " + std::to_string(i % 100))}}));
    v->pets->setArray(pets);
    EXPECT_EQ(v->pets->cells().size(), 6u) << "five lines in the window and the spare one";
    EXPECT_EQ(v->pets->cellSize(), 56);
    v->pets->scrollTo(3);
    v->bid->setValue(120);
    v->sort->setSelectedIndex(1);
    v->pets->scrollBar()->setAutoHide(true);
    v->rules->vScrollBar()->setAutoHide(true);
    // Cells get their data on a frame, so the label may be read only after this; item 3 is then in
    // the first cell because of scrollTo(3).
    uitest::ui().harness.step(3);
    auto first = std::dynamic_pointer_cast<Label>(v->pets->cells()[0]->getChildByName("name"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "神兽 3");
    EXPECT_EQ(v->pages->selection(), v->pages->items()[1]);
    EXPECT_GT(v->rules->vScrollBar()->max(), 0);
    // Without the variable the test ends with the checks above. The extra step draws the new
    // background before the picture is taken.
    if (const char* shot = std::getenv("SCROLL_SCREENSHOT")) {
        uitest::ui().harness.stage().setBackgroundColor(0x203040);
        uitest::ui().harness.step();
        EXPECT_TRUE(uitest::ui().harness.savePng(shot));
    }
    // The harness and its main container are shared between tests, so the screen must not stay
    // behind.
    uitest::ui().main->removeChild(v.get());
}

}  // namespace
