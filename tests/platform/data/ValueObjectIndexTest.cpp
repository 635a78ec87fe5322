/*
 * Drives one object through thousands of sets and occasional removals beside a map of expected
 * values and a vector of expected key order, comparing lookups at every step and the whole content
 * at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data/Value.h"

using platform::data::ValueObject;

namespace {

// Large objects keep a lookup index while they grow; every lookup must still find the right member.
TEST(ValueObjectIndex, LookupsStayRightWhileALargeObjectGrows) {
    ValueObject obj;
    std::map<std::string, int> model;
    std::vector<std::string> order;
    for (int i = 0; i < 3000; ++i) {
        // Keys come round again: i = 1 and i = 1010 both make "k7", so the later set replaces a
        // value and must not add a member.
        std::string key = "k" + std::to_string(i * 7 % 1009) + (i % 3 ? "" : "_long_enough_to_leave_sso");
        if (!model.count(key)) order.push_back(key);
        model[key] = i;
        obj.set(key, i);
        // Removing shifts the members behind it, and a removed key set again later goes to the end
        // of the order.
        if (i % 97 == 0 && order.size() > 1) {
            std::string gone = order[static_cast<std::size_t>(i) % order.size()];
            ASSERT_TRUE(obj.remove(gone));
            model.erase(gone);
            order.erase(std::find(order.begin(), order.end(), gone));
        }
        std::string probe = order[static_cast<std::size_t>(i * 31) % order.size()];
        ASSERT_NE(obj.get(probe), nullptr) << probe;
        ASSERT_EQ(obj.get(probe)->asInt(), model[probe]) << probe;
        ASSERT_EQ(obj.get("absent"), nullptr);
    }
    ASSERT_EQ(obj.size(), model.size());
    EXPECT_EQ(obj.keys(), order);
    for (const auto& [k, v] : model)
        EXPECT_EQ(obj.get(k)->asInt(), v) << k;
}

}  // namespace
