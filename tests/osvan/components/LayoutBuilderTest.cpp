// Building layouts: the generated classes of the fixture layouts bind their named children.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutPacker.h"
#include "me/view/ui/Fixture/adaptUI.h"
#include "me/view/ui/Fixture/sampleUI.h"
#include "me/view/ui/waitingUI.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/TabClip.h"
#include "osvan/core/components/TextArea.h"
#include "osvan/core/components/View.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/editor/core/IItem.h"
#include "osvan/editor/core/IRender.h"
#include "platform/amf/AmfFile.h"

using me::view::ui::Fixture::adaptUI;
using me::view::ui::Fixture::sampleUI;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::View;
using uitest::logged;

namespace {

// A list-like control: takes item templates and collects its items.
struct TemplateList : Box, osvan::editor::core::IRender, osvan::editor::core::IItem {
    std::vector<std::string> templates;
    int itemsSeen = -1;
    void setItemRender(pugi::xml_node xml) override { templates.push_back(xml.attribute("x").value()); }
    void initItems() override { itemsSeen = getChildByName("item0") ? 1 : 0; }
};

struct Card : Box {};

class BuilderFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        View::registerComponent<TemplateList>("TemplateList");
        View::registerViewRuntime<Card>("test.Card");
        const auto bytes = layoutpack::LayoutPacker::pack(layoutpack::LayoutPacker::collect(FIXTURE_LAYOUTS));
        View::xmlMap().install(platform::amf::AmfFile::decode(bytes));
    }
};

}  // namespace

TEST_F(BuilderFixture, NamedChildrenAreBoundToTheGeneratedFieldsWithConvertedValues) {
    auto v = Component::create<sampleUI>();
    ASSERT_TRUE(v->panel);
    ASSERT_TRUE(v->icon);
    EXPECT_EQ(v->panel->x(), 10);
    EXPECT_EQ(v->panel->y(), 20);             // hexadecimal
    EXPECT_TRUE(v->panel->visible());         // "0" is a non-empty text
    EXPECT_FALSE(v->panel->mouseChildren());  // "false" became a boolean
    EXPECT_EQ(v->icon->width(), 1);           // "true" is 1 as a number
    EXPECT_EQ(v->icon->height(), 12.7);
    EXPECT_TRUE(std::isnan(v->icon->centerX()));
    EXPECT_EQ(v->icon->tag().asString(), "7");
    EXPECT_EQ(v->icon->parent(), v->panel.get());
    EXPECT_EQ(v->width(), 300);
    EXPECT_EQ(v->name(), "sampleRoot");
    EXPECT_EQ(v->comXml().name(), std::string("View"));
    EXPECT_TRUE(logged("not a number: centerX=\"abc\""));
}

