/*
 * Writes small layout trees to disk, collects and packs them with LayoutPacker, and reads the
 * result back through AmfFile and XmlMap. The tests cover the whole path from folder to lookup,
 * the layouts that must stop a pack, and what the map does with data it cannot use. The map
 * reports trouble through the shared application log, so those checks compare the number of log
 * lines before and after a call.
 */
#include "LayoutPacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "App.h"
#include "osvan/core/components/XmlMap.h"
#include "platform/amf/AmfFile.h"

using layoutpack::LayoutPacker;
using layoutpack::LayoutPackError;
using osvan::core::components::XmlMap;

namespace {

// Gives a test an empty folder as root; file() fills it with paths relative to root.
class PackFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters in place, so the pattern has to be a
        // writable string, and root is taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "layouts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        App::log().setDebugOutput(false);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void file(const std::string& rel, const std::string& text) {
        // An output stream does not create folders, so the parents must exist first.
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(PackFixture, PackedLayoutsReadBackByPathIntoTheMap) {
    file("BuildCard.xml", "<View width=\"10\"/>");
    file("Fight/Arenas.xml", "<View><Box var=\"a\"/></View>");
    // Two folders deep is still accepted; BadLayoutsStopThePack shows three being refused.
    file("Tips/sub/deep.xml", "<View/>");
    file("notes.txt", "ignored");
    const auto bytes = LayoutPacker::pack(LayoutPacker::collect(root));
    // One zlib stream: header byte 0x78 first.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x78);
    const auto db = platform::amf::AmfFile::decode(bytes);
    ASSERT_TRUE(db.isObject());
    // Three of the four files: notes.txt is left out.
    EXPECT_EQ(db.size(), 3u);
    XmlMap map;
    map.install(db);
    EXPECT_EQ(std::string(map.root("Fight/Arenas.xml").first_child().name()), "Box");
    EXPECT_EQ(std::string(map.root("BuildCard.xml").attribute("width").value()), "10");
    EXPECT_TRUE(map.has("Tips/sub/deep.xml"));
    EXPECT_FALSE(map.has("fight/arenas.xml"));  // matched exactly, case included
}

TEST_F(PackFixture, BadLayoutsStopThePack) {
    file("a/b/c/too_deep.xml", "<View/>");
    EXPECT_THROW(LayoutPacker::collect(root), LayoutPackError);
    // The deep file has to go first, or the second throw could still come from it and prove
    // nothing about broken.xml.
    std::filesystem::remove_all(root / "a");
    file("broken.xml", "<View><Box></View>");
    EXPECT_THROW(LayoutPacker::collect(root), LayoutPackError);
}

TEST_F(PackFixture, ADamagedDatabaseLeavesTheMapEmptyWithAnErrorLine) {
    XmlMap map;
    // A good install comes first, so the size of 0 below shows that a failed install also drops
    // the earlier layouts.
    map.install(platform::data::Value::object({{"a.xml", platform::data::Value("<View/>")}}));
    ASSERT_EQ(map.size(), 1u);
    const auto before = App::log().lines().size();
    map.install(platform::data::Value("not a map"));
    EXPECT_EQ(map.size(), 0u);
    EXPECT_GT(App::log().lines().size(), before);
    // A layout that is not well-formed is logged and kept as far as it parsed, once, when it is
    // first asked for; asked again it is the same tree (components point into it).
    map.install(
        platform::data::Value::object({{"half.xml", platform::data::Value("<View><Box name=\"k\"/><Bo")}}));
    // Counted after the install, so the single extra line below belongs to the first root() call.
    const auto installed = App::log().lines().size();
    const pugi::xml_node first = map.root("half.xml");
    // The Box before the cut is complete, so it and its attribute survive in the partial tree.
    EXPECT_EQ(std::string(first.first_child().attribute("name").value()), "k");
    EXPECT_NE(App::log().lines().back().find("bad layout: half.xml"), std::string::npos);
    EXPECT_EQ(App::log().lines().size(), installed + 1);
    // pugixml nodes are equal only when they refer to the same node in the same tree, so a second
    // parse of the same text would fail here.
    EXPECT_EQ(map.root("half.xml"), first);
    EXPECT_EQ(App::log().lines().size(), installed + 1);
}
