#pragma once
// What the registration screen hands its mediator: the name as typed, the gender text and the
// head picture's file name.

#include <string>

namespace me::model::vo {

struct RegisterUserInfoVo {
    std::string username;
    std::string gender;   // "男" or "女"
    std::string profile;  // "img_head1.png" … "img_head7.png"

    static std::string genderText(int gender) { return gender == 0 ? "男" : "女"; }
    static std::string profileOf(int head) { return "img_head" + std::to_string(head) + ".png"; }
};

}  // namespace me::model::vo