// A layout's lookups are kept for its next views: each later view gets the whole tree again, of
// its own (a change to one leaves the other as it was), bound and converted as the first, and what
// a build logs is logged by each build.
TEST_F(BuilderFixture, ALayoutBuiltAgainGivesEachViewTheSameTreeOfItsOwnAndLogsAgain) {
    const auto count = [](const std::string& text) {
        return std::count_if(App::log().lines().begin(), App::log().lines().end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    auto first = Component::create<sampleUI>();
    const auto notNumbers = count("not a number: centerX"), unknown = count("unknown component: Gizmo");
    auto second = Component::create<sampleUI>();
    EXPECT_EQ(count("not a number: centerX"), notNumbers + 1);
    EXPECT_EQ(count("unknown component: Gizmo"), unknown + 1);
    for (const auto* v : {first.get(), second.get()}) {
        ASSERT_TRUE(v->panel && v->icon && v->odd && v->list && v->card);
        EXPECT_EQ(v->panel->x(), 10);
        EXPECT_EQ(v->panel->y(), 20);
        EXPECT_FALSE(v->panel->mouseChildren());
        EXPECT_EQ(v->icon->height(), 12.7);
        EXPECT_EQ(v->icon->tag().asString(), "7");
        EXPECT_EQ(v->icon->parent(), v->panel.get());
        EXPECT_TRUE(v->odd->getChildByName("inside"));
        EXPECT_EQ(dynamic_cast<TemplateList*>(v->list.get())->templates, std::vector<std::string>{"3"});
        EXPECT_EQ(dynamic_cast<TemplateList*>(v->list.get())->itemsSeen, 1);
        EXPECT_NE(dynamic_cast<Card*>(v->card.get()), nullptr);
        EXPECT_EQ(v->comXml(), first->comXml());
    }
    EXPECT_NE(first->panel, second->panel);
    EXPECT_NE(first->icon, second->icon);
    first->panel->setX(99);
    first->icon->setTag(platform::data::Value(std::string("changed")));
    first->icon->setHeight(3);
    EXPECT_EQ(second->panel->x(), 10);
    EXPECT_EQ(second->icon->tag().asString(), "7");
    EXPECT_EQ(second->icon->height(), 12.7);
    EXPECT_EQ(Component::create<sampleUI>()->icon->height(), 12.7);
}

// A layout's names are shared by all its views yet each node's own: found by name as a name set
// in code is, renamed on one view alone, kept past the document of a one-off build, and a name
// given through the property (keyed data) is the node's as before.
TEST_F(BuilderFixture, LayoutNamesAreEachNodesOwnWhereverTheyAreKept) {
    auto first = Component::create<sampleUI>(), second = Component::create<sampleUI>();
    for (const auto* v : {first.get(), second.get()}) {
        EXPECT_EQ(v->name(), "sampleRoot");
        EXPECT_EQ(v->getChildByName("panel"), v->panel);
        EXPECT_EQ(v->panel->getChildByName("icon"), v->icon);
        EXPECT_EQ(v->getChildByName("hiddenBox")->name(), "hiddenBox");
    }
    first->panel->setName("renamed");
    EXPECT_EQ(first->getChildByName("panel"), nullptr);
    EXPECT_EQ(first->getChildByName("renamed"), first->panel);
    EXPECT_EQ(second->panel->name(), "panel");
    EXPECT_EQ(Component::create<sampleUI>()->panel->name(), "panel");
    EXPECT_TRUE(second->icon->setProperty("name", platform::data::Value(std::string("fromData"))));
    EXPECT_EQ(second->panel->getChildByName("fromData"), second->icon);
    EXPECT_EQ(first->icon->name(), "icon");

    std::shared_ptr<Component> solo;
    {
        pugi::xml_document doc;
        auto root = doc.append_child("Box");
        root.append_attribute("name") = "a one-off layout's rather long name";
        root.append_child("Box").append_attribute("name") = "inner";
        solo = View::createComp(doc.document_element());
    }
    EXPECT_EQ(solo->name(), "a one-off layout's rather long name");
    EXPECT_TRUE(solo->getChildByName("inner"));
}

TEST_F(BuilderFixture, UnknownTagsBecomePlainBoxesAndAreLoggedWhileEveryControlTagBuildsItsControl) {
    auto v = Component::create<sampleUI>();
    ASSERT_TRUE(v->odd);
    ASSERT_TRUE(v->title);
    EXPECT_EQ(v->odd->x(), 5);
    EXPECT_TRUE(v->odd->getChildByName("inside"));
    EXPECT_TRUE(logged("[error][osvan.core.components::View]unknown component: Gizmo"));
    EXPECT_NE(dynamic_cast<osvan::core::components::TextArea*>(v->title.get()), nullptr);
    EXPECT_FALSE(logged("component class not available yet"));
}

TEST_F(BuilderFixture, TemplatesAreHandedOverUnbuiltAndItemsCollectedAfterTheChildren) {
    auto v = Component::create<sampleUI>();
    auto* list = dynamic_cast<TemplateList*>(v->list.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->templates, std::vector<std::string>{"3"});
    EXPECT_EQ(list->numChildren(), 1);  // only item0
    EXPECT_EQ(list->itemsSeen, 1);
    // The runtime key wins over the tag.
    EXPECT_NE(dynamic_cast<Card*>(v->card.get()), nullptr);
}

TEST_F(BuilderFixture, AMissingLayoutBuildsNothingAndADeepOneStops) {
    struct Empty : View {
        void createChildren() override { loadUI("no/such.xml"); }
    };
    auto e = Component::create<Empty>();
    EXPECT_EQ(e->numChildren(), 0);

    pugi::xml_document doc;
    auto node = doc.append_child("View");
    for (int i = 0; i < 500; ++i)
        node = node.append_child("Box");
    auto built = View::createComp(doc.document_element());
    int depth = 0;
    for (auto* c = static_cast<platform::display::DisplayObjectContainer*>(built.get());
         c && c->numChildren();
         c = dynamic_cast<platform::display::DisplayObjectContainer*>(c->getChildAt(0).get()))
        ++depth;
    EXPECT_EQ(depth, View::kMaxDepth - 1);
    EXPECT_TRUE(logged("layout nested too deep"));
}

TEST_F(BuilderFixture, ScaleThenAdaptMovesAndStretchesByTheLetters) {
    auto v = Component::create<adaptUI>();
    v->setSize(1600, 900);
    EXPECT_DOUBLE_EQ(v->scale(), 1.875);
    EXPECT_EQ(v->r->x(), 753);  // 853 - 800 more
    EXPECT_EQ(v->lr->width(), 853);
    EXPECT_EQ(v->hm->x(), 376);  // 350 + 26.5, cut
    EXPECT_EQ(v->still->x(), 20);
    EXPECT_EQ(v->r->y(), 0);
    // The inner adaptive box adapts its own children in turn.
    EXPECT_EQ(v->inner->width(), 853);
    EXPECT_EQ(v->deep->x(), 833);
    // The same size again changes nothing.
    v->setSize(1600, 900);
    EXPECT_DOUBLE_EQ(v->scale(), 1.875);
}

TEST_F(BuilderFixture, AdaptiveBoxSetsItsScaleWhereTheViewMultipliesIt) {
    auto view = Component::create<osvan::core::components::AdaptView>();
    view->adaptType = "scale";
    view->Component::setSize(800, 480);
    view->setScale(2);
    view->setSize(1600, 900);
    EXPECT_DOUBLE_EQ(view->scale(), 3.75);
    auto box = Component::create<osvan::core::components::AdaptBox>();
    box->adaptType = "SCALE";
    box->Component::setSize(800, 480);
    box->setScale(2);
    box->setSize(1600, 900);
    EXPECT_DOUBLE_EQ(box->scale(), 1.875);
    // An unknown word keeps the mode.
    box->adaptType = "sideways";
    box->setSize(800, 480);
    EXPECT_EQ(box->type, 1);
}

// The game's own database, packed at build time into the application directory, loads through the
// common loader as the start-up code loads it, and the generated classes bind their fields.
TEST(GameLayouts, TheDatabaseLoadsFromTheApplicationDirectoryIntoTheMap) {
    uitest::ui();
    osvan::core::managers::ResContent got;
    bool done = false;
    App::commonLoader().loadDB(
        "/Vessimo/ResRemote/osvan/ui.sth",
        osvan::core::handlers::Handler::make([&](const osvan::core::handlers::HandlerArgs& a) {
            got = osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(a, 0);
            done = true;
        }));
    for (int i = 0; i < 500 && !done; ++i)
        uitest::frame();
    ASSERT_TRUE(done);
    View::xmlMap().install(got.value());
    EXPECT_TRUE(View::xmlMap().has("waiting.xml"));
    auto w = Component::create<me::view::ui::waitingUI>();
    EXPECT_TRUE(w->effect1);
    EXPECT_TRUE(w->tipTf);
    EXPECT_EQ(w->tipTf->width(), 132);
}

// Tabs declared in a layout, not made from labels: the open one shows its second frame.
TEST_F(BuilderFixture, ALayoutsTabsShowWhichOneIsOpen) {
    pugi::xml_document doc;
    doc.load_string(R"(<TabClip name="tabs" direction="horizontal" space="6">
        <ButtonBox name="item0"><Clip name="bg" clipX="2"/></ButtonBox>
        <ButtonBox name="item1"><Clip name="bg" clipX="2"/></ButtonBox>
        <ButtonBox name="item2"><Clip name="bg" clipX="2"/></ButtonBox>
      </TabClip>)");
    auto built = View::createComp(doc.document_element());
    auto tabs = std::dynamic_pointer_cast<osvan::core::components::TabClip>(built);
    ASSERT_NE(tabs, nullptr);
    const auto frames = [&] {
        std::vector<int> out;
        for (const char* item : {"item0", "item1", "item2"}) {
            auto box = std::dynamic_pointer_cast<Box>(tabs->getChildByName(item));
            auto bg =
                box ? std::dynamic_pointer_cast<osvan::core::components::Clip>(box->getChildByName("bg"))
                    : nullptr;
            out.push_back(bg ? bg->frame() : -1);
        }
        return out;
    };
    uitest::ui().harness.stage().addChild(built);
    // The items are collected and styled on the next frame, as on a screen.
    uitest::frame();
    tabs->setSelectedIndex(1);
    EXPECT_EQ(frames(), (std::vector<int>{0, 1, 0}));
    tabs->setSelectedIndex(2);
    EXPECT_EQ(frames(), (std::vector<int>{0, 0, 1}));
    tabs->setSelectedIndex(-1);
    EXPECT_EQ(frames(), (std::vector<int>{0, 0, 0}));
    uitest::ui().harness.stage().removeChild(built.get());
}
