#pragma once
// The phase a gesture event reports.

#include <string>

namespace touch::events {

class GestureState {
  public:
    static const GestureState Begin, Progress, End;

    int value() const { return value_; }
    // "Begin", "Progress", or "End" for any other value.
    std::string toString() const;
    bool operator==(const GestureState&) const = default;
    static GestureState of(int value) { return GestureState(value); }

  private:
    explicit constexpr GestureState(int value) : value_(value) {}
    int value_;
};

}  // namespace touch::events
