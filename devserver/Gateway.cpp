#include "devserver/Gateway.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"

namespace devserver {

using platform::amf::AmfMessage;
using platform::amf::AmfPacket;
using platform::data::Json;
using platform::data::Value;

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read fixture " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Gateway::Gateway(std::filesystem::path fixturesDir, bool checkSession)
    : fixturesDir_(std::move(fixturesDir)),
      checkSession_(checkSession),
      wallet_([this](const std::string& account) {
          // The balance the account's login fixture gives its player.
          try {
              const Value login = Json::parse(readFile(fixtureFile(6001, account)));
              const Value& yuanbao = login["result"]["user"]["yuanbao"];
              return yuanbao.isNumber() ? yuanbao.toInt() : std::int64_t{0};
          } catch (const std::exception&) {
              return std::int64_t{0};
          }
      }) {}

bool Gateway::plainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::filesystem::path Gateway::fixtureFile(int cmd, const std::string& account) const {
    std::error_code ec;
    // The account names a file: only plain names do, so no call reaches outside the folder.
    std::filesystem::path file = fixturesDir_ / (std::to_string(cmd) + "@" + account + ".json");
    if (cmd < 0 || !plainName(account) || !std::filesystem::is_regular_file(file, ec))
        file = fixturesDir_ / (std::to_string(cmd) + ".json");
    if (cmd < 0 || !std::filesystem::is_regular_file(file, ec)) file = fixturesDir_ / "default.json";
    return file;
}

bool Gateway::sessionFits(const std::string& token, const std::string& account) {
    static constexpr std::string_view kPrefix = "simtoken";
    if (token.rfind(kPrefix, 0) != 0) return false;
    const auto x = token.rfind('x');
    if (x == std::string::npos || x <= kPrefix.size() || x + 1 == token.size()) return false;
    if (!std::all_of(token.begin() + static_cast<std::ptrdiff_t>(x) + 1, token.end(),
                     [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const std::string user = token.substr(kPrefix.size(), x - kPrefix.size());
    return account == user || account.rfind(user + "-", 0) == 0;
}

Gateway::Call Gateway::readCall(const std::uint8_t* p, std::size_t n) {
    AmfPacket packet = AmfPacket::decode(p, n);
    if (packet.messages.size() != 1) throw std::runtime_error("expected one message in the call");
    const AmfMessage& m = packet.messages.front();
    Call call;
    call.targetUri = m.targetUri;
    call.responseUri = m.responseUri;
    // The body of a call is its argument array.
    call.record = m.body.isArray() && m.body.size() > 0 ? m.body[0] : m.body;
    if (call.record.isObject() && call.record.has("cmd"))
        call.cmd = static_cast<int>(call.record["cmd"].toInt());
    return call;
}

Value Gateway::replyFor(int cmd, double nowSeconds, const std::string& account) {
    const bool plain = plainName(account);
    const std::filesystem::path file = fixtureFile(cmd, account);
    Value reply = Json::parse(readFile(file));
    if (!reply.isObject()) throw std::runtime_error("fixture is not an object: " + file.string());
    if (!reply.has("ts")) reply.set("ts", plain ? accountClock(account, nowSeconds) : nowSeconds);
    if (!reply.has("msgid")) reply.set("msgid", std::to_string(nextMsgId_++));
    return reply;
}

double Gateway::accountClock(const std::string& account, double nowSeconds) const {
    // An account whose screens hang on the hour ("clock@<account>.json": {"ts": seconds}) gets
    // that server time in every reply that sets none, so its scripted runs do not follow the day.
    std::error_code ec;
    const auto file = fixturesDir_ / ("clock@" + account + ".json");
    if (!std::filesystem::is_regular_file(file, ec)) return nowSeconds;
    const Value clock = Json::parse(readFile(file));
    return clock.isObject() && clock["ts"].isNumber() ? clock["ts"].toNumber() : nowSeconds;
}

namespace {

// The case of a reply chosen by the argument at `index`: its text, or a whole number's decimal text.
Value chosenCase(const Value& reply, const Value& cases, const Value& record, std::size_t index) {
    const Value& paras = record.isObject() ? record["paras"] : Value::undefined();
    if (!cases.isObject() || !paras.isArray() || paras.size() <= index) return reply;
    const Value& arg = paras[index];
    std::string key;
    if (arg.isString()) {
        key = arg.asString();
    } else if (arg.isNumber() && std::isfinite(arg.toNumber()) &&
               arg.toNumber() == std::floor(arg.toNumber()) && std::fabs(arg.toNumber()) < 1e15) {
        key = std::to_string(arg.toInt());
    } else {
        return reply;
    }
    if (!cases.has(key) || !cases[key].isObject()) return reply;
    Value chosen = cases[key];
    // The reply's own fill-ins stay unless the case sets them.
    for (const char* k : {"ts", "msgid"})
        if (!chosen.has(k)) chosen.set(k, reply[k]);
    return chosen;
}

}  // namespace

Value Gateway::byFirstArgument(Value reply, const Value& record) {
    if (!reply.has("byFirstArgument")) return reply;
    const Value cases = reply["byFirstArgument"];
    reply.remove("byFirstArgument");
    return chosenCase(reply, cases, record, 0);
}

Value Gateway::byArgument(Value reply, const Value& record) {
    if (!reply.has("byArgument")) return reply;
    const Value spec = reply["byArgument"];
    reply.remove("byArgument");
    if (!spec.isObject() || !spec["index"].isNumber() || spec["index"].toNumber() < 0) return reply;
    const auto index = static_cast<std::size_t>(spec["index"].toInt());
    Value cases = Value::object();
    for (const auto& key : spec.asObject().keys())
        if (key != "index") cases.set(key, spec[key]);
    return chosenCase(reply, cases, record, index);
}

Value Gateway::inTurn(Value reply, int cmd, const std::string& account) {
    if (!reply.has("inTurn")) return reply;
    const Value turns = reply["inTurn"];
    reply.remove("inTurn");
    if (!turns.isArray() || turns.size() == 0) return reply;
    std::size_t& n = turns_[account + "#" + std::to_string(cmd)];
    const Value& chosen = turns[std::min(n, turns.size() - 1)];
    ++n;
    if (!chosen.isObject()) return reply;
    Value out = chosen.clone();
    for (const char* k : {"ts", "msgid"})
        if (!out.has(k)) out.set(k, reply[k]);
    return out;
}

Value Gateway::fromArguments(Value reply, const Value& record) {
    if (!reply.has("fromArguments")) return reply;
    const Value map = reply["fromArguments"];
    reply.remove("fromArguments");
    const Value& paras = record.isObject() ? record["paras"] : Value::undefined();
    if (!map.isObject() || !paras.isArray() || !reply["result"].isObject()) return reply;
    for (const auto& path : map.asObject().keys()) {
        const std::int64_t index = map[path].toInt();
        if (index < 0 || static_cast<std::size_t>(index) >= paras.size()) continue;
        Value* at = &reply["result"];
        std::string rest = path;
        for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
            at = &(*at)[rest.substr(0, slash)];
            rest.erase(0, slash + 1);
            if (!at->isObject()) break;
        }
        if (at->isObject()) at->set(rest, paras[static_cast<std::size_t>(index)]);
    }
    return reply;
}

std::vector<std::uint8_t> Gateway::answer(const Call& call, const Fault& fault, double nowSeconds,
                                          bool* applied, Outcome* outcome) {
    if (applied) *applied = false;
    Outcome unused;
    Outcome& out = outcome ? *outcome : unused;
    out = Outcome{};
    if (fault.remoteFault) return faultPacket(call.responseUri, "Server.Error", "injected fault");
    const Value& oid = call.record.isObject() ? call.record["oid"] : Value::undefined();
    const std::string account = oid.isString() ? oid.asString() : std::string();
    const auto encode = [&](const Value& reply) {
        AmfPacket packet;
        packet.messages.push_back(AmfMessage{call.responseUri + "/onResult", "null", reply});
        return packet.encode();
    };
    // Before a login there is no account and no msgid to tell a resend by.
    const Value& msgid = call.record.isObject() ? call.record["msgid"] : Value::undefined();
    const bool keyed = !account.empty() && msgid.isString() && !msgid.asString().empty();
    const std::string paras = call.record.isObject() ? Json::stringify(call.record["paras"]) : std::string();
    if (keyed) {
        auto it = answered_.find(account);
        if (it != answered_.end()) {
            auto known = it->second.byMsgId.find(msgid.asString());
            if (known != it->second.byMsgId.end() && known->second.cmd == call.cmd &&
                known->second.paras == paras) {
                out.err = std::as_const(known->second.reply)["err"].toInt();
                return encode(known->second.reply);
            }
        }
    }
    if (applied) *applied = true;
    out.applied = true;
    Value reply = replyFor(call.cmd, nowSeconds, account);
    // Player info (6001) and registration (6006) are where a server verifies the channel login.
    if (checkSession_ && (call.cmd == 6001 || call.cmd == 6006)) {
        // The session key follows the "{}" of the player info, and name, gender and head of a
        // registration.
        const Value& key = call.record["paras"][call.cmd == 6001 ? 1 : 3];
        if (!key.isString() || !sessionFits(key.asString(), account)) {
            reply.set("err", kIllegalLogin);
            reply.set("result", Value());
        }
    }
    reply = fromArguments(
        byArgument(byFirstArgument(inTurn(std::move(reply), call.cmd, account), call.record), call.record),
        call.record);
    if (fault.err) reply.set("err", *fault.err);
    const Value& zoneid = call.record.isObject() ? call.record["zoneid"] : Value::undefined();
    const std::string zone = zoneid.isString()   ? zoneid.asString()
                             : zoneid.isNumber() ? std::to_string(zoneid.toInt())
                                                 : "";
    if (reply.has("wallet")) {
        const Value how = reply["wallet"];
        reply.remove("wallet");
        if (std::as_const(reply)["err"].toInt() == 0) out.charged = applyWallet(how, reply, account, zone);
    }
    // A player logging in again finds what the wallet holds.
    if (call.cmd == 6001 && std::as_const(reply)["err"].toInt() == 0 && wallet_.opened(account, zone) &&
        std::as_const(reply)["result"]["user"].isObject())
        reply["result"]["user"].set("yuanbao", wallet_.balance(account, zone));
    out.err = std::as_const(reply)["err"].toInt();
    if (keyed) {
        AccountCalls& kept = answered_[account];
        auto [at, fresh] =
            kept.byMsgId.insert_or_assign(msgid.asString(), Answered{call.cmd, paras, reply.clone()});
        if (fresh) kept.order.push_back(at->first);
        if (kept.order.size() > kKeptMsgIds) {
            kept.byMsgId.erase(kept.order.front());
            kept.order.pop_front();
        }
    }
    return encode(reply);
}

std::int64_t Gateway::applyWallet(const Value& how, Value& reply, const std::string& account,
                                  const std::string& zone) {
    // Before a login there is no player whose wallet it could be.
    if (!plainName(account) || !plainName(zone)) return 0;
    if (how.isString() && how.asString() == "balance") {
        reply.set("result", wallet_.query(account, zone));
        return 0;
    }
    if (how.isObject() && how["spend"].isNumber()) {
        if (wallet_.spend(account, zone, how["spend"].toInt())) return how["spend"].toInt();
        reply.set("err", kWalletShort);
        reply.set("result", Value());
    }
    return 0;
}

Wallet::Credit Gateway::paidOrder(const Value& notice) {
    if (!notice.isObject()) throw std::invalid_argument("a paid order is an object");
    const Value& id = notice["orderId"];
    const Value& role = notice["roleId"];
    const Value& yuanbao = notice["yuanbao"];
    const Value& after = notice["afterQueries"];
    if (!id.isString() || id.asString().empty() || id.asString().size() > 64)
        throw std::invalid_argument("orderId must be a text of 1 to 64 characters");
    // The role the game handed the channel: "<openid>,<zone>,main".
    const std::string roleText = role.isString() ? role.asString() : std::string();
    const auto first = roleText.find(',');
    const auto second = first == std::string::npos ? first : roleText.find(',', first + 1);
    if (second == std::string::npos || roleText.substr(second + 1) != "main")
        throw std::invalid_argument("roleId must read <account>,<zone>,main");
    Wallet::Order order;
    order.id = id.asString();
    order.account = roleText.substr(0, first);
    order.zone = roleText.substr(first + 1, second - first - 1);
    if (!plainName(order.account) || !plainName(order.zone))
        throw std::invalid_argument("roleId names no plain account and zone");
    constexpr double kMost = 1e9;  // more yuanbao than any order buys
    const auto whole = [&](const Value& v) {
        return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() == std::floor(v.toNumber()) &&
               v.toNumber() >= 0 && v.toNumber() <= kMost;
    };
    if (!whole(yuanbao)) throw std::invalid_argument("yuanbao must be a whole number from 0 to 1e9");
    if (!after.isUndefined() && !(whole(after) && after.toNumber() <= 1e6))
        throw std::invalid_argument("afterQueries must be a whole number from 0 to 1000000");
    order.yuanbao = yuanbao.toInt();
    order.afterQueries = after.isUndefined() ? 0 : after.toInt();
    return wallet_.paid(order);
}

std::vector<std::uint8_t> Gateway::faultPacket(const std::string& responseUri, const std::string& code,
                                               const std::string& text) {
    AmfPacket packet;
    Value body = Value::object({{"faultCode", code}, {"faultString", text}, {"faultDetail", ""}});
    packet.messages.push_back(AmfMessage{responseUri + "/onStatus", "null", body});
    return packet.encode();
}

}  // namespace devserver
