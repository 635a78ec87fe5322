/*
 * Checks how a callback object calls a member function, with arguments bound at creation placed
 * ahead of data given at the call. The recorder turns each call into a string, so a test compares
 * the whole history, and a call too many fails as surely as a wrong argument. Key equality is
 * checked across separately made handlers.
 */
#include "osvan/core/handlers/Handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

namespace {

struct Recorder {
    std::vector<std::string> calls;
    void three(std::string a, std::string b, std::string c) { calls.push_back(a + "," + b + "," + c); }
    void one(std::string a) { calls.push_back(a); }
    void counted(int n) { calls.push_back(std::to_string(n)); }
};

}  // namespace

TEST(Handler, BoundArgumentsComeFirstThenTheData) {
    Recorder r;
    auto h = Handler::of(&r, &Recorder::three, std::string("a"));
    h->executeWith(HandlerArgs{std::string("b"), std::string("c")});
    // Without data only the bound argument is passed; the missing ones read as empty.
    h->executeWith(std::nullopt);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a,b,c", "a,,"}));
}

TEST(Handler, WithoutBoundArgumentsTheDataIsAll) {
    Recorder r;
    auto h = Handler::of(&r, &Recorder::one);
    EXPECT_FALSE(h->args.has_value());
    h->executeWith(HandlerArgs{std::string("x")});
    EXPECT_EQ(r.calls, std::vector<std::string>{"x"});
    // executeWith keeps the empty list it made.
    ASSERT_TRUE(h->args.has_value());
    EXPECT_TRUE(h->args->empty());
}

TEST(Handler, NoMethodDoesNothingAndWrongTypesReadAsDefault) {
    Handler empty;
    empty.execute();
    empty.executeWith(HandlerArgs{1});
    Recorder r;
    auto h = Handler::of(&r, &Recorder::counted);
    // The text cannot be read as an int, yet the method still runs, with 0 in its place.
    h->executeWith(HandlerArgs{std::string("not a number")});
    EXPECT_EQ(r.calls, std::vector<std::string>{"0"});
}

TEST(Handler, SameMethodOfSameOwnerHasOneKey) {
    Recorder a, b;
    // Each call to of makes its own handler, so equal keys must come from owner and method, not
    // from the handler object.
    EXPECT_EQ(Handler::of(&a, &Recorder::one)->key, Handler::of(&a, &Recorder::one)->key);
    EXPECT_FALSE(Handler::of(&a, &Recorder::one)->key == Handler::of(&b, &Recorder::one)->key);
    EXPECT_FALSE(Handler::of(&a, &Recorder::one)->key == Handler::of(&a, &Recorder::counted)->key);
}
