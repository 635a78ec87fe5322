#pragma once
// One guild journal entry: its kind, time and the values that fill the kind's message.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct InfoLogGuild {
    double ts = 0;
    std::int32_t type = 0;
    platform::data::Value datas = platform::data::Value::array();
    std::string oid;

    // The message id of the entry's kind; empty for a kind the journal does not know.
    static const char* messageIdOf(std::int32_t type);
    // The kind's message with "$n" taken from the n-th value, in one pass: a value is written as it
    // stands, even when it holds a placeholder. Empty for an unknown kind.
    std::string content() const;
    // The one-pass fill; numbers are written in decimal, placeholders beyond the values stay.
    static std::string fill(const std::string& text, const platform::data::Value& values);

    static const platform::data::RecordFields<InfoLogGuild>& fields() {
        static const auto t = platform::data::RecordFields<InfoLogGuild>()
                                  .add("ts", &InfoLogGuild::ts)
                                  .add("type", &InfoLogGuild::type)
                                  .add("datas", &InfoLogGuild::datas, platform::data::FieldType::Array)
                                  .add("oid", &InfoLogGuild::oid);
        return t;
    }
};

}  // namespace me::model::vo::guild
