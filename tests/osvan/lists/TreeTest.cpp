// The tree: nodes from XML, indentation, opening and closing branches, open states carried over.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Tree.h"
#include "platform/events/MouseEvent.h"

using namespace osvan::core::components;

namespace {

// Row template with the two clips the tree looks for by name. The arrow has a frame each for
// closed and open; the folder has a third one for leaves.
const char* kRows =
    "<Box width='100' height='20'><Clip name='arrow' clipX='2'/><Clip name='folder' clipX='3'/></Box>";

class TreeTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
    // Builds a tree from the two documents and runs a frame so its cells are filled. A second call
    // in the same test would reload both documents and leave the first tree's nodes without their
    // source.
    std::shared_ptr<Tree> tree(const char* xml) {
        rows.load_string(kRows);
        auto t = Component::create<Tree>();
        t->setItemRender(rows.first_child());
        data.load_string(xml);
        t->setXml(data.first_child());
        uitest::frame();
        return t;
    }
    // One entry per row that can be seen, top down; children of a closed branch are left out.
    static std::vector<double> indents(Tree& t) {
        std::vector<double> x;
        for (auto& n : t.visibleNodes())
            x.push_back(n->x);
        return x;
    }
    // Members, not locals: a pugi node is only a handle into its document, which has to stay alive
    // while the nodes are used.
    pugi::xml_document rows, data;
};

// Only "one" is open, so the rows are one, a, b, two, and c is hidden.
const char* kTwoBranches =
    "<root><b label='one' isOpen='true'><l label='a'/><l label='b'/></b><b label='two'><l "
    "label='c'/></b></root>";

TEST_F(TreeTest, ShowsOpenBranchesIndentedAndTogglesThem) {
    auto t = tree(kTwoBranches);
    EXPECT_EQ(indents(*t), (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(t->list()->length(), 4);
    auto cell = t->list()->getCell(0);
    auto arrow = std::dynamic_pointer_cast<Clip>(cell->getChildByName("arrow"));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->frame(), 1);
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
    arrow->dispatchEvent(click);
    // The length changes with the click itself, but the cells are filled on a frame, hence the one
    // below.
    EXPECT_EQ(t->list()->length(), 2);
    uitest::frame();
    auto leafFolder = std::dynamic_pointer_cast<Clip>(t->list()->getCell(1)->getChildByName("folder"));
    EXPECT_EQ(leafFolder->frame(), 0) << "a closed branch";
    // Row 1 is now "two". Opening it gives the rows one, two, c, so cell 2 is the leaf.
    t->toggle(1);
    uitest::frame();
    auto leaf = std::dynamic_pointer_cast<Clip>(t->list()->getCell(2)->getChildByName("folder"));
    EXPECT_EQ(leaf->frame(), 2) << "a leaf in a three-frame folder clip";
}

TEST_F(TreeTest, ReplacedNodesKeepTheirOpenStatesUnlessToldNot) {
    auto t = tree(kTwoBranches);
    t->toggle(0);  // closes "one"
    // New documents with the same text: the nodes are others, so an open state can only get across
    // if the tree carries it over.
    pugi::xml_document again;
    again.load_string(kTwoBranches);
    t->setXml(again.first_child());
    EXPECT_EQ(t->list()->length(), 2) << "\"one\" stays closed";
    // Keeping the states is what a tree does unless told otherwise; nothing above switched it on.
    t->setKeepOpenStatus(false);
    pugi::xml_document third;
    third.load_string(kTwoBranches);
    t->setXml(third.first_child());
    EXPECT_EQ(t->list()->length(), 4) << "the XML's isOpen applies";
}

}  // namespace
