#include "me/model/vo/MailOrder.h"

#include <algorithm>
#include <cmath>

#include "platform/data/RecordList.h"

namespace me::model::vo {

namespace {

struct Key {
    bool isNumber;
    double number;
    const platform::data::ValueKey* id;
};

Key keyOf(const platform::data::ValueKey& id) {
    const double n = id.empty() ? std::nan("") : id.text().toNumber();
    return {!std::isnan(n), n, &id};
}

bool before(const Key& a, const Key& b) {
    if (a.isNumber != b.isNumber) return a.isNumber;
    if (a.isNumber) return a.number > b.number;
    return *a.id < *b.id;
}

}  // namespace

void MailOrder::sort(std::vector<EmailInfoVo>& mails) {
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(mails.size());
    for (std::size_t i = 0; i < mails.size(); ++i)
        keys.emplace_back(keyOf(mails[i].id), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return before(a.first, b.first); });
    std::vector<EmailInfoVo> sorted;
    sorted.reserve(mails.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(mails[k.second]));
    mails = std::move(sorted);
}

bool MailOrder::isSorted(const EmailInfoList& mails) {
    return std::is_sorted(mails.begin(), mails.end(), [](const EmailInfoVo& a, const EmailInfoVo& b) {
        return before(keyOf(a.id), keyOf(b.id));
    });
}

bool MailOrder::erase(EmailInfoList& mails, const platform::data::ValueKey& id, bool sorted) {
    const auto same = [&](const EmailInfoVo& m) { return m.id == id; };
    // The top mail is the one most taken, and the first of its id wherever the list came from.
    if (!mails.empty() && same(mails.front())) {
        mails.pop_front();
        return true;
    }
    if (!sorted) return platform::data::eraseFirstRecord(mails, same);
    // Every mail of that id reads as the same key, so the first of them is the first of its run.
    const Key key = keyOf(id);
    const auto from =
        std::lower_bound(mails.begin(), mails.end(), key,
                         [](const EmailInfoVo& m, const Key& k) { return before(keyOf(m.id), k); });
    const auto to = std::upper_bound(
        from, mails.end(), key, [](const Key& k, const EmailInfoVo& m) { return before(k, keyOf(m.id)); });
    const auto at = std::find_if(from, to, same);
    if (at == to) return false;
    mails.erase(at);
    return true;
}

}  // namespace me::model::vo
