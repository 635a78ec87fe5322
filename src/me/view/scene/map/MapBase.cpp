#include "me/view/scene/map/MapBase.h"

#include <algorithm>

#include "me/model/vo/map/GameMapItem.h"

namespace me::view::scene::map {

using platform::data::Value;

namespace {
// Every cell free: the grid of a map whose row gives no cells.
Value freeGrid(std::int32_t xTiles, std::int32_t yTiles) {
    Value grid = Value::array();
    for (std::int32_t x = 0; x < xTiles; ++x) {
        Value column = Value::array();
        for (std::int32_t y = 0; y < yTiles; ++y)
            column.push(Value(MapGridCells::GRID_ISFREE));
        grid.push(column);
    }
    return grid;
}
}  // namespace

MapBase::MapBase(const Value& gridArr, std::int32_t xTiles, std::int32_t yTiles)
    : gridWorld_(std::make_shared<RoomGridLayer>(tileWidth(), tileHeight(), xTiles, yTiles)),
      buildLayout_(std::make_shared<platform::display::Sprite>()) {
    cells_ =
        std::make_unique<MapGridCells>(xTiles, yTiles, gridArr.isArray() ? gridArr : freeGrid(xTiles, yTiles),
                                       gridWorld_.get(), tileWidth(), tileHeight());
    gridWorld_->setVisible(false);
    addChild(gridWorld_);
    addChild(buildLayout_);
    iconLayout = std::make_shared<platform::display::Sprite>();
    iconLayout->setMouseEnabled(false);
    iconLayout->setMouseChildren(false);
    resIconLayout = std::make_shared<platform::display::Sprite>();
    resIconLayout->setMouseEnabled(false);
}

MapBase::~MapBase() {
    clearBuildings();
}

void MapBase::addBuilding(const std::shared_ptr<Building>& building) {
    if (!building) return;
    const auto anchor = gridWorld_->getStagePointByGrid(building->realWH.x, building->realWH.y);
    building->setX(anchor.x);
    building->setY(anchor.y);
    building->pointArr = getAreaGrid(building->realWH, building->pointArea);
    setMapDictionFalse(building->pointArr);
    buildingArr_.push_back(building);
    buildLayout_->addChild(building);
    sortBuildings();
    building->loderSwf();
}

void MapBase::sortBuildings() {
    auto sorted = buildingArr_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->corePoint() < b->corePoint(); });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]->parent() == buildLayout_.get())
            buildLayout_->setChildIndex(sorted[i].get(), static_cast<int>(i));
}

void MapBase::selectedBd(Building& building) {
    selected_ = &building;
    // Collecting from the other kinds comes with their own views.
    if (building.state == 2) building.chargeExp();
}

void MapBase::mobileBuilding(Building& building) {
    selected_ = &building;
}

void MapBase::suoBuilding(Building& building) {
    selected_ = &building;
}

void MapBase::buildingRemove(Building& building) {
    const auto it = std::find_if(buildingArr_.begin(), buildingArr_.end(),
                                 [&](const auto& b) { return b.get() == &building; });
    if (it == buildingArr_.end()) return;
    const auto keep = *it;
    buildingArr_.erase(it);
    if (selected_ == &building) selected_ = nullptr;
    removePlace(building.pointArr);
    building.dispose();
    if (building.parent()) building.parent()->removeChild(&building);
}

void MapBase::clearBuildings() {
    const auto all = buildingArr_;
    for (const auto& b : all)
        buildingRemove(*b);
}

}  // namespace me::view::scene::map
