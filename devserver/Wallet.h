#pragma once
// The yuanbao the development server keeps for each account and zone, as a game server keeps the
// bought currency: opened with the balance of the account's login fixture, credited when the
// channel's server reports a paid order (once per order, at once or only after some balance
// queries), and drawn on by yuanbao purchases. Not thread-safe: the server calls it under its lock.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class Wallet {
  public:
    // The balance an account starts with.
    using Opening = std::function<std::int64_t(const std::string& account)>;

    struct Order {
        std::string id;
        std::string account;
        std::string zone;
        std::int64_t yuanbao = 0;
        // The credit lands after this many balance queries of the account in the zone (0: at once).
        std::int64_t afterQueries = 0;
    };
    enum class Credit { Now, Later, Known };

    explicit Wallet(Opening opening) : opening_(std::move(opening)) {}

    // A paid order; one that was reported before is not credited again.
    Credit paid(const Order& order);
    // What a balance query answers: the balance before this query's count lets late credits land.
    std::int64_t query(const std::string& account, const std::string& zone);
    // False, and nothing taken, when the balance is short.
    bool spend(const std::string& account, const std::string& zone, std::int64_t amount);
    std::int64_t balance(const std::string& account, const std::string& zone);
    bool opened(const std::string& account, const std::string& zone) const;

  private:
    struct Purse {
        std::int64_t balance = 0;
        std::vector<Order> waiting;
    };
    Purse& purse(const std::string& account, const std::string& zone);
    static std::string keyOf(const std::string& account, const std::string& zone) {
        return account + '\n' + zone;
    }

    Opening opening_;
    std::map<std::string, Purse> purses_;
    std::set<std::string> orders_;
};

}  // namespace devserver
