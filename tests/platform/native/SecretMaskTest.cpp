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
        {R"("order":{"id":"1","token":"q"})", R"("order":{"id":"1","token":"***"})"},
        {R"(token:"unterminated)", R"(token:"***)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretMask::maskPatterns(c.line), c.masked) << c.line;
}

TEST(SecretMask, HidesValuesOfEveryShapeAndTheLessCommonKeysAndNumbers) {
    struct Case {
        const char* line;
        const char* masked;
    };
    const Case cases[] = {
        // Objects and arrays go whole, whatever their members are called.
        {R"({"token":{"value":"abc","exp":1},"uid":7})", R"({"token":***,"uid":7})"},
        {R"({"receipt":{"id":"1","data":"q"}})", R"({"receipt":***})"},
        {R"(sig=[ "a", {"b":"}]"} ]&cmd=1)", R"(sig=***&cmd=1)"},
        {R"({"token":{"never":"closed")", R"({"token":***)"},
        {"Authorization: Bearer eyJhbGciOi.J9-x_y+z/w== next", "Authorization: Bearer *** next"},
        {"bearer	abc123", "bearer	***"},
        {"the bearer of news", "the bearer of news"},
        {"sig	=	abc	next", "sig	=	***	next"},
        {"sig = abc", "sig = ***"},
        {"call +86 138 1234 5678 now", "call *** now"},
        {"call +8613812345678, +86-138-1234-5678", "call ***, ***"},
        {"tel 138-1234-5678.", "tel ***."},
        {"ids 100 2000 3000 and 12345678901", "ids 100 2000 3000 and 12345678901"},
        {"userSig=u1&sig_v2=s2&api_key=k3&privateKey=p4&pass=p5",
         "userSig=***&sig_v2=***&api_key=***&privateKey=***&pass=***"},
        {R"({"clientSecret":"c","refresh_token":"r","passage":"ok","designs":"x"})",
         R"({"clientSecret":"***","refresh_token":"***","passage":"ok","designs":"x"})"},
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

// The log masks its lines in place: registered texts and patterns both hidden, a line with nothing
// to hide left as it was.
TEST(SecretMask, MasksALineInPlace) {
    SecretMask mask;
    mask.add("10001-fenwick");
    struct Case {
        const char* line;
        const char* masked;
    };
    const Case cases[] = {
        {"", ""},
        {"LayerManager.showWindow stageWH: 800 480", "LayerManager.showWindow stageWH: 800 480"},
        {"sig=abc123&cmd=login", "sig=***&cmd=login"},
        {"login 10001-fenwick sig=s2 then 13812345678", "login *** sig=*** then ***"},
        {"call +86 138 1234 5678", "call ***"},
        {R"({"token":{"never":"closed")", R"({"token":***)"},
        {"Bearer abc123 and 10001-fenwick", "Bearer *** and ***"},
        {"ends with a key sig", "ends with a key sig"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        mask.maskInPlace(line);
        EXPECT_EQ(line, c.masked) << c.line;
    }
}
