// Every building kind of the catalog has its own picture, and a page of rows shows the kinds in
// each state: idle, under construction, construction done, collectable, not switched on. With
// BUILDING_SCREENSHOT_DIR set the pages are written there as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BuildingWorld.h"
#include "me/model/proxy/BuildProxy.h"

using namespace buildingtest;

namespace {

// Checks the catalog's pictures against the catalog's sizes, then lays buildings out in rows, one
// row for a kind and one column for a state. The states come from the records' times and switches,
// except the collectable one, which is set on the view by hand. One second of the clock must pass
// before the states are checked, and the map is emptied after a page so that the next starts
// clean. The checks run with or without the output folder.
class BuildingRowsScreenshot : public BuildingWorld {};

TEST_F(BuildingRowsScreenshot, EveryPictureNameOfTheCatalogHasItsPicture) {
    std::size_t names = 0;
    for (const auto& b : me::model::proxy::BuildProxy::getInstance().builds()) {
        if (!b || b->img_name.empty()) continue;
        ++names;
        // The picture's pixel width must be the catalog width times 64, so a width of 3 needs a
        // picture 192 pixels wide.
        const auto file = std::filesystem::path(GAME_SOURCE_DIR "/res/buildings") / (b->img_name + ".png");
        const auto bytes = testsupport::readBytes(file);
        auto data = platform::display::BitmapData::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(data) << b->img_name;
        EXPECT_EQ(data->width(), std::stoi(b->width) * 64) << b->img_name;
    }
    // Without this an empty catalog would pass, as the loop would check nothing.
    EXPECT_GT(names, 0u);
}

TEST_F(BuildingRowsScreenshot, RowsOfEveryKindInEachState) {
    const std::vector<std::vector<const char*>> pages = {
        {"1001", "1005", "1007", "1022"}, {"1023", "1020", "1024", "1200"}, {"1010", "1012", "1014", "1016"},
        {"1018", "1029", "1031", "1033"}, {"1035", "1100", "1101", "1102"}, {"1103", "1104", "1105", "1106"},
        {"1107", "1108", "1025", "1026"}, {"1041", "1042", "1043", "1044"}, {"1045", "1046", "1047", "1048"},
    };
    const char* dir = std::getenv("BUILDING_SCREENSHOT_DIR");
    const double k = 0.4;
    auto vessel = std::make_shared<platform::display::Sprite>();
    // The map and its two icon layers leave their usual parents and go under one holder, so that a
    // single scale and offset moves them together.
    detachMapLayers();
    vessel->addChild(map);
    vessel->addChild(map->iconLayout);
    vessel->addChild(map->resIconLayout);
    vessel->setScaleX(k);
    vessel->setScaleY(k);
    // Scaling moves the content, so the offset makes up for it: map x 3200 lands at 640, the
    // middle of a 1280 wide screen, and map y 282 lands at 70.
    vessel->setX(640 - 3200 * k);
    vessel->setY(70 - (16 * 42 - 390) * k);
    uitest::ui().main->addChild(vessel);
    // Zoomed out to k: the icons keep their size on the screen.
    map->mapVesInitScale = 1;
    map->mapScale = [k] { return k; };
    int page = 0;
    for (const auto& kinds : pages) {
        ++page;
        std::vector<std::shared_ptr<GameMapItem>> views;
        for (std::size_t r = 0; r < kinds.size(); ++r) {
            for (int c = 0; c < 5; ++c) {
                // s is the sum of the cell's x and y and d their difference. Both are even, so the
                // halves below are exact: row 0, column 0 has s = 40 and d = -24, which gives cell
                // (8, 32).
                const int s = 40 + static_cast<int>(r) * 24, d = (c - 2) * 12;
                auto b = record(kinds[r], (s + d) / 2, (s - d) / 2, std::to_string(100 + r * 10 + c));
                b->ison = 1;
                if (c == 1) {
                    b->build_time = "3600";
                    b->ts = serverNow();
                } else if (c == 2) {
                    b->build_time = "60";
                    // Started 600 seconds ago with 60 to build, so the construction is long over
                    // when the view is placed.
                    b->ts = serverNow() - 600;
                } else if (c == 4) {
                    b->activation = "1";
                    b->ison = 0;
                }
                auto view = place(b);
                if (c == 3) {
                    const auto& g = b->groupType;
                    const int kind = g == "FARM"                 ? GameMapItem::IconFood
                                     : b->subcategoryId == "304" ? GameMapItem::IconEgg
                                                                 : GameMapItem::IconGold;
                    view->chargeIcon(kind);
                    view->state = kind == GameMapItem::IconFood ? 6 : kind == GameMapItem::IconEgg ? 9 : 1;
                }
                ASSERT_TRUE(view->buildingMC());
                EXPECT_GT(view->buildingMC()->width(), 0) << kinds[r];
                views.push_back(view);
            }
        }
        second();
        for (std::size_t r = 0; r < kinds.size(); ++r) {
            // Views were added row by row, five to a row, so r * 5 + c finds column c of row r.
            EXPECT_EQ(views[r * 5 + 1]->state, 3);
            EXPECT_EQ(views[r * 5 + 1]->countdownText(), "59分59秒");
            EXPECT_EQ(views[r * 5 + 2]->state, 2);
            EXPECT_TRUE(views[r * 5 + 3]->isCanCollect());
            EXPECT_EQ(views[r * 5 + 4]->state, 11);
        }
        if (dir) {
            h().step(1);
            std::filesystem::create_directories(dir);
            h().savePng(
                (std::filesystem::path(dir) / ("buildings_" + std::to_string(page) + ".png")).string());
        }
        map->clearBuildings();
    }
    uitest::ui().main->removeChild(vessel.get());
}

}  // namespace
