/*
 * A purse is made the first time paid, query, spend or balance needs it, while opened only looks.
 * A paid order either raises its purse's balance at once or waits inside the purse until query has
 * counted it down.
 */
#include "devserver/Wallet.h"

#include <algorithm>

namespace devserver {

Wallet::Purse& Wallet::purse(const std::string& account, const std::string& zone) {
    const std::string key = keyOf(account, zone);
    auto it = purses_.find(key);
    if (it == purses_.end()) {
        Purse p;
        // The callback sees only the account, so each zone's purse starts from its own opening
        // amount; a negative one becomes 0.
        p.balance = opening_ ? std::max<std::int64_t>(0, opening_(account)) : 0;
        it = purses_.emplace(key, std::move(p)).first;
    }
    return it->second;
}

Wallet::Credit Wallet::paid(const Order& order) {
    // The id is recorded first, so a repeat is Known even while the original still waits.
    if (!orders_.insert(order.id).second) return Credit::Known;
    Purse& p = purse(order.account, order.zone);
    if (order.afterQueries <= 0) {
        p.balance += order.yuanbao;
        return Credit::Now;
    }
    p.waiting.push_back(order);
    return Credit::Later;
}

std::int64_t Wallet::query(const std::string& account, const std::string& zone) {
    Purse& p = purse(account, zone);
    // Read before the countdown: an order with afterQueries 1 lands during the next query but
    // shows only in the answer after it.
    const std::int64_t answer = p.balance;
    for (auto& o : p.waiting)
        if (--o.afterQueries <= 0) p.balance += o.yuanbao;
    std::erase_if(p.waiting, [](const Order& o) { return o.afterQueries <= 0; });
    return answer;
}

bool Wallet::spend(const std::string& account, const std::string& zone, std::int64_t amount) {
    Purse& p = purse(account, zone);
    // Without the negative check, a spend of -5 would add 5.
    if (amount < 0 || amount > p.balance) return false;
    p.balance -= amount;
    return true;
}

std::int64_t Wallet::balance(const std::string& account, const std::string& zone) {
    return purse(account, zone).balance;
}

bool Wallet::opened(const std::string& account, const std::string& zone) const {
    return purses_.contains(keyOf(account, zone));
}

}  // namespace devserver
