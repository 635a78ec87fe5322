#pragma once
// Lists of records kept in the order the server gave them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace platform::data {

// Records in one block, in order, from which one leaves at a time (a mail box's mails, newest
// first): the first leaves without moving the others, any other by moving the records on its
// shorter side by one. The places left at the front are given back once they outnumber the records.
template <class Record>
class RecordList {
  public:
    using value_type = Record;
    using iterator = typename std::vector<Record>::iterator;
    using const_iterator = typename std::vector<Record>::const_iterator;

    RecordList() = default;
    explicit RecordList(std::vector<Record> records) : records_(std::move(records)) {}

    iterator begin() { return records_.begin() + static_cast<std::ptrdiff_t>(head_); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return records_.end(); }
    std::size_t size() const { return records_.size() - head_; }
    bool empty() const { return size() == 0; }
    Record& operator[](std::size_t i) { return records_[head_ + i]; }
    const Record& operator[](std::size_t i) const { return records_[head_ + i]; }
    Record& front() { return records_[head_]; }
    const Record& front() const { return records_[head_]; }
    Record& back() { return records_.back(); }
    const Record& back() const { return records_.back(); }

    void push_back(Record r) { records_.push_back(std::move(r)); }
    void clear() {
        records_.clear();
        head_ = 0;
    }

    // The record at `at` leaves; the next one's place is returned.
    iterator erase(const_iterator at) {
        const auto i = static_cast<std::size_t>(at - begin());
        if (i < size() / 2) {
            // The records before it move back by one; the first place is emptied and left behind.
            const auto first = begin();
            std::move_backward(first, first + static_cast<std::ptrdiff_t>(i),
                               first + static_cast<std::ptrdiff_t>(i) + 1);
            records_[head_] = Record{};
            ++head_;
            if (head_ > size()) {
                records_.erase(records_.begin(), begin());
                head_ = 0;
            }
            return begin() + static_cast<std::ptrdiff_t>(i);
        }
        const auto next = records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(head_ + i));
        if (empty()) clear();
        return empty() ? end() : next;
    }

  private:
    std::vector<Record> records_;
    std::size_t head_ = 0;
};

// Erases the first record for which `match` holds, keeping the order of the others; false when
// none does.
template <class List, class Match>
bool eraseFirstRecord(List& list, Match match) {
    const auto at = std::find_if(list.begin(), list.end(), match);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace platform::data
