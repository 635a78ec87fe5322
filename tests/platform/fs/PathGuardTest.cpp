/*
 * Checks which names may be joined to a root folder, judging the text alone without any file on
 * disk. Each name goes through both entry points, which must agree: where isSafe says yes, resolve
 * returns the joined path, and where it says no, resolve throws.
 */
#include "platform/fs/FileError.h"
#include "platform/fs/PathGuard.h"

#include <gtest/gtest.h>

#include <string>

using platform::fs::FileError;
using platform::fs::PathGuard;

// Two dots are refused only as a whole part, so "a..b" passes, and length is limited for each part
// separately.
TEST(PathGuard, AcceptsPlainRelativeNames) {
    for (const std::string& name :
         {std::string("cg.bs"), std::string("iso/configuration.xml"), std::string("a/b/c/d.txt"),
          std::string(".hidden"), std::string("名字.bs"), std::string("a..b"),
          std::string(PathGuard::kMaxPart, 'd') + "/" + std::string(PathGuard::kMaxLastPart, 'f')}) {
        EXPECT_TRUE(PathGuard::isSafe(name)) << name;
        EXPECT_EQ(PathGuard::resolve("/root", name), std::filesystem::path("/root") / name);
    }
}

TEST(PathGuard, RefusesNamesThatLeaveTheRootOrAreMalformed) {
    // The explicit length keeps the zero byte; without it the string would be just "a".
    const std::string nul("a\0b", 3);
    const std::string tooLong(300, 'x');
    // A last part whose temporary name would pass the file system's limit during a write.
    const std::string lastTooLong(PathGuard::kMaxLastPart + 1, 'x');
    for (const std::string& name :
         {std::string(), std::string("/etc/passwd"), std::string(".."), std::string("../x"),
          std::string("a/../../x"), std::string("a/.."), std::string("./a"), std::string("a//b"),
          std::string("a/"), std::string("a\\..\\b"), std::string("C:x"), std::string("http://host/x"),
          std::string("a\nb"), nul, tooLong, lastTooLong, "iso/" + lastTooLong,
          std::string(PathGuard::kMaxPart + 1, 'd') + "/x"}) {
        EXPECT_FALSE(PathGuard::isSafe(name)) << name;
        EXPECT_THROW(PathGuard::resolve("/root", name), FileError) << name;
    }
}
