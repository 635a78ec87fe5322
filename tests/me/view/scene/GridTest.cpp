// The isometric grid: conversions, footprints, fit tests, marking, locks and the depth key.

#include <gtest/gtest.h>

#include <climits>

#include "App.h"
#include "me/view/scene/map/MapGridCells.h"
#include "me/view/scene/map/RoomGridLayer.h"

namespace {

using me::model::vo::map::Model_Mapshado;
using me::view::scene::map::MapGridCells;
using me::view::scene::map::MapTile;
using me::view::scene::map::RoomGridLayer;
using platform::data::Value;
using Cell = MapGridCells::Cell;

// The standard map: 100 × 100 cells of 64 × 32, every cell free (1) unless a test says otherwise.
class GridTest : public ::testing::Test {
  protected:
    static Value gridArr(std::int32_t value = 1) {
        Value columns = Value::array();
        for (int x = 0; x < 100; ++x) {
            Value column = Value::array();
            for (int y = 0; y < 100; ++y)
                column.push(value);
            columns.push(column);
        }
        return columns;
    }
    void SetUp() override {
        App::log().setDebugOutput(false);
        App::log().clearContents();
    }
    static std::shared_ptr<Model_Mapshado> parcel(int x, int y, int w, int h) {
        auto p = std::make_shared<Model_Mapshado>();
        p->xbegin = std::to_string(x);
        p->ybegin = std::to_string(y);
        p->width = std::to_string(w);
        p->height = std::to_string(h);
        return p;
    }

    RoomGridLayer grid{64, 32, 100, 100};
    MapGridCells cells{100, 100, gridArr(), &grid, 64, 32};
};

TEST_F(GridTest, CellsToPixelsAndBack) {
    struct Case {
        double gx, gy, px, py;
    } cases[] = {{0, 0, 3200, 32},  {27, 75, 1664, 1664},  {99, 99, 3200, 3200}, {99, 0, 6368, 1616},
                 {0, 99, 32, 1616}, {2.9, 3.7, 3168, 112}, {-1, 0, 3168, 16},    {100, 100, 3200, 3232}};
    for (const auto& c : cases) {
        const auto p = grid.getStagePointByGrid(c.gx, c.gy);
        EXPECT_EQ(p.x, c.px) << c.gx << "," << c.gy;
        EXPECT_EQ(p.y, c.py) << c.gx << "," << c.gy;
        // A bottom vertex belongs to the next cell down; one pixel up and left is inside the cell.
        if (c.gx == static_cast<int>(c.gx) && c.gy == static_cast<int>(c.gy)) {
            const auto inside = grid.getGridPointByStage(p.x - 1, p.y - 1);
            EXPECT_EQ(inside.x, c.gx);
            EXPECT_EQ(inside.y, c.gy);
        }
    }
    const auto below = grid.getGridPointByStage(3200, 32);
    EXPECT_EQ(below.x, 1);
    EXPECT_EQ(below.y, 1);
    // Outside the diamond the conversion still answers, unclamped.
    const auto out = grid.getGridPointByStage(0, 0);
    EXPECT_EQ(out.x, -50);
    EXPECT_EQ(out.y, 50);
    // An odd count keeps its half.
    RoomGridLayer odd(64, 32, 3, 3);
    const auto c =
        odd.getGridPointByStage(odd.getStagePointByGrid(1, 1).x - 1, odd.getStagePointByGrid(1, 1).y - 1);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, 1);
}

