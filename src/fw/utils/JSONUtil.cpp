/*
 * Reads JSON text into dynamic values, writes them back as text, and fills typed records from
 * parsed rows. Decoding parses first, then walks the tree with the reviver. Encoding rewrites the
 * tree with the replacer, then hands it to the platform's writer, or to the indented one when a
 * gap is asked for. Record filling goes through a FieldCache whose slots carry over from row to
 * row.
 */
#include "fw/utils/JSONUtil.h"

#include <cstdint>
#include <cstring>

#include "platform/data/SameName.h"

namespace fw::utils {

using platform::data::Json;
using platform::data::Value;

namespace {

// Members first, then the holder, as JSON.parse walks.
Value revive(const Value& holder, const std::string& key, const JSONUtil::Reviver& reviver) {
    // The reviver sees list positions as text, so the key is turned back into an index here.
    Value v = holder.isArray() ? holder[static_cast<std::size_t>(std::stoul(key))] : holder[key];
    if (v.isArray()) {
        // A list keeps its length: an undefined result is stored in its slot, while in an object
        // it removes the member.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = revive(v, std::to_string(i), reviver);
    } else if (v.isObject()) {
        for (const auto& k : v.asObject().keys()) {
            Value r = revive(v, k, reviver);
            if (r.isUndefined())
                v.remove(k);
            else
                v.set(k, r);
        }
    }
    // For {"a":[1]} the reviver is called with "0", then "a", then "", so it sees members that are
    // already revived.
    return reviver(key, v);
}

// The value to write under key after the replacer, members replaced before their own
// members as standard JSON writing does. Shared lists and objects are copied, never changed.
void checkDepth(int depth) {
    if (depth > Json::kMaxDepth)
        throw platform::data::JsonError("JSON: nesting deeper than " + std::to_string(Json::kMaxDepth));
}

Value replaced(const std::string& key, const Value& value, const JSONUtil::Replacer& replacer, int depth) {
    // Checked before the transform runs, so a transform that keeps returning new containers ends
    // in a JsonError instead of endless recursion.
    checkDepth(depth);
    Value v = replacer.transform() ? replacer.transform()(key, value) : value;
    if (v.isArray()) {
        Value out = Value::array();
        const auto& items = v.asArray();
        for (std::size_t i = 0; i < items.size(); ++i) {
            Value e = replaced(std::to_string(i), items[i], replacer, depth + 1);
            out.push(e.isUndefined() ? Value::null() : e);
        }
        return out;
    }
    if (v.isObject()) {
        Value out = Value::object();
        auto member = [&](const std::string& k, const Value& m) {
            Value r = replaced(k, m, replacer, depth + 1);
            if (!r.isUndefined()) out.set(k, r);
        };
        if (replacer.keys()) {
            // The list sets the order as well as the choice: names b, a, b on an object with a, b
            // and c give b, then a; out.has stops the second b.
            for (const auto& k : *replacer.keys())
                if (const Value* m = v.asObject().get(k); m && !out.has(k)) member(k, *m);
        } else {
            for (const auto& [k, m] : v.asObject().members())
                member(k, m);
        }
        return out;
    }
    return v;
}

std::string gapOf(const Value& space) {
    if (space.isNumber()) {
        const double n = space.asNumber();
        // The comparisons come before the cast, so 12 gives 10, 2.7 gives 2, and 0.5, a negative
        // number or NaN gives none.
        return std::string(n >= 10 ? 10 : n >= 1 ? static_cast<std::size_t>(n) : 0, ' ');
    }
    if (!space.isString()) return "";
    // The first 10 characters, not bytes, so a Chinese gap is not cut inside a character.
    const std::string& s = space.asString();
    // Each round takes one lead byte and the UTF-8 continuation bytes (10xxxxxx) after it, so a
    // three-byte character moves end by 3 but counts once.
    std::size_t end = 0;
    for (int chars = 0; end < s.size() && chars < 10; ++chars)
        do
            ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80);
    return s.substr(0, end);
}

// Indented writing; scalars and keys go through the plain writer so both forms agree.
void writeIndented(std::string& out, const Value& v, const std::string& gap, const std::string& indent,
                   int depth) {
    checkDepth(depth);
    const bool list = v.isArray();
    if (!list && !v.isObject()) {
        out += Json::stringify(v);
        return;
    }
    const std::string inner = indent + gap;
    bool first = true;
    auto open = [&] {
        out += first ? "\n" : ",\n";
        out += inner;
        first = false;
    };
    out += list ? '[' : '{';
    if (list) {
        for (const auto& e : v.asArray()) {
            open();
            writeIndented(out, e, gap, inner, depth + 1);
        }
    } else {
        for (const auto& [k, m] : v.asObject().members()) {
            // Skipped before open(), so an undefined member leaves no comma or blank line behind.
            if (m.isUndefined()) continue;
            open();
            out += Json::stringify(Value(k));
            out += ": ";
            writeIndented(out, m, gap, inner, depth + 1);
        }
    }
    // When first is still true nothing was written, even if members existed but were all
    // undefined, and the brackets close up as {} or [].
    if (!first) out += "\n" + indent;
    out += list ? ']' : '}';
}

}  // namespace

