#include "devserver/Gateway.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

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

Gateway::Gateway(std::filesystem::path fixturesDir) : fixturesDir_(std::move(fixturesDir)) {}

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
    std::error_code ec;
    // The account names a file: only plain names do, so no call reaches outside the folder.
    const bool plain = !account.empty() && account.size() <= 64 &&
                       std::all_of(account.begin(), account.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    std::filesystem::path file = fixturesDir_ / (std::to_string(cmd) + "@" + account + ".json");
    if (cmd < 0 || !plain || !std::filesystem::is_regular_file(file, ec))
        file = fixturesDir_ / (std::to_string(cmd) + ".json");
    if (cmd < 0 || !std::filesystem::is_regular_file(file, ec)) file = fixturesDir_ / "default.json";
    Value reply = Json::parse(readFile(file));
    if (!reply.isObject()) throw std::runtime_error("fixture is not an object: " + file.string());
    if (!reply.has("ts")) reply.set("ts", nowSeconds);
    if (!reply.has("msgid")) reply.set("msgid", std::to_string(nextMsgId_++));
    return reply;
}

Value Gateway::byFirstArgument(Value reply, const Value& record) {
    if (!reply.has("byFirstArgument")) return reply;
    const Value cases = reply["byFirstArgument"];
    reply.remove("byFirstArgument");
    const Value& paras = record.isObject() ? record["paras"] : Value::undefined();
    if (!cases.isObject() || !paras.isArray() || paras.size() == 0 || !paras[0].isString()) return reply;
    const std::string key = paras[0].asString();
    if (!cases.has(key) || !cases[key].isObject()) return reply;
    Value chosen = cases[key];
    // The reply's own fill-ins stay unless the case sets them.
    for (const char* k : {"ts", "msgid"})
        if (!chosen.has(k)) chosen.set(k, reply[k]);
    return chosen;
}

std::vector<std::uint8_t> Gateway::answer(const Call& call, const Fault& fault, double nowSeconds) {
    if (fault.remoteFault) return faultPacket(call.responseUri, "Server.Error", "injected fault");
    const Value& oid = call.record.isObject() ? call.record["oid"] : Value::undefined();
    Value reply = replyFor(call.cmd, nowSeconds, oid.isString() ? oid.asString() : std::string());
    reply = byFirstArgument(std::move(reply), call.record);
    if (fault.err) reply.set("err", *fault.err);
    AmfPacket packet;
    packet.messages.push_back(AmfMessage{call.responseUri + "/onResult", "null", reply});
    return packet.encode();
}

std::vector<std::uint8_t> Gateway::faultPacket(const std::string& responseUri, const std::string& code,
                                               const std::string& text) {
    AmfPacket packet;
    Value body = Value::object({{"faultCode", code}, {"faultString", text}, {"faultDetail", ""}});
    packet.messages.push_back(AmfMessage{responseUri + "/onStatus", "null", body});
    return packet.encode();
}

}  // namespace devserver
