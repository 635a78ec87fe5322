#pragma once
// What a battle asset load reports to: a completion callback and a progress callback that takes
// two to five of (key, percent, index, total, speed).

#include <functional>
#include <string>
#include <variant>

namespace me::assist::view {

class LoadResponder {
  public:
    using Progress2 = std::function<void(const std::string& key, int percent)>;
    using Progress3 = std::function<void(const std::string& key, int percent, int index)>;
    using Progress4 =
        std::function<void(const std::string& key, int percent, int index, const std::string& speed)>;
    using Progress5 = std::function<void(const std::string& key, int percent, int index, int total,
                                         const std::string& speed)>;
    using Progress = std::variant<std::monostate, Progress2, Progress3, Progress4, Progress5>;

    explicit LoadResponder(std::function<void()> callback = nullptr, Progress progress = {})
        : callback_(std::move(callback)), progress_(std::move(progress)) {}

    void lCallback() const {
        if (callback_) callback_();
    }
    void lProgress(const std::string& key, int percent, int index, int total, const std::string& speed) const;

  private:
    std::function<void()> callback_;
    Progress progress_;
};

}  // namespace me::assist::view
