#pragma once
// The configuration reply in its two forms: the live one, whose `result` carries `version` and
// `data` (Base64 of zlib-compressed UTF-8 JSON of the tables), and the built-in sample, whose
// `result` holds the tables themselves.

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "platform/data/Value.h"

namespace me::constant::game {

class GameConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameConfigReply {
  public:
    GameConfigReply() = delete;

    // Inflating a reply stops with an error past this size.
    static constexpr std::size_t kInflateLimit = 64u * 1024 * 1024;
    // The reply's tables are one packed string, which the reader refuses past 64 MiB
    // (AmfLimits::maxStringLength): the transfer stops at that and 1 MiB for the rest of the reply.
    static constexpr std::size_t kMaxReplyBytes = 65u * 1024 * 1024;

    // {version, data} for the tables, as the server sends them.
    static platform::data::Value pack(const platform::data::Value& tables, std::string_view version);
    // The tables of a live reply; GameConfigError when `data` is missing, inflates past `limit` or
    // does not decode to an object.
    static platform::data::Value unpack(const platform::data::Value& reply,
                                        std::size_t limit = kInflateLimit);
    // True for a reply that carries its tables unpacked (no `version`, no `data`).
    static bool isUnpacked(const platform::data::Value& reply);

    struct Taken {
        platform::data::Value config;  // the configuration to use from now on
        bool changed = false;          // config is not the current one
        bool save = false;             // config came packed from the server and belongs in the cache
    };
    // The configuration after taking `reply` on top of `current` (which may be nil): a packed reply
    // whose version differs from the current one replaces it and is to be cached; one with the same
    // version keeps it; an unpacked one (the sample) replaces it by a private copy, never cached.
    // GameConfigError for a reply of neither form; the caller then keeps `current`.
    static Taken take(const platform::data::Value& current, const platform::data::Value& reply);
};

}  // namespace me::constant::game
