/*
 * Checks how a Notification carries its body, either as a dynamic Value or as a shared pointer to
 * a class. Only one kind is held at a time: getBody gives undefined for a typed body, and bodyAs
 * gives null for a Value. Reading a typed body needs the class it was sent as, and withName makes
 * a renamed copy with the same body.
 */
#include "platform/mvc/Notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace platform::mvc {
namespace {

using data::Value;

struct Record {
    int id = 0;
};
// Exists to show that a typed body is matched by its exact class, not through inheritance.
struct DerivedRecord : Record {};

// A raw pointer would otherwise become Value(true) without a word.
static_assert(!std::is_constructible_v<Notification, std::string, Record*, std::string>);
static_assert(!std::is_constructible_v<Notification, std::string, const Record*>);
// The refusal of raw pointers must not catch string literals or nullptr, which are valid bodies.
static_assert(std::is_constructible_v<Notification, std::string, const char*, std::string>);
static_assert(std::is_constructible_v<Notification, std::string, std::nullptr_t, std::string>);

TEST(NotificationTest, ValueBodyIsSharedNotCopied) {
    Value body = Value::array({1, "two"});
    Notification note("SceneCommand", body, "SceneCommand_show");
    EXPECT_EQ(note.getName(), "SceneCommand");
    EXPECT_EQ(note.getType(), "SceneCommand_show");
    // The notification refers to the sender's array rather than to a copy of it.
    EXPECT_TRUE(note.getBody().sameRef(body));
    EXPECT_FALSE(note.typedBody());
    EXPECT_EQ(note.bodyAs<Record>(), nullptr);
}

TEST(NotificationTest, NoBodyAndNullBodyDiffer) {
    // Leaving the body out gives undefined, while passing nullptr gives null, so a receiver can
    // tell the two apart.
    EXPECT_TRUE(Notification("A").getBody().isUndefined());
    EXPECT_TRUE(Notification("A", nullptr).getBody().isNull());
    EXPECT_EQ(Notification("A").getType(), "");
}

TEST(NotificationTest, TypedBodyReadsBackOnlyAsItsOwnClass) {
    auto record = std::make_shared<Record>();
    Notification note("UserHeadInfoCommand", record, "UserHeadInfoCommand_show");
    EXPECT_EQ(note.bodyAs<Record>(), record);
    // Const may be added when reading; the class itself must still match.
    EXPECT_EQ(note.bodyAs<const Record>(), record);
    EXPECT_EQ(note.bodyAs<DerivedRecord>(), nullptr);
    EXPECT_EQ(note.bodyAs<int>(), nullptr);
    EXPECT_TRUE(note.getBody().isUndefined());

    // Sent as a derived class, it is not found under its base.
    Notification derived("A", std::make_shared<DerivedRecord>());
    EXPECT_EQ(derived.bodyAs<Record>(), nullptr);
    EXPECT_NE(derived.bodyAs<DerivedRecord>(), nullptr);
}

TEST(NotificationTest, ConstTypedBodyIsNotHandedOutMutable) {
    std::shared_ptr<const Record> record = std::make_shared<Record>();
    Notification note("A", record);
    // A body sent as const is found only when asked for as const, so a receiver cannot change what
    // the sender shared read-only.
    EXPECT_EQ(note.bodyAs<Record>(), nullptr);
    EXPECT_EQ(note.bodyAs<const Record>(), record);
}

TEST(NotificationTest, NullSharedPtrIsNoBody) {
    Notification note("A", std::shared_ptr<Record>());
    // A null pointer leaves no typed body at all, so a receiver needs just one null check.
    EXPECT_FALSE(note.typedBody());
    EXPECT_EQ(note.bodyAs<Record>(), nullptr);
}

TEST(NotificationTest, TypedBodyKeepsObjectAliveAfterSenderDropsIt) {
    auto record = std::make_shared<Record>();
    record->id = 7;
    std::weak_ptr<Record> watch = record;
    // The pointer is moved in, so the notification becomes the only owner; the weak pointer would
    // expire if it kept no reference.
    Notification note("A", std::move(record));
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(note.bodyAs<Record>()->id, 7);
}

// Each setBody replaces both kinds. Otherwise a reused notification could show its old Value next
// to the new object.
TEST(NotificationTest, SettingOneKindOfBodyClearsTheOther) {
    Notification note("A", Value(5));
    note.setBody(std::make_shared<Record>());
    EXPECT_TRUE(note.getBody().isUndefined());
    EXPECT_NE(note.bodyAs<Record>(), nullptr);
    note.setBody(Value("x"));
    EXPECT_EQ(note.getBody().asString(), "x");
    EXPECT_EQ(note.bodyAs<Record>(), nullptr);
}

TEST(NotificationTest, WithNameKeepsEitherBody) {
    auto record = std::make_shared<Record>();
    Notification typed("GameHelpCommand", record, "GameHelpCommand_show");
    Notification again = typed.withName("GameHelpCommand_show");
    EXPECT_EQ(again.getName(), "GameHelpCommand_show");
    // The type is not carried over by withName: it is empty unless given as the second argument,
    // as with "u" below.
    EXPECT_EQ(again.getType(), "");
    EXPECT_EQ(again.bodyAs<Record>(), record);

    Value body = Value::array({true});
    Notification plain("B", body, "t");
    Notification renamed = plain.withName("C", "u");
    EXPECT_EQ(renamed.getType(), "u");
    EXPECT_TRUE(renamed.getBody().sameRef(body));
    EXPECT_EQ(plain.getName(), "B");  // the original is untouched
}

}  // namespace
}  // namespace platform::mvc