TEST_F(GridTest, FootprintStartsAtTheAnchor) {
    const std::vector<Cell> expected = {{10, 20}, {10, 19}, {10, 18}, {9, 20}, {9, 19},
                                        {9, 18},  {8, 20},  {8, 19},  {8, 18}};
    EXPECT_EQ(MapGridCells::getAreaGrid({10, 20}, 3), expected);
    EXPECT_TRUE(MapGridCells::getAreaGrid({10, 20}, 0).empty());
    // Laid again into a footprint that held more, fewer or as many cells (a building placed anew):
    // only the new ones.
    for (const int before : {4, 1, 3}) {
        std::vector<Cell> laid = MapGridCells::getAreaGrid({3, 3}, before);
        MapGridCells::getAreaGrid({10, 20}, 3, laid);
        EXPECT_EQ(laid, expected) << "over " << before;
        MapGridCells::getAreaGrid({10, 20}, 0, laid);
        EXPECT_TRUE(laid.empty());
    }
    // An anchor at the edge of the integers stays outside the grid.
    const auto far = MapGridCells::getAreaGrid({INT32_MIN, 0}, 2);
    EXPECT_EQ(far[2], (Cell{INT32_MIN, 0}));
    EXPECT_FALSE(cells.ifPlace(far));
    EXPECT_EQ(MapGridCells::getAreaGrid({0, INT32_MIN}, 2)[1], (Cell{0, INT32_MIN}));
}

// A placing keeps a footprint already laid when it is the one asked for: the answer must be yes
// exactly when laying it again would give the same cells, also where the anchors differ only in
// one coordinate, the sides are neighbours, or the list is empty.
TEST_F(GridTest, AFootprintIsKnownByItsAnchorAndSide) {
    const Cell anchors[] = {{10, 20}, {10, 19}, {9, 20}, {0, 0}, {INT32_MIN, INT32_MIN}};
    for (const Cell laidAt : anchors)
        for (const int laidSide : {0, 1, 2, 3})
            for (const Cell askedAt : anchors)
                for (const int askedSide : {-1, 0, 1, 2, 3}) {
                    const auto laid = MapGridCells::getAreaGrid(laidAt, laidSide);
                    EXPECT_EQ(MapGridCells::holdsAreaGrid(askedAt, askedSide, laid),
                              laid == MapGridCells::getAreaGrid(askedAt, askedSide))
                        << laidAt.x << "," << laidAt.y << " n" << laidSide << " asked " << askedAt.x << ","
                        << askedAt.y << " n" << askedSide;
                }
}

TEST_F(GridTest, FitTestsAtTheCornersAndEdges) {
    struct Case {
        Cell anchor;
        int n;
        bool fits;
    } cases[] = {{{0, 0}, 1, true},   {{99, 99}, 1, true}, {{99, 99}, 8, true},  {{1, 1}, 2, true},
                 {{0, 1}, 2, false},  {{1, 0}, 2, false},  {{100, 5}, 1, false}, {{5, 100}, 1, false},
                 {{-1, 5}, 1, false}, {{7, 7}, 8, true},   {{6, 7}, 8, false}};
    for (const auto& c : cases) {
        const auto area = MapGridCells::getAreaGrid(c.anchor, c.n);
        EXPECT_EQ(cells.ifPlace(area), c.fits) << c.anchor.x << "," << c.anchor.y << " n" << c.n;
        EXPECT_EQ(cells.gridPlace(area), c.fits) << c.anchor.x << "," << c.anchor.y << " n" << c.n;
    }
}

TEST_F(GridTest, ALockedParcelStopsPlacementButNotLevelUp) {
    cells.lockedParcels = {parcel(12, 12, 5, 5)};
    const auto area = MapGridCells::getAreaGrid({12, 12}, 3);  // overlaps the parcel by one cell
    EXPECT_FALSE(cells.ifPlace(area));
    EXPECT_TRUE(cells.gridPlace(area));
    EXPECT_TRUE(cells.ifPlace(MapGridCells::getAreaGrid({11, 12}, 3)));
}

