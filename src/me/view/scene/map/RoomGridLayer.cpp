/*
 * Converts between grid cells and map pixels for an isometric grid and draws its line picture
 * once, from the constructor. Both conversions and the drawing shift by _yTileNum, which puts the
 * leftmost vertex at x 0, so a change to the shift has to reach all three.
 */
#include "me/view/scene/map/RoomGridLayer.h"

#include <cmath>

namespace me::view::scene::map {

using platform::display::Point;

RoomGridLayer::RoomGridLayer(std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t xTileNum,
                             std::int32_t yTileNum)
    : _tilePixelWidth(tileWidth),
      _tilePixelHeight(tileHeight),
      _wHalfTile(tileWidth / 2),
      _hHalfTile(tileHeight / 2),
      _xTileNum(xTileNum),
      _yTileNum(yTileNum) {
    drawGrid();
}

Point RoomGridLayer::getStagePointByGrid(double gx, double gy) const {
    const double x = std::trunc(gx), y = std::trunc(gy);
    // The + 2 reaches the bottom vertex: with 100 x 50 tiles and _yTileNum 10, cell (3, 2) gives
    // (550, 175).
    return {(x - y + _yTileNum) * _wHalfTile, (x + y + 2) * _hHalfTile};
}

Point RoomGridLayer::getGridPointByStage(double px, double py) const {
    const double half = _yTileNum / 2.0;
    const double h = py / _tilePixelHeight, w = px / _tilePixelWidth;
    // That same pixel (550, 175) gives (4, 3), since a cell's bottom vertex is the top vertex of
    // the next one down.
    return {std::floor(h + w - half), std::floor(h - w + half)};
}

void RoomGridLayer::drawGrid() {
    auto& g = graphics();
    const double across = static_cast<double>(_xTileNum) + _yTileNum;
    g.beginFill(0x00FFFF, 0);
    g.drawRect(0, 0, _wHalfTile * across, _hHalfTile * across);
    g.endFill();
    g.lineStyle(1, 0x00FF00, 1);
    auto vertex = [&](double X, double Y) {
        return Point{_wHalfTile * (_yTileNum + X - Y), _hHalfTile * (X + Y)};
    };
    for (std::int32_t y = 0; y <= _yTileNum; ++y) {
        const Point a = vertex(0, y), b = vertex(_xTileNum, y);
        g.moveTo(a.x, a.y);
        g.lineTo(b.x, b.y);
    }
    for (std::int32_t x = 0; x <= _xTileNum; ++x) {
        const Point a = vertex(x, 0), b = vertex(x, _yTileNum);
        g.moveTo(a.x, a.y);
        g.lineTo(b.x, b.y);
    }
}

}  // namespace me::view::scene::map
