#pragma once
// The request record sent with every call. The login-state properties are read from the live
// player record each time the record is serialised, so a resent call carries the latest ones.

#include <cstdint>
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

    // The fifteen members as sent: ope, cmd, paras, tk, uid, userInfo, tag, tutorial, oid, msgid,
    // clientVer, SeverVersion, ts, zoneid, sig.
    std::uint32_t commandCode() const override { return cmd; }
    platform::data::Value toValue() const override;
    // The record as JSON text, as logged and sent.
    std::string toJson() const override;
    // The record as a plain object: its JSON copy (non-finite numbers and unset values become null).
    platform::data::Value toPlainObject() const;
};

}  // namespace me::rpc
