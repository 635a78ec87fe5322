// Reading the development server's journal as it grows: accepted calls are counted once, a line
// still being written waits, and a msgid sent again is a fault unless its first reply was lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ServerJournal.h"

using client::ServerJournal;

namespace {

// Appends hand-made JSON lines to a temporary file and checks what ServerJournal::read() makes of
// them: a count of accepted calls and an optional fault text. call() builds one line, write() adds
// it to the end of the file, and read() then reports what is new since the last read of the same
// object. A journal object thus carries state from read to read, while a fresh one begins with the
// whole file.
class ServerJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() /
               ("journal-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove(file);
    }
    void TearDown() override { std::filesystem::remove(file); }
    void write(const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << text;
    }
    // The account is fixed to tester, the name the fault text is searched for. The closing newline
    // makes the line whole, so a test that needs an unfinished line cuts the returned string.
    static std::string call(int cmd, const char* msgid, bool applied = true, int err = 0, bool lost = false) {
        return std::string("{\"cmd\":") + std::to_string(cmd) + ",\"account\":\"tester\",\"msgid\":\"" +
               msgid + "\",\"applied\":" + (applied ? "true" : "false") + ",\"err\":" + std::to_string(err) +
               ",\"charged\":0,\"lost\":" + (lost ? "true" : "false") + "}\n";
    }
    std::filesystem::path file;
};

TEST_F(ServerJournalTest, CountsTheAcceptedCallsOnceAndWaitsForAWholeLine) {
    ServerJournal journal(file);
    EXPECT_EQ(journal.read().accepted, 0u) << "no journal yet";
    write(call(6001, "") + call(7301, "5") + call(7302, "6", true, 105) + call(7303, "7", false));
    const std::string half = call(7304, "8");
    // The first 20 characters are {"cmd":7304,"account and so end inside a key. The first read
    // must leave them alone, and the call is counted once the rest has been appended.
    write(half.substr(0, 20));
    auto news = journal.read();
    EXPECT_EQ(news.accepted, 2u) << "the login and 7301; a refusal and a stored reply are not accepted";
    EXPECT_FALSE(news.fault);
    write(half.substr(20));
    news = journal.read();
    EXPECT_EQ(news.accepted, 1u);
    EXPECT_FALSE(news.fault);
    EXPECT_EQ(journal.read().accepted, 0u);
}

TEST_F(ServerJournalTest, AMsgidSentAgainIsAFaultUnlessItsReplyWasLost) {
    struct Case {
        const char* name;
        std::string lines;
        bool fault;
    };
    // A lost reply excuses one resend, whichever of the two lines carries the flag; in the last
    // case the third line has no such excuse left.
    const Case cases[] = {
        {"each call its own msgid", call(7301, "5") + call(7302, "6"), false},
        {"a second call with an answered msgid", call(7301, "5") + call(7302, "5"), true},
        {"the same call again after its reply came", call(7301, "5") + call(7301, "5", false), true},
        {"a resend after a lost reply", call(7301, "5", true, 0, true) + call(7301, "5", false), false},
        {"the held original answered after its resend", call(7301, "5") + call(7301, "5", false, 0, true),
         false},
        {"a third sending after the resend's reply came",
         call(7301, "5", true, 0, true) + call(7301, "5", false) + call(7301, "5", false), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // write() appends, so the lines of the previous case have to go first. The new
        // ServerJournal below likewise remembers no msgid from an earlier case.
        std::filesystem::remove(file);
        write(c.lines);
        const auto news = ServerJournal(file).read();
        EXPECT_EQ(news.fault.has_value(), c.fault) << news.fault.value_or("");
        // EXPECT_EQ does not end the test, so the optional is tested again before it is
        // dereferenced.
        if (c.fault && news.fault) {
            EXPECT_NE(news.fault->find("msgid 5 of tester"), std::string::npos) << *news.fault;
        }
    }
}

}  // namespace
