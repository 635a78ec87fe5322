#pragma once
// A download descriptor; the preloader uses only its address.

#include <string>

namespace preloader {

struct LibData {
    std::string url;
};

}  // namespace preloader
