/*
 * Checks that walking a Value graph with heavy sharing or cycles ends, either in a limit error, in
 * cut output or in a finished result. Text output throws or is cut, while clone and equals must
 * complete, because a copy keeps the sharing of its source. The last case covers a plain tree,
 * where the copy must share nothing with the original.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/Json.h"
#include "platform/data/Value.h"

using platform::data::Json;
using platform::data::JsonError;
using platform::data::Value;
using platform::data::ValueLimitError;

namespace {

// Each level holds the one below twice: 80 small arrays whose tree has 2^80 leaves, the shape a
// few hundred bytes of AMF3 object references decode to.
Value doublingChain(int levels) {
    Value v = Value::array({1});
    // Both slots refer to the same array, so each pass adds one array but doubles the leaves: 3
    // passes give 4 arrays and 8 paths.
    for (int i = 0; i < levels; ++i)
        v = Value::array({v, v});
    return v;
}

TEST(ValueWalk, SharedChainWalksStayBounded) {
    const Value chain = doublingChain(80);
    EXPECT_THROW(Json::stringify(chain), JsonError);
    EXPECT_THROW(Json::stringify(chain, true, 4096), JsonError);
    EXPECT_THROW(chain.toString(), ValueLimitError);

    const std::string cut = Json::stringifyCut(chain, 100);
    EXPECT_EQ(cut.size(), 100u);
    EXPECT_EQ(cut.substr(0, 8), "[[[[[[[[");

    Value copy = chain.clone();
    ASSERT_FALSE(copy.sameRef(chain));
    EXPECT_TRUE(copy[0].sameRef(copy[1])) << "the copy keeps the sharing";
    EXPECT_FALSE(copy[0].sameRef(chain[0]));
    EXPECT_TRUE(copy.equals(chain));
    copy[0][0][0].push(2);  // changes every path through the shared part, in the copy only
    EXPECT_FALSE(copy.equals(chain));
    // Index 1 was never written directly: it reads 3 in the copy because both slots lead to the
    // pushed array, and 2 in the source.
    EXPECT_EQ(chain[1][0][0].size(), 2u);
    EXPECT_EQ(copy[1][0][0].size(), 3u);
}

TEST(ValueWalk, CyclesEndWithAnError) {
    Value a = Value::array({1});
    // The array becomes its own element 1, after the number at 0, which is why the clone is
    // checked at index 1.
    a.push(a);
    Value o = Value::object({{"n", 1}});
    o.set("self", o);
    EXPECT_THROW(a.toString(), ValueLimitError);
    EXPECT_THROW(Json::stringify(o), JsonError);
    EXPECT_EQ(Json::stringifyCut(o, 10).size(), 10u);

    Value c = o.clone();
    EXPECT_TRUE(c["self"].sameRef(c)) << "a cycle copies to a cycle";
    EXPECT_TRUE(c.equals(o));
    Value ac = a.clone();
    EXPECT_TRUE(ac[1].sameRef(ac));
    EXPECT_TRUE(ac.equals(a));
    // The cycles leak otherwise; the test breaks them.
    ac.asArray().clear();
    c.asObject().clear();
    o.asObject().clear();
    a.asArray().clear();
}

TEST(ValueWalk, CloneOfAnUnsharedTreeIsDeepAndEqual) {
    Value t = Value::object(
        {{"a", Value::array({1, "two", Value::object({{"x", 3.5}})})}, {"b", Value::bytes({1, 2, 3})}});
    t.asObject().setClassName("Pet");
    Value c = t.clone();
    EXPECT_TRUE(c.equals(t));
    EXPECT_EQ(c.asObject().className(), "Pet");
    EXPECT_FALSE(c["a"].sameRef(t["a"]));
    EXPECT_FALSE(c["b"].sameRef(t["b"]));
    c["a"][2].set("x", 4);
    EXPECT_EQ(t["a"][2]["x"].asNumber(), 3.5);
}

}  // namespace
