#include "platform/net/LocalAddress.h"

#include <gtest/gtest.h>

using platform::net::LocalAddress;

TEST(LocalAddress, ClassifiesAndChecksAddresses) {
    using K = LocalAddress::Kind;
    struct Case {
        const char* url;
        K kind;
        const char* scheme;
        const char* path;
    };
    const Case cases[] = {
        {"https://127.0.0.1:8443/a", K::Remote, "https", ""},
        {"HTTP://host/x", K::Remote, "http", ""},
        {"https:", K::Refused, "https", ""},
        {"/Vessimo/ResRemote/pic/a.png", K::Local, "app", "Vessimo/ResRemote/pic/a.png"},
        {"Vessimo/a.png?v=1#top", K::Local, "app", "Vessimo/a.png"},
        {"app:/a/b.txt", K::Local, "app", "a/b.txt"},
        {"app-storage:/iso/configuration.xml", K::Local, "app-storage", "iso/configuration.xml"},
        {"a/./b", K::Refused, "app", ""},
        {"a//b", K::Refused, "app", ""},
        {"a..b/c", K::Local, "app", "a..b/c"},
        {"../a", K::Refused, "app", ""},
        {"a/../../b", K::Refused, "app", ""},
        {"a/..", K::Refused, "app", ""},
        {"a\\..\\b", K::Refused, "app", ""},
        {"a/\nb", K::Refused, "app", ""},
        {"/", K::Refused, "app", ""},
        {"file:///etc/passwd", K::Refused, "file", ""},
        {"javascript:alert(1)", K::Refused, "javascript", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LocalAddress a = LocalAddress::parse(c.url);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.scheme, c.scheme);
        EXPECT_EQ(a.relativePath, c.path);
    }
}
