/*
 * Resolves a tile's lock lazily through its grid; later parcel changes need setIsBuy.
 */
#include "me/view/scene/map/MapTile.h"

#include "me/view/scene/map/MapGridCells.h"

namespace me::view::scene::map {

std::int32_t MapTile::isBuy() {
    if (isBuy_ == 0 && mapbase) isBuy_ = mapbase->setBuy(siteX, siteY);
    return isBuy_;
}

}  // namespace me::view::scene::map
