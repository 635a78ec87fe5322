#include "fw/utils/WarnningWords.h"

#include <memory>

#include "App.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"

namespace fw::utils {

void WarnningWords::load(const std::string& address) {
    App::log().info("WarnningWords", address + " 开始下载");
    // The panel that asked may be gone when the text arrives: the list outlives nothing it needs.
    std::weak_ptr<bool> alive = alive_;
    App::commonLoader().loadTXT(
        address, osvan::core::handlers::Handler::make([this, alive](const auto& args) {
            if (alive.expired()) return;
            const auto content =
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0);
            if (!content.empty() && content.value().isString()) setText(content.value().asString());
        }));
}

void WarnningWords::setText(std::string_view text) {
    if (text.empty()) return;
    App::log().info("WarnningWords", "屏蔽词库文件下载完毕");
    entries_.clear();
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        // A line break is no separator: it stays part of the entry after it.
        std::string entry(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (const auto blank = entry.find(' '); blank != std::string::npos) entry.erase(blank, 1);
        entries_.push_back(std::move(entry));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::string WarnningWords::findIn(std::string_view text) const {
    for (const auto& e : entries_)
        if (!e.empty() && text.find(e) != std::string_view::npos) return e;
    return {};
}

}  // namespace fw::utils
