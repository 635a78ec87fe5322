#pragma once
// The remoting gateway of the development server: reads one call ("AppServer.api" with one
// request record carrying `cmd`) and answers it from the fixture of that command.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devserver/Fault.h"
#include "devserver/Wallet.h"
#include "platform/data/Value.h"

namespace devserver {

class Gateway {
  public:
    struct Call {
        std::string targetUri;
        std::string responseUri;
        platform::data::Value record;  // the first argument
        int cmd = -1;                  // -1 when the record has none
    };

    explicit Gateway(std::filesystem::path fixturesDir, bool checkSession = false);
    // The wallet reads the login fixtures through this gateway.
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    // Whether a session token was issued by the channel for the account (the simulated SDK's
    // "simtoken<user id>x<serial>"; the account is the user id, alone or followed by "-").
    static bool sessionFits(const std::string& token, const std::string& account);
    // The result code that refuses a call without a valid session.
    static constexpr int kIllegalLogin = 2;

    // Throws (AmfError, std::runtime_error) on a body that is no single remoting call.
    static Call readCall(const std::uint8_t* p, std::size_t n);

    // The reply object for a command; `ts` and `msgid` are filled in when the fixture leaves them
    // out.
    // "<cmd>@<account>.json" when the account has one (accounts of letters, digits, "_" and "-"
    // only), else "<cmd>.json", else "default.json".
    platform::data::Value replyFor(int cmd, double nowSeconds, const std::string& account = {});
    // The fixed server time of an account that has one, else nowSeconds.
    double accountClock(const std::string& account, double nowSeconds) const;

    // A fixture may answer by the call's first argument: its "byFirstArgument" object maps an
    // argument text (a whole number as its decimal text) to the whole reply for it; any other
    // argument gets the fixture without it.
    static platform::data::Value byFirstArgument(platform::data::Value reply,
                                                 const platform::data::Value& record);
    // The same by any argument: "byArgument" holds "index" (from 0) beside the argument texts and
    // their replies, as a rename answers by the new name that follows the guild id.
    static platform::data::Value byArgument(platform::data::Value reply, const platform::data::Value& record);

    // A fixture may answer in turn: its "inTurn" list holds the whole replies of the first, second,
    // … call of the command by the account; the last one answers every later call.
    platform::data::Value inTurn(platform::data::Value reply, int cmd, const std::string& account);

    // A fixture may copy the call's arguments into its reply: its "fromArguments" object maps a
    // slash path below `result` ("user/name") to the index of the argument that fills it, as a
    // registration keeps the name typed. A missing argument leaves the fixture's value.
    static platform::data::Value fromArguments(platform::data::Value reply,
                                               const platform::data::Value& record);

    // The encoded answer to a call, with the fault's err code or remote fault applied. A call that
    // repeats one of the account's last kKeptMsgIds calls (same `msgid`, command and arguments: a
    // resend after a lost or late reply, or the late original after its resend) gets the reply
    // stored for it and is not applied again, as a live server de-duplicates; `applied` tells
    // which it was; `outcome` also gets the reply's err code and what the wallet was charged.
    struct Outcome {
        bool applied = false;
        std::int64_t err = 0;
        std::int64_t charged = 0;  // yuanbao the wallet paid for the call
    };
    std::vector<std::uint8_t> answer(const Call& call, const Fault& fault, double nowSeconds,
                                     bool* applied = nullptr, Outcome* outcome = nullptr);

    // The channel's report of a paid order ({"orderId", "roleId": "<account>,<zone>,main", "yuanbao",
    // optional "afterQueries"}), credited to that account's wallet in that zone. Throws
    // std::invalid_argument for a report that names no plain account and zone or no sound amount.
    Wallet::Credit paidOrder(const platform::data::Value& notice);
    // The wallets behind the balance query (8808), yuanbao purchases (8807) and the login's balance.
    // A fixture takes part by its "wallet" member: "balance" answers the balance as the result;
    // {"spend": N} takes N, or refuses the call with kWalletShort when the balance is short.
    Wallet& wallet() { return wallet_; }
    // Not 503, a daily limit the client passes over in silence: the configurations' "errmsg" table
    // gives 601 a warning the player reads, and the game goes on (tools/configgen/devparams.py).
    static constexpr int kWalletShort = 601;

    // A packet with one onStatus message for the call's response address.
    static std::vector<std::uint8_t> faultPacket(const std::string& responseUri, const std::string& code,
                                                 const std::string& text);

  private:
    // The fixture file that answers a command for an account.
    std::filesystem::path fixtureFile(int cmd, const std::string& account) const;
    static bool plainName(const std::string& name);
    // The yuanbao it took from the wallet.
    std::int64_t applyWallet(const platform::data::Value& how, platform::data::Value& reply,
                             const std::string& account, const std::string& zone);

    // A call an account made that carried a msgid, and what it was answered.
    struct Answered {
        int cmd = -1;
        std::string paras;  // JSON text
        platform::data::Value reply;
    };
    // The calls of one account by msgid, the oldest forgotten past kKeptMsgIds: a resend is
    // known however late it comes, or however long its original was held.
    struct AccountCalls {
        std::map<std::string, Answered> byMsgId;
        std::deque<std::string> order;
    };

  public:
    static constexpr std::size_t kKeptMsgIds = 1000;

  private:
    std::filesystem::path fixturesDir_;
    std::map<std::string, AccountCalls> answered_;
    std::map<std::string, std::size_t> turns_;  // calls so far, by account and command
    bool checkSession_ = false;
    std::uint64_t nextMsgId_ = 1;
    Wallet wallet_;
};

}  // namespace devserver
