#pragma once
// One grid cell: occupancy (isGreen) and the parcel lock (isBuy), the lock worked out on first read.

#include <cstdint>

namespace me::view::scene::map {

class MapGridCells;
class RoomGridLayer;

class MapTile {
  public:
    MapTile(std::int32_t x, std::int32_t y, std::int32_t green, MapGridCells* owner,
            const RoomGridLayer* grid, std::int32_t tileWidth, std::int32_t tileHeight)
        : siteX(x),
          siteY(y),
          isGreen(green),
          tileWidth(tileWidth),
          tileHeight(tileHeight),
          mapbase(owner),
          grid(grid) {}

    std::int32_t siteX;
    std::int32_t siteY;
    std::int32_t isGreen;
    std::int32_t tileWidth;
    std::int32_t tileHeight;

    // 2 locked, 1 not; computed from the locked parcels while it is still 0, then kept.
    std::int32_t isBuy();
    void setIsBuy(std::int32_t value) { isBuy_ = value; }
    std::int32_t storedIsBuy() const { return isBuy_; }

    MapGridCells* mapbase;
    const RoomGridLayer* grid;

  private:
    std::int32_t isBuy_ = 0;
};

}  // namespace me::view::scene::map
