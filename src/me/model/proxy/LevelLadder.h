#pragma once
// The level arithmetic that the card flip and the barrel game share: rows sorted by id, each row's
// `maxpoint` the count at which its level ends, so a count lies in the first row whose `maxpoint`
// exceeds it. Past the last row there is no level (0); the bar shows that as the top.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace me::model::proxy {

// What a level bar shows: the level, the fraction filled and its label.
struct LevelBar {
    std::int32_t lv = 0;
    double value = 0;
    std::string label;
    bool top = false;
};

template <class R>
class LevelLadder {
  public:
    using List = std::vector<std::shared_ptr<R>>;

    // Position (from 1) of the first row whose maxpoint exceeds the count; 0 when none does.
    static std::int32_t level(const List& rows, std::int64_t count) {
        std::int32_t at = 0;
        for (const auto& r : rows) {
            ++at;
            if (r->maxpoint > count) return at;
        }
        return 0;
    }
    // The count gained within its level; the count itself past the last row.
    static std::int64_t within(const List& rows, std::int64_t count) {
        std::int64_t before = 0;
        for (const auto& r : rows) {
            if (r->maxpoint > count) return count - before;
            before = r->maxpoint;
        }
        return count;
    }
    // The width of a level, by its rows' ids; 0 when a row is missing.
    static std::int64_t span(const List& rows, std::int32_t lv) {
        const auto* row = byId(rows, lv);
        if (!row) return 0;
        if (lv == 1) return row->maxpoint;
        const auto* prev = byId(rows, lv - 1);
        return prev ? row->maxpoint - prev->maxpoint : 0;
    }
    // The level a count shows: past the last row it stands at the top, like the last row itself.
    static std::int32_t shownLevel(const List& rows, std::int64_t count) {
        const std::int32_t lv = level(rows, count);
        return lv == 0 ? static_cast<std::int32_t>(rows.size()) : lv;
    }
    static LevelBar bar(const List& rows, std::int64_t count) {
        LevelBar b;
        b.lv = shownLevel(rows, count);
        const std::int64_t width = span(rows, b.lv);
        b.top = b.lv == static_cast<std::int32_t>(rows.size()) || width <= 0;
        if (b.top) {
            b.label = "已达上限";
            return b;
        }
        const std::int64_t in = within(rows, count);
        b.value = static_cast<double>(in) / static_cast<double>(width);
        b.label = std::to_string(in) + "/" + std::to_string(width);
        return b;
    }

  private:
    static const R* byId(const List& rows, std::int32_t lv) {
        const std::string id = std::to_string(lv);
        for (const auto& r : rows)
            if (r->id == id) return r.get();
        return nullptr;
    }
};

// A level reward row's state: reached rows can be claimed once; the top row never is.
struct LevelRewardState {
    bool canGet = false;     // claim button shown
    bool notCanGet = false;  // disabled button shown
    bool taken = false;      // taken mark shown

    static LevelRewardState of(std::int32_t level, std::int32_t rowId, bool flag) {
        LevelRewardState s;
        const bool reached = level > rowId;
        s.canGet = reached && !flag;
        s.notCanGet = !reached;
        s.taken = flag;
        return s;
    }
};

}  // namespace me::model::proxy
