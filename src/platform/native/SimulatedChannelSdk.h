#pragma once
// A stand-in for the distribution channel's SDK behind the extension channel. It answers each
// operation the way a real channel does (statuses, after a delay on its own millisecond clock) and
// can be scripted from tests: other channel ids, delays, refusals, and statuses of its own.

#include "platform/native/ExtensionBackend.h"
#include "platform/native/SecretMask.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::native {

class SimulatedChannelSdk : public ExtensionBackend {
  public:
    using Clock = std::function<std::int64_t()>;

    struct Reply {
        std::string code;
        std::string level;
        // After the previous answer of the same call; unset: the operation's delay.
        std::optional<std::int64_t> delayMs;
    };

    struct Call {
        std::string op;
        std::vector<std::string> args;
    };

    struct Config {
        std::string channelId = "fenwick";
        // Expected start-up key; empty accepts any well-formed one (25 lower-case letters and digits).
        std::string startupKey;
        std::int64_t delayMs = 0;
        std::string userId = "10001";
        // Empty: userId + "-" + channelId + "{\"token\":…}", or for login with a platform
        // argument, userId + "{\"platform\":…,\"token\":…}". The token is the session a game
        // server verifies: "simtoken" + userId + "x" + a serial.
        std::string loginResponse;
        // With an empty loginResponse: answer userId + "{\"token\":…}", the user id alone as the
        // account (development runs that log in as a named fixture account).
        bool plainUserId = false;
        bool hasLogout = true;      // false answers "logoutnofoud"
        bool hasExitDialog = true;  // false answers "exitnofoud"
        int updateSteps = 0;        // 0: no update due; else that many "updata" reports, then "updataend"
        // Empty: userId + ",none,0," (a kind the game ignores).
        std::string antiAddictionReply;
        std::filesystem::path nativeLogFile;  // empty: the native log is kept in memory only
    };

    SimulatedChannelSdk();
    explicit SimulatedChannelSdk(Config config, Clock clock = {});

    data::Value call(const std::string& op, const std::vector<std::string>& args) override;
    void update() override;

    Config& config() { return config_; }
    void setDelay(const std::string& op, std::int64_t ms) { delays_[op] = ms; }
    // Every later call of op answers with its failure status ("payerr" for "pay", "updataerr" for
    // the update check, else "err") or with the given reply.
    void refuse(const std::string& op);
    void refuse(const std::string& op, Reply reply) { refusals_[op] = std::move(reply); }
    void allow(const std::string& op) { refusals_.erase(op); }
    // The next call of op answers with these instead of its usual statuses (once).
    void script(const std::string& op, std::vector<Reply> replies) { scripts_[op] = std::move(replies); }
    // How the next payments end, one outcome per "pay" call in order (after them: success). The
    // channel's server reports each order it was paid for (see onPaid) with the count times the
    // rate of the payment's fields in yuanbao.
    enum class PayOutcome {
        Success,        // "pay_success" with a new order, reported at once
        Late,           // the same, credited only after the N-th balance query of the order
        None,           // "pay_success", but the order is never reported
        Over,           // the same as Success with N yuanbao more reported
        Fail,           // "payerr"
        ServerFail,     // "severpayerr"
        AntiAddiction,  // "payerr_antiAddit" with the text
        Doing,          // "sdkpay_doing"; the order waits for "ResetPay"
        Cancel,         // the player closes the SDK's screen: no status
        Duplicate,      // "pay_success" twice for the one order, reported twice
        Stale,          // "pay_success" naming the order before this one, nothing reported
    };
    // The text is the anti-addiction refusal's, or N (whole, 0 to 1000000) of Late and Over.
    void queuePayOutcome(PayOutcome outcome, std::string text = {}) {
        payOutcomes_.push_back({outcome, std::move(text)});
    }
    // The outcome of a script word ("success", "late", "none", "over", "fail", "serverfail",
    // "antiaddiction", "doing", "cancel", "duplicate", "stale"); none for another word.
    static std::optional<PayOutcome> payOutcomeNamed(const std::string& word);
    // Whether the outcome needs N, and the N a text gives (none when it is no whole number in range).
    static bool payOutcomeTakesCount(PayOutcome outcome) {
        return outcome == PayOutcome::Late || outcome == PayOutcome::Over;
    }
    static std::optional<std::int64_t> payCountOf(const std::string& text);

    // What the channel's server tells the game's server of a paid order.
    struct PaidOrder {
        std::string orderId;
        std::string roleId;  // the payment's role field: "<openid>,<zone>,main"
        std::int64_t yuanbao = 0;
        std::int64_t afterQueries = 0;
        std::string toJson() const;
    };
    // Where paid orders are reported (a development server's endpoint); unset: nowhere.
    void onPaid(std::function<void(const PaidOrder&)> f) { onPaid_ = std::move(f); }
    // Orders the SDK has made, oldest first.
    const std::vector<std::string>& orders() const { return orders_; }

    // A status the SDK sends on its own (its logout button, a payment still running, ...).
    void push(Reply reply);

    const std::vector<Call>& calls() const { return calls_; }
    std::size_t callCount(const std::string& op) const;
    // As of the statuses delivered so far.
    bool initialised() const { return initialised_; }
    bool loggedIn() const { return loggedIn_; }
    bool floatButtonVisible() const { return floatButton_; }
    bool exitRequested() const { return exitRequested_; }
    const std::vector<std::string>& openedPages() const { return openedPages_; }
    const std::vector<std::string>& submittedRoleData() const { return roleData_; }
    // Masked, as written to the native log file.
    const std::vector<std::string>& nativeLog() const { return nativeLog_; }
    const SecretMask& mask() const { return mask_; }
    // Runs when the game asks for "forceExit"; the app closes there.
    void onForceExit(std::function<void()> f) { onForceExit_ = std::move(f); }

    // Statuses waiting for their time.
    std::size_t scheduled() const { return scheduled_.size(); }

    static constexpr std::size_t kPayFields = 17;

  private:
    void answer(const std::string& op, const std::vector<Reply>& replies);
    std::int64_t schedule(const std::string& op, Reply reply, std::int64_t from);
    void noteStatus(const Reply& reply);
    void applyStatus(const StatusEvent& event);
    std::vector<Reply> handle(const std::string& op, const std::vector<std::string>& args);
    std::vector<Reply> login(const std::vector<std::string>& args);
    std::vector<Reply> pay(const std::vector<std::string>& args);
    std::vector<Reply> checkUpdate();
    void writeNativeLog(const std::string& line);
    std::int64_t now() const { return clock_(); }
    std::string nextToken();
    static std::string nextOrderId();

    Config config_;
    Clock clock_;
    std::map<std::string, std::int64_t> delays_;
    std::map<std::string, Reply> refusals_;
    std::map<std::string, std::vector<Reply>> scripts_;
    // Due time, then order of scheduling, so equal times keep their order.
    std::multimap<std::int64_t, StatusEvent> scheduled_;
    std::vector<Call> calls_;
    std::vector<std::string> openedPages_;
    std::vector<std::string> roleData_;
    std::vector<std::string> nativeLog_;
    SecretMask mask_;
    std::function<void()> onForceExit_;
    std::function<void(const PaidOrder&)> onPaid_;
    bool initialised_ = false;
    bool loggedIn_ = false;
    bool floatButton_ = false;
    bool exitRequested_ = false;
    std::uint64_t serial_ = 0;
    std::vector<std::pair<PayOutcome, std::string>> payOutcomes_;
    std::vector<std::string> orders_;
};

}  // namespace platform::native
