#include "me/view/scene/map/MapGridCells.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "App.h"
#include "me/model/vo/ConfigText.h"

namespace me::view::scene::map {

using platform::data::Value;

namespace {
// A cell far outside the grid stays outside it instead of wrapping.
std::int32_t clampToInt(double v) {
    return static_cast<std::int32_t>(
        std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
// A cell `steps` back from `from`: past the lowest index it stays at the lowest instead of
// wrapping, as clampToInt gives, in integers.
std::int32_t stepBack(std::int32_t from, std::size_t steps) {
    const std::int64_t v = std::int64_t{from} - static_cast<std::int64_t>(steps);
    return v < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(v);
}
}  // namespace

MapGridCells::MapGridCells(std::int32_t xRow, std::int32_t yRow, const Value& gridArr,
                           const RoomGridLayer* grid, std::int32_t tileWidth, std::int32_t tileHeight)
    : xRow_(std::max(0, xRow)), yRow_(std::max(0, yRow)) {
    mapPointArr_.reserve(static_cast<std::size_t>(xRow_));
    for (std::int32_t x = 0; x < xRow_; ++x) {
        const Value column = gridArr.isArray() && static_cast<std::size_t>(x) < gridArr.size()
                                 ? gridArr.asArray()[x]
                                 : Value();
        auto& tiles = mapPointArr_.emplace_back();
        tiles.reserve(static_cast<std::size_t>(yRow_));
        for (std::int32_t y = 0; y < yRow_; ++y) {
            const Value v = column.isArray() && static_cast<std::size_t>(y) < column.size()
                                ? column.asArray()[y]
                                : Value();
            const std::int32_t green =
                v.isNumber() || v.isString() ? model::vo::ConfigText::toInt(v) : GRID_ISFILL;
            tiles.emplace_back(x, y, green, this, grid, tileWidth, tileHeight);
        }
    }
}

std::vector<MapGridCells::Cell> MapGridCells::getAreaGrid(Cell anchor, std::int32_t n) {
    std::vector<Cell> out;
    getAreaGrid(anchor, n, out);
    return out;
}

void MapGridCells::getAreaGrid(Cell anchor, std::int32_t n, std::vector<Cell>& out) {
    if (n <= 0) {
        out.clear();
        return;
    }
    const auto side = static_cast<std::size_t>(n);
    // Every cell is written below: a footprint laid again at its size keeps its storage as it is.
    out.resize(side * side);
    // Every column holds the first one's rows: each cell is written once, without a growth check.
    Cell* cell = out.data();
    for (std::size_t j = 0; j < side; ++j)
        cell[j] = {anchor.x, stepBack(anchor.y, j)};
    for (std::size_t i = 1; i < side; ++i) {
        const std::int32_t x = stepBack(anchor.x, i);
        Cell* column = cell + i * side;
        for (std::size_t j = 0; j < side; ++j)
            column[j] = {x, cell[j].y};
    }
}

bool MapGridCells::holdsAreaGrid(Cell anchor, std::int32_t n, const std::vector<Cell>& cells) {
    // A footprint's first cell is its anchor and its size the side's square, so for a list laid
    // by getAreaGrid these two tell anchor and side, and with them every cell.
    if (n <= 0) return cells.empty();
    const auto side = static_cast<std::size_t>(n);
    return cells.size() == side * side && cells.front() == anchor;
}

void MapGridCells::setMapDictionFalse(const std::vector<Cell>& cells) {
    for (const auto& c : cells) {
        MapTile* t = tile(c.x, c.y);
        if (!t) {
            App::log().debug("MapBase", "setMapDictionFalse 超出索引");
            return;
        }
        t->isGreen = GRID_ISFILL;
    }
}

void MapGridCells::removePlace(const std::vector<Cell>& cells) {
    if (visitingFriend && visitingFriend()) return;
    for (const auto& c : cells)
        if (MapTile* t = tile(c.x, c.y)) t->isGreen = GRID_ISFREE;
}

void MapGridCells::setMapBuy(const std::vector<Cell>& cells, std::int32_t value) {
    for (const auto& c : cells)
        if (MapTile* t = tile(c.x, c.y)) t->setIsBuy(value);
}

std::int32_t MapGridCells::setBuy(std::int32_t x, std::int32_t y) const {
    for (const auto& p : lockedParcels)
        if (p && p->contains(x, y)) return GRID_BUY_NO;
    return GRID_BUY_OK;
}

bool MapGridCells::ifPlace(const std::vector<Cell>& cells) {
    for (const auto& c : cells) {
        MapTile* t = tile(c.x, c.y);
        if (!t || t->isGreen == GRID_ISFILL || t->isBuy() == GRID_BUY_NO) return false;
    }
    return true;
}

bool MapGridCells::gridPlace(const std::vector<Cell>& cells) {
    for (const auto& c : cells) {
        MapTile* t = tile(c.x, c.y);
        if (!t || t->isGreen == GRID_ISFILL) return false;
    }
    return true;
}

std::int32_t MapGridCells::depthKey(double y, std::int32_t n) {
    return std::isnan(y) ? 0 : clampToInt(std::trunc(y - 16.0 * n));
}

}  // namespace me::view::scene::map
