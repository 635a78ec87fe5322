/*
 * Plays a channel SDK without a real channel. call() records the operation and picks its replies
 * from a script, a standing refusal or handle(); schedule() gives each reply a due time, and
 * update() releases those that are due. Login and initialisation state changes at release, not
 * when the call is made, so a pay sent before the login status has gone out is refused. Secrets,
 * by contrast, enter the mask as soon as a reply is scheduled. Payments also report to the onPaid_
 * callback, which stands for the game's server and runs inside the call.
 */
#include "platform/native/SimulatedChannelSdk.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>

#include "platform/data/Json.h"

namespace platform::native {

namespace {

// A steady clock, so changing the system time neither holds scheduled replies back nor releases
// them early.
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool wellFormedKey(const std::string& key) {
    return key.size() == 25 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// Texts go into JSON made by hand; the arguments are the game's own, but keep the JSON valid.
std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Control characters become spaces instead of escapes, so a line break in the text is
            // lost. The unsigned cast above keeps UTF-8 bytes, which are negative where char is
            // signed, out of this branch.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Operations a channel SDK serves before it has been initialised.
bool worksBeforeInit(const std::string& op) {
    return op == "initSDK" || op == "LogMasgeForAS" || op == "openweb" || op == "forceExit";
}

}  // namespace

SimulatedChannelSdk::SimulatedChannelSdk() : SimulatedChannelSdk(Config{}) {}

// An empty clock falls back to steadyMs; passing one lets the caller decide when replies fall due.
SimulatedChannelSdk::SimulatedChannelSdk(Config config, Clock clock)
    : config_(std::move(config)), clock_(clock ? std::move(clock) : Clock(steadyMs)) {
    if (!config_.startupKey.empty()) mask_.add(config_.startupKey);
}

// Chooses the failure status that fits the operation: pay and the update check have codes of their
// own, the others get a general err naming the operation.
void SimulatedChannelSdk::refuse(const std::string& op) {
    if (op == "pay") {
        refuse(op, {"payerr", "", std::nullopt});
    } else if (op == "UmengManualUpdate") {
        refuse(op, {"updataerr", "更新失败", std::nullopt});
    } else {
        refuse(op, {"err", op + " 失败", std::nullopt});
    }
}

// Sends a status that answers no call. It still takes a delay, counted from now, and changes the
// state on release as any other does.
void SimulatedChannelSdk::push(Reply reply) {
    schedule("", std::move(reply), now());
}

// Counts refused and uninitialised calls too, since call() records before it decides anything.
std::size_t SimulatedChannelSdk::callCount(const std::string& op) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

// The first match wins: a script, then a refusal, then the initialisation check, then the normal
// handling. Scripts and refusals therefore also work before initialisation.
data::Value SimulatedChannelSdk::call(const std::string& op, const std::vector<std::string>& args) {
    calls_.push_back({op, args});
    if (auto it = scripts_.find(op); it != scripts_.end()) {
        // A script serves one call. Its replies are moved out first because erasing the entry
        // invalidates the iterator.
        std::vector<Reply> replies = std::move(it->second);
        scripts_.erase(it);
        answer(op, replies);
        return true;
    }
    // Unlike a script, a refusal stays in place and answers later calls as well.
    if (auto it = refusals_.find(op); it != refusals_.end()) {
        answer(op, {it->second});
        return true;
    }
    if (!initialised_ && !worksBeforeInit(op)) {
        answer(op, {{"err", "SDK未初始化", std::nullopt}});
        // The only false result; a refused or failed operation still returns true and tells its
        // failure by status.
        return false;
    }
    answer(op, handle(op, args));
    return true;
}

void SimulatedChannelSdk::update() {
    // The time is read once, so a reply falling due while this loop runs waits for the next
    // update.
    const std::int64_t t = now();
    // Equal due times go out in the order they were scheduled.
    while (!scheduled_.empty() && scheduled_.begin()->first <= t) {
        StatusEvent event = std::move(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
        // The state changes before the status is posted, so a listener that calls back in already
        // sees the new state.
        applyStatus(event);
        post(std::move(event));
    }
}

void SimulatedChannelSdk::answer(const std::string& op, const std::vector<Reply>& replies) {
    // Each reply's delay counts from the one before it, so the answers of one call keep their order.
    std::int64_t at = now();
    // With two replies of 50 ms each and the clock at 1000, the first is due at 1050 and the
    // second at 1100.
    for (const Reply& r : replies)
        at = schedule(op, r, at);
}

std::int64_t SimulatedChannelSdk::schedule(const std::string& op, Reply reply, std::int64_t from) {
    // The delay comes from the general setting, is overridden by the operation's own, and that in
    // turn by the reply's. A negative result counts as zero.
    std::int64_t delay = config_.delayMs;
    if (auto it = delays_.find(op); it != delays_.end()) delay = it->second;
    if (reply.delayMs) delay = *reply.delayMs;
    const std::int64_t due = from + std::max<std::int64_t>(0, delay);
    // Must come before the reply's texts are moved into the event, or the mask would be given an
    // empty text.
    noteStatus(reply);
    scheduled_.emplace(due, StatusEvent{std::move(reply.code), std::move(reply.level)});
    return due;
}

void SimulatedChannelSdk::noteStatus(const Reply& reply) {
    // Secrets are known from the moment they exist, before they go out.
    if (reply.code == "login_success" || reply.code == "pay_success") mask_.add(reply.level);
}

void SimulatedChannelSdk::applyStatus(const StatusEvent& event) {
    // The state changes when the status goes out (a login is not done while its dialog is open),
    // for scripted and pushed statuses as for the SDK's own.
    if (event.code == "initsucees") initialised_ = true;
    if (event.code == "login_success") loggedIn_ = true;
    // Switching accounts also ends the login, so pay fails until another login_success has gone
    // out.
    if (event.code == "loginout_success" || event.code == "logoutnofoud" ||
        event.code == "login_accountswitchsuccess") {
        loggedIn_ = false;
    }
}

// Returns the replies for one operation without scheduling them; an empty list means the game
// hears nothing back.
std::vector<SimulatedChannelSdk::Reply> SimulatedChannelSdk::handle(const std::string& op,
                                                                    const std::vector<std::string>& args) {
    // A missing argument reads as an empty text, so short calls need no checks in the branches
    // that use this.
    const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    if (op == "initSDK") {
        const std::string key = arg(0);
        // Masked before it is checked, so a rejected key is hidden from the log as well.
        mask_.add(key);
        // With no key configured, a well-formed one is accepted; otherwise it must also equal the
        // configured key.
        if (!wellFormedKey(key) || (!config_.startupKey.empty() && key != config_.startupKey)) {
            return {{"err", "SDK初始化失败：启动密钥无效", std::nullopt}};
        }
        return {{"initsucees", "", std::nullopt}};
    }
    if (op == "getchanelstr") return {{"apkchannel", config_.channelId, std::nullopt}};
    if (op == "login") return login(args);
    if (op == "logout") return {{config_.hasLogout ? "loginout_success" : "logoutnofoud", "", std::nullopt}};
    if (op == "accountSwitch") return {{"login_accountswitchsuccess", "", std::nullopt}};
    if (op == "submitExtendData") {
        roleData_.push_back(arg(0));
        return {};
    }
    if (op == "pay") return pay(args);
    if (op == "ResetPay") return {};
    if (op == "showFloatButton") {
        // Any other text leaves the button as it was.
        if (arg(0) == "true" || arg(0) == "false") floatButton_ = arg(0) == "true";
        return {};
    }
    if (op == "openweb") {
        openedPages_.push_back(arg(0));
        return {};
    }
    if (op == "exitSDK")
        return {{config_.hasExitDialog ? "exitgamesuccess" : "exitnofoud", "", std::nullopt}};
    if (op == "forceExit") {
        // Set before the callback, which runs at once inside the call and may already look at the
        // flag.
        exitRequested_ = true;
        if (onForceExit_) onForceExit_();
        return {};
    }
    if (op == "UmengManualUpdate") return checkUpdate();
    if (op == "AntiAddictionQuery") {
        std::string reply =
            config_.antiAddictionReply.empty() ? config_.userId + ",none,0," : config_.antiAddictionReply;
        return {{"antiAddit_callback", reply, std::nullopt}};
    }
    if (op == "LogMasgeForAS") {
        writeNativeLog(arg(0));
        return {};
    }
    // A real channel ignores operations it does not know.
    return {};
}

// A configured response is used as it is. Otherwise the user id is followed by a JSON object:
// directly for a plain id, with the first argument as platform when one is given, and else after
// "-" and the channel id. The login itself takes effect only when the status is released.
std::vector<SimulatedChannelSdk::Reply> SimulatedChannelSdk::login(const std::vector<std::string>& args) {
    std::string response = config_.loginResponse;
    if (response.empty()) {
        if (config_.plainUserId) {
            response = config_.userId + "{\"token\":" + jsonText(nextToken()) + "}";
        } else if (!args.empty()) {
            response = config_.userId + "{\"platform\":" + jsonText(args[0]) +
                       ",\"token\":" + jsonText(nextToken()) + "}";
        } else {
            response = config_.userId + "-" + config_.channelId + "{\"token\":" + jsonText(nextToken()) + "}";
        }
    }
    return {{"login_success", response, std::nullopt}};
}

// The match is exact, including case; an unknown word gives no outcome.
std::optional<SimulatedChannelSdk::PayOutcome> SimulatedChannelSdk::payOutcomeNamed(const std::string& word) {
    static const std::pair<const char*, PayOutcome> names[] = {
        {"success", PayOutcome::Success},
        {"late", PayOutcome::Late},
        {"none", PayOutcome::None},
        {"over", PayOutcome::Over},
        {"fail", PayOutcome::Fail},
        {"serverfail", PayOutcome::ServerFail},
        {"antiaddiction", PayOutcome::AntiAddiction},
        {"doing", PayOutcome::Doing},
        {"cancel", PayOutcome::Cancel},
        {"duplicate", PayOutcome::Duplicate},
        {"stale", PayOutcome::Stale},
    };
    for (const auto& [name, outcome] : names)
        if (word == name) return outcome;
    return std::nullopt;
}

// The whole text must be a number from 0 to 1000000: "12a" stops early, "+5" and an empty text do
// not parse. The upper bound keeps a price times a rate at 1000000000000 or less, well within 64
// bits.
std::optional<std::int64_t> SimulatedChannelSdk::payCountOf(const std::string& text) {
    std::int64_t n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > 1000000) return std::nullopt;
    return n;
}

std::string SimulatedChannelSdk::PaidOrder::toJson() const {
    // JSON numbers are doubles here; the amounts pay() reports are small enough to convert
    // exactly.
    return data::Json::stringify(data::Value::object({{"orderId", orderId},
                                                      {"roleId", roleId},
                                                      {"yuanbao", static_cast<double>(yuanbao)},
                                                      {"afterQueries", static_cast<double>(afterQueries)}}));
}

// Checks the login, the field count and the amounts first; a call that fails there uses up no
// queued outcome and creates no order. After that one outcome is taken, or success when none is
// queued, and decides both the server report and the status.
std::vector<SimulatedChannelSdk::Reply> SimulatedChannelSdk::pay(const std::vector<std::string>& args) {
    if (!loggedIn_) return {{"payerr", "", std::nullopt}};
    // Also guards the fixed indexes below: kPayFields must stay above 13, the highest one read.
    if (args.size() != kPayFields) return {{"payerr", "", std::nullopt}};
    // The price (the product count's field) times the coin rate: what the channel charges for.
    const auto price = payCountOf(args[3]);
    const auto rate = payCountOf(args[6]);
    if (!price || !rate || *price == 0 || *rate == 0) return {{"payerr", "", std::nullopt}};
    std::pair<PayOutcome, std::string> next{PayOutcome::Success, {}};
    if (!payOutcomes_.empty()) {
        next = std::move(payOutcomes_.front());
        payOutcomes_.erase(payOutcomes_.begin());
    }
    const auto orderText = [&](const std::string& id) {
        return "{\"orderId\":" + jsonText(id) + ",\"productId\":" + jsonText(args[0]) +
               ",\"count\":" + jsonText(args[3]) + ",\"roleId\":" + jsonText(args[7]) +
               ",\"serverId\":" + jsonText(args[13]) + "}";
    };
    // Read before the new order is added, because a stale answer needs the one before it. Orders
    // of failed or cancelled payments are kept too, so the previous one need not have been paid.
    const std::string previous = orders_.empty() ? std::string() : orders_.back();
    orders_.push_back(nextOrderId());
    const std::string order = orderText(orders_.back());
    // The outcome's text is a number for Late (queries to wait) and Over (extra coins); anything
    // that does not parse counts as 0.
    const std::int64_t n = payCountOf(next.second).value_or(0);
    // The channel's server reports the order before the SDK tells the game.
    const auto report = [&](std::int64_t extra, std::int64_t afterQueries) {
        // Price 6 at rate 10 reports 60; with Over and "5" it reports 65.
        if (onPaid_) onPaid_({orders_.back(), args[7], *price * *rate + extra, afterQueries});
    };
    switch (next.first) {
        case PayOutcome::Fail:
            return {{"payerr", "", std::nullopt}};
        case PayOutcome::ServerFail:
            return {{"severpayerr", "", std::nullopt}};
        case PayOutcome::AntiAddiction:
            return {{"payerr_antiAddit", next.second, std::nullopt}};
        case PayOutcome::Doing:
            return {{"sdkpay_doing", "", std::nullopt}};
        // A cancelled payment sends no status at all, so the game gets neither success nor
        // failure.
        case PayOutcome::Cancel:
            return {};
        // The same order is reported twice and announced twice, which exercises the receiver's
        // handling of repeats.
        case PayOutcome::Duplicate:
            report(0, 0);
            report(0, 0);
            return {{"pay_success", order, std::nullopt}, {"pay_success", order, std::nullopt}};
        // Announces success under the previous order id but with this call's fields, and reports
        // nothing; the first payment has no previous order and uses SIM0.
        case PayOutcome::Stale:
            return {{"pay_success", orderText(previous.empty() ? "SIM0" : previous), std::nullopt}};
        case PayOutcome::Late:
            report(0, n);
            break;
        case PayOutcome::Over:
            report(n, 0);
            break;
        // The game is told of success although the server gets no report.
        case PayOutcome::None:
            break;
        case PayOutcome::Success:
            report(0, 0);
            break;
    }
    return {{"pay_success", order, std::nullopt}};
}

std::vector<SimulatedChannelSdk::Reply> SimulatedChannelSdk::checkUpdate() {
    if (config_.updateSteps <= 0) return {{"SDK_UmengHasNoUpdate", "", std::nullopt}};
    std::vector<Reply> replies;
    // The percentage goes as a bare number; the bridge adds the "%" for its title.
    for (int step = 1; step <= config_.updateSteps; ++step) {
        // Multiplying before dividing keeps the fraction: three steps give 33, 66 and 100, where
        // step / updateSteps would stay 0 until the last.
        replies.push_back({"updata", std::to_string(step * 100 / config_.updateSteps), std::nullopt});
    }
    replies.push_back({"updataend", "更新完成", std::nullopt});
    return replies;
}

void SimulatedChannelSdk::writeNativeLog(const std::string& line) {
    // Exact texts of both masks go first. If the patterns ran before them, the token inside a
    // registered login response would already be replaced and the rest of that response would no
    // longer match.
    std::string masked = SecretMask::maskPatterns(SecretMask::shared().hideSecrets(mask_.hideSecrets(line)));
    if (!config_.nativeLogFile.empty()) {
        std::ofstream out(config_.nativeLogFile, std::ios::app | std::ios::binary);
        out << masked << '\n';
    }
    // Comes after the file write because the text is moved away; the copy in memory is kept even
    // when no file is set.
    nativeLog_.push_back(std::move(masked));
}

std::string SimulatedChannelSdk::nextOrderId() {
    // Unique beyond this instance, as a channel's are: a restarted client (or another SDK in the
    // same run) must not name an order the game's server has already been paid for.
    static const std::int64_t run =
        duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Shared by all instances, so two SDKs in one run draw different numbers; the start time in
    // front separates one run from another.
    static std::atomic<std::uint64_t> serial{0};
    return "SIM" + std::to_string(run) + "-" + std::to_string(++serial);
}

std::string SimulatedChannelSdk::nextToken() {
    // Counts per instance: user id 7 gets simtoken7x1, then simtoken7x2, and another instance
    // starts again at 1.
    return "simtoken" + config_.userId + "x" + std::to_string(++serial_);
}

}  // namespace platform::native
