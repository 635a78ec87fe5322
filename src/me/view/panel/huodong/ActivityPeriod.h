#pragma once
// "活动时间：" start "至" end, each as year年month月day日 hh:mm in the server's zone, so every
// player reads the activity's hours as the server keeps them.

#include <cmath>
#include <cstdint>
#include <string>

#include "me/model/vo/signin/ServerDate.h"
#include "platform/data/Value.h"

namespace me::view::panel::huodong {

struct ActivityPeriod {
    static std::string at(double seconds) {
        using me::model::vo::signin::ServerDate;
        const ServerDate d = ServerDate::of(seconds);
        const std::int64_t s = platform::data::Value(std::floor(seconds)).toInt();
        const std::int64_t inDay = ((s + ServerDate::kZoneSeconds) % 86400 + 86400) % 86400;
        auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) +
               "日 " + two(inDay / 3600) + ":" + two(inDay / 60 % 60);
    }
    static std::string text(double start, double end) { return "活动时间：" + at(start) + "至" + at(end); }
};

}  // namespace me::view::panel::huodong
