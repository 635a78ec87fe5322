#pragma once
// The tile array of a map layer and its cell operations: footprints, the two fit tests, marking,
// freeing and locking cells. Cells outside the grid never fit and are skipped when written.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/model/vo/map/Model_Mapshado.h"
#include "me/view/scene/map/MapTile.h"
#include "platform/data/Value.h"

namespace me::view::scene::map {

class RoomGridLayer;

class MapGridCells {
  public:
    static constexpr std::int32_t GRID_ISFREE = 1;
    static constexpr std::int32_t GRID_ISFILL = 2;
    static constexpr std::int32_t GRID_BUY_NO = 2;
    static constexpr std::int32_t GRID_BUY_OK = 1;

    struct Cell {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Cell&) const = default;
    };

    // gridArr holds xRow lists of yRow values, [x][y]; a missing or non-numeric value counts as
    // not buildable.
    MapGridCells(std::int32_t xRow, std::int32_t yRow, const platform::data::Value& gridArr,
                 const RoomGridLayer* grid, std::int32_t tileWidth, std::int32_t tileHeight);
    MapGridCells(const MapGridCells&) = delete;
    MapGridCells& operator=(const MapGridCells&) = delete;

    std::int32_t xRow() const { return xRow_; }
    std::int32_t yRow() const { return yRow_; }
    // Null outside the grid. Inline: the marking of a fill's footprints asks for every cell.
    MapTile* tile(std::int32_t x, std::int32_t y) {
        if (x < 0 || y < 0 || x >= xRow_ || y >= yRow_) return nullptr;
        return &mapPointArr_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    // The n × n cells ending at the anchor, the anchor first.
    static std::vector<Cell> getAreaGrid(Cell anchor, std::int32_t n);
    // The same into `out`, whose storage is kept: a view's footprint is laid again on each placing.
    static void getAreaGrid(Cell anchor, std::int32_t n, std::vector<Cell>& out);
    // Whether `cells`, laid by getAreaGrid, is the footprint of `anchor` and `n` (a view's init
    // laid the one its placing asks for): then it need not be laid again.
    static bool holdsAreaGrid(Cell anchor, std::int32_t n, const std::vector<Cell>& cells);
    // Stops at the first cell outside the grid (logged), keeping those already marked.
    void setMapDictionFalse(const std::vector<Cell>& cells);
    void removePlace(const std::vector<Cell>& cells);
    void setMapBuy(const std::vector<Cell>& cells, std::int32_t value);
    std::int32_t setBuy(std::int32_t x, std::int32_t y) const;
    // Placement: every cell exists, is free and is not locked.
    bool ifPlace(const std::vector<Cell>& cells);
    // Level-up: every cell exists and is free.
    bool gridPlace(const std::vector<Cell>& cells);

    // Stacking key of a building picture standing at y with footprint n.
    static std::int32_t depthKey(double y, std::int32_t n);

    // The parcels not yet bought.
    std::vector<std::shared_ptr<model::vo::map::Model_Mapshado>> lockedParcels;
    // While true (visiting a friend), freeing cells changes nothing; the map layer sets it.
    std::function<bool()> visitingFriend;

  private:
    std::int32_t xRow_;
    std::int32_t yRow_;
    std::vector<std::vector<MapTile>> mapPointArr_;
};

}  // namespace me::view::scene::map
