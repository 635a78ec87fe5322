#pragma once
// The isometric grid: cell <-> map pixel conversions and the (invisible) line picture.
// Vertex (X, Y) lies at (wHalf × (yNum + X − Y), hHalf × (X + Y)); cell (x, y) is the diamond
// with top vertex (x, y), x growing to the lower right and y to the lower left.

#include <cstdint>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace me::view::scene::map {

class RoomGridLayer : public platform::display::Sprite {
  public:
    RoomGridLayer(std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t xTileNum,
                  std::int32_t yTileNum);

    // Map pixel of the cell's bottom vertex; arguments are cut toward zero, nothing is clamped.
    platform::display::Point getStagePointByGrid(double gx, double gy) const;
    // The cell that holds the map pixel; nothing is clamped.
    platform::display::Point getGridPointByStage(double px, double py) const;

    std::int32_t tilePixelWidth() const { return _tilePixelWidth; }
    std::int32_t tilePixelHeight() const { return _tilePixelHeight; }
    std::int32_t xTileNum() const { return _xTileNum; }
    std::int32_t yTileNum() const { return _yTileNum; }

  private:
    void drawGrid();

    std::int32_t _tilePixelWidth;
    std::int32_t _tilePixelHeight;
    std::int32_t _wHalfTile;
    std::int32_t _hHalfTile;
    std::int32_t _xTileNum;
    std::int32_t _yTileNum;
};

}  // namespace me::view::scene::map
