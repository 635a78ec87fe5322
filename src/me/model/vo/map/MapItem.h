#pragma once
// Anything countable: a resource, a building, a pet, a warehouse item or a fragment. The kinds
// are told apart by their dynamic type.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::map {

class MapItem {
  public:
    MapItem() = default;
    MapItem(std::string itemId, std::int32_t itemCount, std::string itemName)
        : id(std::move(itemId)), count(itemCount), name(std::move(itemName)) {}
    virtual ~MapItem() = default;

    std::string id;
    std::int32_t count = 1;
    std::string name;

    // The integer value of id lies in 1..100.
    bool isRes() const;
    // The named resource of that id (gold, diamonds, food, hammers, life, yuanbao) with the count;
    // none for any other id.
    static std::shared_ptr<MapItem> resource(const std::string& id, std::int32_t count);
    std::string itemImageUrl() const;
    // The catalog game item of the same id's picture; "" when the catalog has none.
    virtual std::string itemPicUrl() const;
    // A copy of the whole record, of its own kind.
    virtual std::shared_ptr<MapItem> copy() const { return std::make_shared<MapItem>(*this); }

    static const platform::data::RecordFields<MapItem>& fields();

  protected:
    // The base fields into a subclass's table, first.
    template <class R>
    static platform::data::RecordFields<R>& addBaseFields(platform::data::RecordFields<R>& t) {
        return t.template add<std::string>("id", &R::id)
            .template add<std::int32_t>("count", &R::count)
            .template add<std::string>("name", &R::name);
    }

  private:
    static constexpr std::int32_t kMinResId = 1;
    static constexpr std::int32_t kMaxResId = 100;
};

}  // namespace me::model::vo::map
