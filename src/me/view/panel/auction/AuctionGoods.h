#pragma once
// What a listing's goods look like on the auction screens and the bid dialog: the catalog item of
// the goods decides the kind (for the filters), the name, the picture, the elements of a pet and
// the card's frame. Goods the catalog lacks give none: such a listing is not shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace me::model::vo::auction {
class AuctionItemModel;
}

namespace me::view::panel::auction {

struct AuctionGoods {
    enum class Kind { Gold, Food, Diamond, Pet, Other };

    Kind kind = Kind::Other;
    std::string name;
    // A full address, "" for none.
    std::string picture;
    // Element clip frames, at most two, in the pet's order.
    std::vector<int> elementFrames;
    // The card's frame skin.
    std::string frameSkin;
    // A pet's catalog picture (drawn larger) rather than a resource's.
    bool petPicture = false;

    static std::optional<AuctionGoods> of(const me::model::vo::auction::AuctionItemModel& item);
    // A player listing's goods: a resource ("1" gold, "3" food, "2" diamonds) or, in the pet range,
    // eggs of that pet. Always some goods: what the catalog lacks shows its count on the plain frame.
    static AuctionGoods ofPlayer(const me::model::vo::auction::AuctionItemModel& item);
    // The kind alone of a player listing's goods, by its id, without the catalog.
    static Kind playerKindOf(const me::model::vo::auction::AuctionItemModel& item);
    static bool passes(Kind kind, int filter);
    // Filter 0 all, 1 gold, 2 food, 3 pets: diamonds and other goods only under all.
    bool passes(int filter) const;
};

}  // namespace me::view::panel::auction
