#pragma once
// The request record sent with every call. It carries the account it was made for: `oid` and
// `zoneid` are fixed when it is queued; `msgid` and `sig` are read from the live player record
// each time it is serialised (a resent call carries the latest ones) while that account is logged
// in, and after its logout are the last it had, so a call kept across a logout never goes out as
// the next account.

#include <cstdint>
#include <memory>
#include <string>

#include "fw/net/IRequest.h"
#include "platform/data/Value.h"

namespace me::rpc {

class RequestVo : public fw::net::IRequest {
  public:
    std::uint32_t ope = 0;
    std::uint32_t cmd = 0;
    platform::data::Value paras = platform::data::Value::array();
    // The novice-guide step reported with the call, else 0.
    std::int32_t tutorial = 0;

    // One login of an account: ended at its logout, with the msgid and sig it had then.
    struct Session {
        platform::data::Value msgid, sig;
        bool ended = false;
    };
    // Fixes the account to the player record's now. A record never stamped reads everything live.
    void stamp(std::shared_ptr<const Session> session);

    // The fifteen members as sent: ope, cmd, paras, tk, uid, userInfo, tag, tutorial, oid, msgid,
    // clientVer, SeverVersion, ts, zoneid, sig.
    std::uint32_t commandCode() const override { return cmd; }
    platform::data::Value toValue() const override;
    // The record as JSON text, as logged and sent.
    std::string toJson() const override;
    // The record as a plain object: its JSON copy (non-finite numbers and unset values become null).
    platform::data::Value toPlainObject() const;

  private:
    std::shared_ptr<const Session> session_;
    platform::data::Value oid_;
    std::string zoneid_;
};

}  // namespace me::rpc