Value JSONUtil::decode(std::string_view text, bool /*strict*/, const Reviver& reviver) {
    Value v = Json::parse(text);
    if (!reviver) return v;
    // The topmost value needs a holder too, so it is wrapped under the empty name. The reviver's
    // call for it comes last, and its result is what decode returns.
    Value root = Value::object({{"", v}});
    return revive(root, "", reviver);
}

std::string JSONUtil::encode(const Value& value, const Replacer& replacer, const Value& space) {
    const std::string gap = gapOf(space);
    if (replacer.empty() && gap.empty()) return Json::stringify(value);
    const Value v = replacer.empty() ? value : replaced("", value, replacer, 0);
    if (gap.empty()) return Json::stringify(v);
    std::string out;
    writeIndented(out, v, gap, "", 0);
    return out;
}

Value JSONUtil::toArray(const Value& source) {
    if (source.isNil()) return Value::array();
    if (source.isArray()) return source;
    return Value::array({source});
}

// Inline in both fillers: a configuration's load calls it for every member of every row.
[[gnu::always_inline]] inline const platform::data::RecordField* JSONUtil::FieldCache::fieldAt(
    std::size_t i, const platform::data::ValueKey& key) {
    Slot& slot = slots_[i];
    // A slot counts only while the name at its position matches, and known keeps a fresh slot's
    // default key from matching. A null field is remembered as well, so an undeclared name is not
    // looked up again on every row. Rows {id, name}, {id, name}, {name, id} cost 2, 0 and 2
    // lookups.
    if (!slot.known || !(slot.key.sameKey(key) || platform::data::sameName(slot.key, key))) {
        auto it = index_->find(key);
        slot.key = key;
        slot.field = it == index_->end() ? nullptr : it->second;
        slot.known = true;
    }
    return slot.field;
}

void JSONUtil::FieldCache::copyInto(const Value& element, void* record) {
    // A row that is not an object changes nothing, so toArray still yields a record for it, at its
    // defaults.
    if (!element.isObject()) return;
    const auto& members = element.asObject().members();
    element.asObject().prefetchValues();
    // Must precede the loop, since fieldAt indexes slots_ without a check. Slots only grow, so a
    // short row keeps what longer rows filled in.
    if (slots_.size() < members.size()) slots_.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& [key, value] = members[i];
        const platform::data::RecordField* field = fieldAt(i, key);
        if (!field) continue;
        // Caught for each member, so one unusable value does not stop the rest of the row.
        try {
            field->setIn(record, value);
        } catch (const platform::data::RecordError&) {
            // Keeps its default: an object where a list is declared cannot be used either way.
        }
    }
}

void JSONUtil::FieldCache::takeInto(Value& element, void* record) {
    // A row that another holder still sees is read as a copy would be.
    if (!element.soleHolder()) {
        copyInto(element, record);
        return;
    }
    if (!element.isObject()) return;
    // Non-const access lets takeIn move values out of the row, which is why the sole-holder check
    // comes first: another holder would see the row change.
    auto& members = element.asObject().members();
    if (slots_.size() < members.size()) slots_.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto& [key, value] = members[i];
        const platform::data::RecordField* field = fieldAt(i, key);
        if (!field) continue;
        try {
            field->takeIn(record, value);
        } catch (const platform::data::RecordError&) {
            // As in copyInto.
        }
    }
}

}  // namespace fw::utils
