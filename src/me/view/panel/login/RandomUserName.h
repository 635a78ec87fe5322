#pragma once
// Random player names: a surname, two given-name characters of the drawn gender and three tail
// characters, so 6 characters with a one-character surname and 7 with a compound one. The
// registration screen and the homeland name panel draw from these tables.

#include <string>

namespace platform::runtime {
class Random;
}

namespace me::view::panel::login {

class RandomUserName {
  public:
    struct Drawn {
        std::string name;
        int gender = 0;  // 0 male, 1 female
    };
    static Drawn draw(platform::runtime::Random& random);
};

}  // namespace me::view::panel::login
