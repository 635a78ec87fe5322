#pragma once
// Program errors raised when a caller misuses a layout helper. Nothing in the client catches them:
// they mark a bug in the calling code, not bad input.

#include <stdexcept>
#include <string>

class ErrorManager {
  public:
    class Error : public std::runtime_error {
      public:
        Error(const std::string& message, int id) : std::runtime_error(message), id_(id) {}
        int id() const { return id_; }

      private:
        int id_;
    };

    [[noreturn]] static void throwError(const std::string& message = "", int id = 0);
};
