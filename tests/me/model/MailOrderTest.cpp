// The mail box's order and a mail taken out of it: found by halves in a box in order, and by a walk
// from the top otherwise, with the same mail gone either way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/model/vo/MailOrder.h"

namespace {

using me::model::vo::EmailInfoList;
using me::model::vo::EmailInfoVo;
using me::model::vo::MailOrder;

// Mails "id/title": the title tells mails of one id apart.
EmailInfoList box(const std::vector<std::string>& mails) {
    EmailInfoList out;
    for (const auto& m : mails) {
        EmailInfoVo v;
        const auto slash = m.find('/');
        v.id = m.substr(0, slash);
        v.title = slash == std::string::npos ? "" : m.substr(slash + 1);
        out.push_back(v);
    }
    return out;
}

std::vector<std::string> shown(const EmailInfoList& mails) {
    std::vector<std::string> out;
    for (const auto& m : mails)
        out.push_back(m.id.str() + (m.title.empty() ? "" : "/" + m.title.str()));
    return out;
}

TEST(MailOrderTest, SortsNumbersGreatestFirstThenTextsKeepingEqualOnesInOrder) {
    std::vector<EmailInfoVo> mails;
    for (const auto& m : box({"b", "7", "10/a", "", "a", "10.0/b", "300", "10/c"}))
        mails.push_back(m);
    MailOrder::sort(mails);
    const EmailInfoList sorted(mails.begin(), mails.end());
    EXPECT_EQ(shown(sorted), (std::vector<std::string>{"300", "10/a", "10.0/b", "10/c", "7", "", "a", "b"}));
    EXPECT_TRUE(MailOrder::isSorted(sorted));
    EXPECT_FALSE(MailOrder::isSorted(box({"7", "300"})));
    EXPECT_FALSE(MailOrder::isSorted(box({"a", "9"})));
    EXPECT_TRUE(MailOrder::isSorted(box({})));
}

TEST(MailOrderTest, ErasesTheFirstMailOfTheIdInOrderOrNot) {
    struct Case {
        std::vector<std::string> mails;
        std::string id;
        bool found;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{"300", "20", "7", "a"}, "300", true, {"20", "7", "a"}},
        {{"300", "20", "7", "a"}, "7", true, {"300", "20", "a"}},
        {{"300", "20", "7", "a"}, "a", true, {"300", "20", "7"}},
        {{"300", "20", "7", "a"}, "8", false, {"300", "20", "7", "a"}},
        {{"300", "20", "7", "a"}, "b", false, {"300", "20", "7", "a"}},
        {{"300", "20", "7", "a"}, "20.0", false, {"300", "20", "7", "a"}},
        // Of one id the first goes; another text of the same number is another id.
        {{"30", "10/a", "10.0/b", "10/c", "5"}, "10", true, {"30", "10.0/b", "10/c", "5"}},
        {{"30", "10/a", "10.0/b", "10/c", "5"}, "10.0", true, {"30", "10/a", "10/c", "5"}},
        {{"9", "", "/x", "b"}, "", true, {"9", "/x", "b"}},
        {{}, "1", false, {}},
    };
    for (const auto& c : cases) {
        for (const bool sorted : {true, false}) {
            auto mails = box(c.mails);
            ASSERT_EQ(MailOrder::isSorted(mails), true) << c.id;
            EXPECT_EQ(MailOrder::erase(mails, c.id, sorted), c.found) << c.id;
            EXPECT_EQ(shown(mails), c.left) << c.id << (sorted ? " in order" : " walked");
        }
    }
    // A box out of order is walked from the top.
    auto mails = box({"7/a", "300", "7/b"});
    EXPECT_TRUE(MailOrder::erase(mails, "7", false));
    EXPECT_EQ(shown(mails), (std::vector<std::string>{"300", "7/b"}));
}

}  // namespace