TEST_F(GridTest, LocksAreWorkedOutOnFirstReadAndKept) {
    EXPECT_EQ(cells.tile(3, 3)->storedIsBuy(), 0);
    EXPECT_EQ(cells.tile(3, 3)->isBuy(), MapGridCells::GRID_BUY_OK);
    cells.lockedParcels = {parcel(0, 0, 10, 10)};
    // Read before the parcel came: kept; never read: computed now.
    EXPECT_EQ(cells.tile(3, 3)->isBuy(), MapGridCells::GRID_BUY_OK);
    EXPECT_EQ(cells.tile(4, 4)->isBuy(), MapGridCells::GRID_BUY_NO);
    EXPECT_EQ(cells.tile(10, 4)->isBuy(), MapGridCells::GRID_BUY_OK);
    // Buying writes the lock, on filled cells too; cells outside the grid are skipped.
    cells.setMapDictionFalse({{4, 5}});
    cells.setMapBuy({{4, 4}, {4, 5}, {-1, 0}, {100, 0}}, MapGridCells::GRID_BUY_OK);
    EXPECT_EQ(cells.tile(4, 4)->isBuy(), MapGridCells::GRID_BUY_OK);
    EXPECT_EQ(cells.tile(4, 5)->isBuy(), MapGridCells::GRID_BUY_OK);
}

TEST_F(GridTest, MarkingAndFreeing) {
    MapGridCells zeros(100, 100, gridArr(0), &grid, 64, 32);
    const auto area = MapGridCells::getAreaGrid({5, 5}, 2);
    EXPECT_TRUE(zeros.ifPlace(area));
    zeros.setMapDictionFalse(area);
    EXPECT_FALSE(zeros.ifPlace(area));
    EXPECT_FALSE(zeros.gridPlace({{4, 4}}));
    zeros.removePlace(area);
    EXPECT_EQ(zeros.tile(4, 4)->isGreen, MapGridCells::GRID_ISFREE);

    // Marking stops at the first cell outside the grid and keeps those before it.
    cells.setMapDictionFalse({{1, 1}, {-1, 0}, {2, 2}});
    EXPECT_EQ(cells.tile(1, 1)->isGreen, MapGridCells::GRID_ISFILL);
    EXPECT_EQ(cells.tile(2, 2)->isGreen, 1);
    EXPECT_NE(App::log().outputAll().find("setMapDictionFalse 超出索引"), std::string::npos);

    // While visiting a friend freeing changes nothing.
    bool visiting = true;
    cells.visitingFriend = [&] { return visiting; };
    cells.removePlace({{1, 1}, {200, 200}});
    EXPECT_EQ(cells.tile(1, 1)->isGreen, MapGridCells::GRID_ISFILL);
    visiting = false;
    cells.removePlace({{1, 1}, {200, 200}});
    EXPECT_EQ(cells.tile(1, 1)->isGreen, MapGridCells::GRID_ISFREE);
}

TEST_F(GridTest, ShortOrBadGridDataIsNotBuildable) {
    Value rows = Value::array({Value::array({0, "1", "x"}), Value::array({2})});
    MapGridCells small(3, 3, rows, &grid, 64, 32);
    EXPECT_EQ(small.tile(0, 0)->isGreen, 0);
    EXPECT_EQ(small.tile(0, 1)->isGreen, 1);
    EXPECT_EQ(small.tile(0, 2)->isGreen, 0);  // numeric text of no number reads 0, as a record field would
    EXPECT_EQ(small.tile(1, 1)->isGreen, MapGridCells::GRID_ISFILL);
    EXPECT_EQ(small.tile(2, 0)->isGreen, MapGridCells::GRID_ISFILL);
    EXPECT_EQ(small.tile(3, 0), nullptr);
}

TEST_F(GridTest, DepthKeyPutsLargerFootprintsBehind) {
    EXPECT_EQ(MapGridCells::depthKey(1000, 2), 968);
    EXPECT_EQ(MapGridCells::depthKey(1000, 4), 936);
    EXPECT_EQ(MapGridCells::depthKey(1000.7, 1), 984);
    EXPECT_EQ(MapGridCells::depthKey(1e300, 1), INT32_MAX);
}

}  // namespace
