#include "platform/native/SecretMask.h"

#include <gtest/gtest.h>

using platform::native::SecretMask;

TEST(SecretMask, HidesValuesOfSecretKeysAndPhoneNumbers) {
    struct Case {
        const char* line;
        const char* masked;
    };
    const Case cases[] = {
        {"sig=abc123&cmd=login", "sig=***&cmd=login"},
        {R"({"token":"t0k\"en","uid":7})", R"({"token":"***","uid":7})"},
        {R"({"Session_Key" : 'xyz', "SIGN":12345})", R"({"Session_Key" : '***', "SIGN":***})"},
        {"phone: 13812345678, code ok", "phone: ***, code ok"},
        {"call 13812345678 now", "call *** now"},
        {"ts 1712345678901 id 23812345678", "ts 1712345678901 id 23812345678"},  // not phone numbers
        {"signal=3 tokens=4 design=x", "signal=3 tokens=4 design=x"},            // whole key names only
        {"order_id=A1;next", "order_id=***;next"},
        {"sig=", "sig="},
        {"sig", "sig"},
        {R"("receipt":{"id":"1","token":"q"})", R"("receipt":{"id":"1","token":"***"})"},
        {R"(token:"unterminated)", R"(token:"***)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretMask::maskPatterns(c.line), c.masked) << c.line;
}

TEST(SecretMask, HidesRegisteredTextsWhereverTheyAppear) {
    SecretMask mask;
    mask.add("abcdefghij0123456789klmno");  // a start-up key
    mask.add("10001-fenwick");
    mask.add("10001");  // inside the longer one: the longer goes first, whole
    mask.add("abc");    // too short to hide everywhere
    EXPECT_EQ(mask.apply("initSDK abcdefghij0123456789klmno then 10001-fenwick, 10001 and abc"),
              "initSDK *** then ***, *** and abc");
    EXPECT_EQ(mask.apply("10001100011000"), "******1000");
    mask.clear();
    EXPECT_EQ(mask.apply("10001-fenwick"), "10001-fenwick");
}
