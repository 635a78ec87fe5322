#pragma once
// A share text of the configuration's table of share texts.

#include <string>

namespace me::model::vo {

struct StoryShareVo {
    std::string msg;
    std::string summary;
    std::string title;
    std::string img;
    std::string button;
};

}  // namespace me::model::vo
