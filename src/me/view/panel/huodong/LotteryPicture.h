#pragma once
// A prize's picture in a lottery cell: a square of the holder's shorter side times the scale,
// centred, so that pictures of any size fit their cells.

#include <string>

#include "osvan/core/components/Box.h"

namespace me::view::panel::huodong {

struct LotteryPicture {
    static void put(osvan::core::components::Box& holder, const std::string& url, double scale = 1);
};

}  // namespace me::view::panel::huodong
