#include "osvan/core/managers/LogManager.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Config.h"

namespace osvan::core::managers {

namespace {

std::string hexColour(std::uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFF);
    return buf;
}

// The console shows markup: the texts of an entry are shown, never read as tags.
std::string escapeMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::function<double()> LogManager::clock = [] {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
};

std::function<long(double)> LogManager::zoneOffset = [](double epochMs) -> long {
    std::time_t t = static_cast<std::time_t>(std::floor(epochMs / 1000.0));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
};

LogManager::LogManager() : enabled(Config::isLog) {}

LogManager::~LogManager() = default;

std::string LogManager::text(const platform::data::Value& v) {
    if (v.isNull()) return "null";
    if (v.isBool()) return v.asBool() ? "true" : "false";
    return v.toString();
}

std::string LogManager::qualifiedName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    // Template arguments are not part of a class name in the log.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    const auto last = name.rfind("::");
    if (last == std::string::npos) return name;
    std::string pkg = name.substr(0, last);
    for (std::size_t p = pkg.find("::"); p != std::string::npos; p = pkg.find("::", p + 1))
        pkg.replace(p, 2, ".");
    return pkg + "::" + name.substr(last + 2);
}

std::string LogManager::formatTimeToString(double epochMs, std::string_view format,
                                           std::string_view separators) {
    const double localMs = epochMs + static_cast<double>(zoneOffset ? zoneOffset(epochMs) : 0) * 1000.0;
    std::time_t t = static_cast<std::time_t>(std::floor(localMs / 1000.0));
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        int v = 0;
        switch (format[i]) {
            case 'y':
                v = tm.tm_year + 1900;
                break;
            case 'M':
                v = tm.tm_mon + 1;
                break;
            case 'd':
                v = tm.tm_mday;
                break;
            case 'H':
                v = tm.tm_hour;
                break;
            case 'm':
                v = tm.tm_min;
                break;
            case 's':
                v = tm.tm_sec;
                break;
            default:
                continue;
        }
        out += std::to_string(v);
        if (i < separators.size()) out += separators[i];
    }
    return out;
}

void LogManager::print(std::string_view level, std::string_view reporter,
                       const std::vector<std::string>& values, std::uint32_t colour) {
    if (!enabled || !Config::isLog) return;
    const double ts = clock ? clock() : 0;
    const std::string stamp =
        formatTimeToString(ts, "yMdHms", "-- ::") + " = " + platform::data::formatNumber(ts);
    std::string body;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) body += ' ';
        body += values[i];
    }
    std::string line = "[" + stamp + "][" + std::string(level) + "][" + std::string(reporter) + "]" + body;
    if (debugOutput_) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));

    if (consoleLines_.size() > kConsoleLimit) consoleLines_.clear();
    std::string styled = "<p><font color=\"#" + hexColour(colour) + "\">[" + escapeMarkup(stamp) + "][<b>" +
                         escapeMarkup(level) + "</b>]</font> <font color=\"#EEEEEE\">[" +
                         escapeMarkup(reporter) + "]" + escapeMarkup(body) + "</font></p>";
    consoleLines_.push_back(styled);
    if (shown_ && passes(styled)) {
        messageArea_ += styled;
        areaChanged();
    }
}

bool LogManager::passes(const std::string& styled) const {
    if (filter_.empty()) return true;
    for (const auto& w : filter_)
        if (styled.find(w) != std::string::npos) return true;
    return false;
}

void LogManager::rebuild() {
    messageArea_.clear();
    for (const auto& l : consoleLines_)
        if (passes(l)) messageArea_ += l;
    areaChanged();
}

void LogManager::toggle() {
    shown_ = !shown_;
    if (shown_) rebuild();
    areaChanged();
}

void LogManager::clear() {
    consoleLines_.clear();
    messageArea_.clear();
    areaChanged();
}

std::string LogManager::outputAll() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
    }
    return out;
}

void LogManager::setFilter(std::string_view text) {
    filter_.clear();
    if (!text.empty()) {
        std::size_t start = 0;
        while (true) {
            const auto comma = text.find(',', start);
            filter_.emplace_back(
                text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    rebuild();
}

void LogManager::toggleAutoScroll() {
    autoScroll_ = !autoScroll_;
    if (autoScroll_) rebuild();
}

void LogManager::onKey(std::uint32_t keyCode, bool ctrl) {
    // 76 is the key code of L.
    if (enabled && ctrl && keyCode == 76) toggle();
}

}  // namespace osvan::core::managers
