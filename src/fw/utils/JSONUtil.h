#pragma once
// JSON text to and from the game's dynamic values.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace fw::utils {

class JSONUtil {
  public:
    // (key, value) -> replacement; undefined drops the member, as in standard JSON parsing.
    using Reviver =
        std::function<platform::data::Value(const std::string& key, const platform::data::Value& value)>;

    // Throws platform::data::JsonError on malformed text. The strict flag has no effect.
    static platform::data::Value decode(std::string_view text, bool strict = true,
                                        const Reviver& reviver = {});
    // A function (key, value) -> value, or the list of member names to keep, as standard JSON
    // writing takes them. A function sees "" with the whole value first, then each member before
    // its own members; undefined drops an object member and writes null in a list.
    class Replacer {
      public:
        using Transform = Reviver;
        Replacer() = default;
        Replacer(std::nullptr_t) {}
        template <class F>
        requires std::is_invocable_r_v<platform::data::Value, F, const std::string&,
                                       const platform::data::Value&>
        Replacer(F transform) : transform_(std::move(transform)) {}
        // Objects at every depth write only these members, in this order.
        Replacer(std::vector<std::string> keys) : keys_(std::move(keys)) {}

        bool empty() const { return !transform_ && !keys_; }
        const Transform& transform() const { return transform_; }
        const std::optional<std::vector<std::string>>& keys() const { return keys_; }

      private:
        Transform transform_;
        std::optional<std::vector<std::string>> keys_;
    };

    // Space as in standard JSON writing: a number gives that many blanks (at most 10), a text its
    // first 10 characters; anything else, 0 or "" writes everything on one line.
    static std::string encode(const platform::data::Value& value, const Replacer& replacer = {},
                              const platform::data::Value& space = {});
    // A record as the object of its declared fields, in table order.
    template <class R>
    requires requires { R::fields(); }
    static std::string encode(const R& record, const Replacer& replacer = {},
                              const platform::data::Value& space = {}) {
        return encode(R::fields().toValue(record), replacer, space);
    }

    // Without a record class: nil gives [], a list is returned itself, anything else is wrapped.
    static platform::data::Value toArray(const platform::data::Value& source);
    // Copies each element (or the one source) into a new record, taking only the members that the
    // record declares (R::fields()) with the field's type conversion; a value of a kind that the
    // field cannot hold leaves the field at its default.
    template <class R>
    static std::vector<R> toArray(const platform::data::Value& source) {
        std::vector<R> out;
        if (source.isNil()) return out;
        RowReader<R> reader;
        if (source.isArray()) {
            out.reserve(source.size());
            for (const auto& e : source.asArray())
                reader.fill(e, out.emplace_back());
        } else {
            reader.fill(source, out.emplace_back());
        }
        return out;
    }

  private:
    using FieldIndex = std::unordered_map<std::string, const platform::data::RecordField*>;

    // Remembers, per member position, the last name seen there and its field: the rows of one
    // table mostly repeat their names in one order, so a name costs a compare, not a hash lookup.
    class FieldCache {
      public:
        explicit FieldCache(const FieldIndex& index) : index_(&index) {}
        void copyInto(const platform::data::Value& element, void* record);
        // The same, moving the row's values into the record's value members where no other holder
        // sees the row; the row is left to be dropped.
        void takeInto(platform::data::Value& element, void* record);

      private:
        struct Slot {
            platform::data::ValueKey key;
            const platform::data::RecordField* field = nullptr;
            bool known = false;
        };
        const platform::data::RecordField* fieldAt(std::size_t i, const platform::data::ValueKey& key);

        const FieldIndex* index_;
        std::vector<Slot> slots_;
    };

  public:
    // Fills records of one kind, as toArray does, one row at a time; keep one for all the rows of
    // a table.
    template <class R>
    class RowReader {
      public:
        RowReader() : cache_(fieldIndex<R>()) {}
        void fill(const platform::data::Value& row, R& record) { cache_.copyInto(row, &record); }
        // A row nothing reads after: its values move into the record (where no other holder sees
        // the row) and the row is let go at once, while it is still in the cache.
        void take(platform::data::Value& row, R& record) {
            cache_.takeInto(row, &record);
            row = platform::data::Value();
        }

      private:
        FieldCache cache_;
    };

  private:
    template <class R>
    static const FieldIndex& fieldIndex() {
        static const FieldIndex index = [] {
            FieldIndex i;
            for (const auto& f : R::fields().fields())
                i.emplace(f.name, &f);
            return i;
        }();
        return index;
    }
};

}  // namespace fw::utils
