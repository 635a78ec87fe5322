#include "osvan/core/managers/LogManager.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "Config.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/native/SecretMask.h"
#include "platform/runtime/Clipboard.h"
#include "platform/runtime/DeviceClock.h"

namespace osvan::core::managers {

namespace {

std::string hexColour(std::uint32_t c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i, c >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[c & 0xF];
    return out;
}

std::string join(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ' ';
        out += values[i];
    }
    return out;
}

// Whether the values joined by blanks make `text`.
bool joinedIs(const std::vector<std::string>& values, std::string_view text) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) {
            if (at == text.size() || text[at] != ' ') return false;
            ++at;
        }
        const std::string& v = values[i];
        if (text.size() - at < v.size() || text.compare(at, v.size(), v) != 0) return false;
        at += v.size();
    }
    return at == text.size();
}

// The line and its break (which follows it) to the debug output in one write, as far as its first
// NUL as printf wrote it, without the format read each time.
void writeLine(std::string_view lineAndBreak) {
    const std::string_view line = lineAndBreak.substr(0, lineAndBreak.size() - 1);
    const std::size_t shown = line.find('\0');
    if (shown != std::string_view::npos) {
        std::fwrite(line.data(), 1, shown, stderr);
        std::fputc('\n', stderr);
        return;
    }
    std::fwrite(lineAndBreak.data(), 1, lineAndBreak.size(), stderr);
}

}  // namespace

LogManager::LogManager() : enabled(Config::isLog), listenKeys_(Config::isLog) {
    buildConsole();
}

LogManager::~LogManager() {
    if (keyStage_)
        keyStage_->removeEventListener(platform::events::KeyboardEvent::KEY_DOWN, this,
                                       &LogManager::onKeyDown);
}

std::shared_ptr<platform::display::TextField> LogManager::link(const std::string& text, double x,
                                                               std::function<void()> action) {
    using namespace platform::display;
    auto t = std::make_shared<TextField>();
    t->setSelectable(false);
    t->setAutoSize("left");
    t->setDefaultTextFormat(TextFormat("Arial", 12, 0x0080C0));
    t->setText(text);
    t->setX(x);
    t->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 0.8, 2, 2, 10)});
    t->addEventListener(platform::events::MouseEvent::CLICK,
                        [action](platform::events::Event&) { action(); });
    console_->addChild(t);
    return t;
}

void LogManager::buildConsole() {
    using namespace platform::display;
    console_ = std::make_shared<Sprite>();
    console_->setVisible(false);
    console_->addChild(utils::ObjectUtils::createBitmap(400, 300, 0x333333, 0.9));
    filterField_ = std::make_shared<TextField>();
    filterField_->setType("input");
    filterField_->setWidth(270);
    filterField_->setHeight(20);
    filterField_->setBorder(true);
    filterField_->setBorderColor(0xBFBFBF);
    filterField_->setDefaultTextFormat(TextFormat("Arial", 12, 0xFFFFFF));
    filterField_->addEventListener(platform::events::FocusEvent::FOCUS_OUT, this,
                                   &LogManager::onFilterFocusOut);
    filterField_->addEventListener(platform::events::KeyboardEvent::KEY_DOWN, this, &LogManager::onFilterKey);
    console_->addChild(filterField_);
    link("Clear", 280, [this] { clear(); });
    pauseLink_ = link("Pause", 315, [this] { toggleAutoScroll(); });
    link("Copy", 350, [this] { platform::runtime::Clipboard::setText(area_->text()); });
    area_ = std::make_shared<TextField>();
    area_->setY(20);
    area_->setWidth(400);
    area_->setHeight(280);
    area_->setMultiline(true);
    area_->setWordWrap(true);
    area_->setDefaultTextFormat(TextFormat("微软雅黑,Arial", 12, 0xEEEEEE));
    console_->addChild(area_);
    addChild(console_);
}

void LogManager::areaChanged() {
    if (!console_) return;
    console_->setVisible(shown_);
    if (!shown_) return;
    area_->setHtmlText(messageArea_);
    if (autoScroll_) area_->setScrollV(area_->maxScrollV());
}

void LogManager::onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) {
    Sprite::onStageChanged(oldStage, newStage);
    if (!listenKeys_) return;
    using platform::events::KeyboardEvent;
    if (keyStage_) keyStage_->removeEventListener(KeyboardEvent::KEY_DOWN, this, &LogManager::onKeyDown);
    keyStage_ = newStage;
    if (keyStage_) keyStage_->addEventListener(KeyboardEvent::KEY_DOWN, this, &LogManager::onKeyDown);
}

void LogManager::onKeyDown(platform::events::Event& e) {
    if (auto* k = dynamic_cast<platform::events::KeyboardEvent*>(&e)) onKey(k->keyCode, k->ctrlKey);
}

void LogManager::onFilterKey(platform::events::Event& e) {
    auto* k = dynamic_cast<platform::events::KeyboardEvent*>(&e);
    if (k && k->keyCode == platform::events::Keyboard::ENTER && stage()) stage()->setFocus(console_.get());
}

void LogManager::onFilterFocusOut(platform::events::Event&) {
    setFilter(filterField_->text());
}

std::string LogManager::text(const platform::data::Value& v) {
    if (v.isNull()) return "null";
    if (v.isBool()) return v.asBool() ? "true" : "false";
    return v.toString();
}

std::string LogManager::qualifiedName(const std::type_info& type) {
    // Most lines come from a few hundred classes: each name is worked out once.
    thread_local std::unordered_map<std::type_index, std::string> names;
    auto [it, fresh] = names.try_emplace(std::type_index(type));
    if (fresh) it->second = demangledName(type);
    return it->second;
}

std::string LogManager::demangledName(const std::type_info& type) {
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
    // The one wall clock and zone of the client.
    const auto t =
        platform::runtime::DeviceClock::toLocal(static_cast<std::int64_t>(std::floor(epochMs / 1000.0)));
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        int v = 0;
        switch (format[i]) {
            case 'y':
                v = t.year;
                break;
            case 'M':
                v = t.month;
                break;
            case 'd':
                v = t.day;
                break;
            case 'H':
                v = t.hours;
                break;
            case 'm':
                v = t.minutes;
                break;
            case 's':
                v = t.seconds;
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
    const double ts = platform::runtime::DeviceClock::nowMilliseconds();
    // A burst of lines (a login fill logs one per building off the grid) shares its millisecond:
    // the stamp is made once for it.
    // The date and time part changes once a second, and lines come many a second.
    static struct {
        double ts = std::nan(""), second = std::nan("");
        std::int64_t offset = 0;
        std::string date, escapedDate, plain, escaped;
    } last;
    const std::int64_t offset = platform::runtime::DeviceClock::utcOffsetSeconds();
    if (!(last.ts == ts) || last.offset != offset) {
        const double second = std::floor(ts / 1000.0);
        if (!(last.second == second) || last.offset != offset) {
            last.date = formatTimeToString(ts, "yMdHms", "-- ::");
            last.escapedDate = platform::display::TextField::escapeMarkup(last.date);
            last.second = second;
        }
        // What follows the date is " = " and a number: nothing in it is markup.
        const std::string number = platform::data::formatNumber(ts);
        last.plain.assign(last.date).append(" = ").append(number);
        last.escaped.assign(last.escapedDate).append(" = ").append(number);
        last.ts = ts;
        last.offset = offset;
    }
    const std::string& stamp = last.plain;
    // Secrets never reach a kept, written or shown line. A short line logged again (every popup
    // shown logs the same one) is masked and escaped again only when the registered secrets changed,
    // and its values are compared where they are, not joined first.
    static constexpr std::size_t kKeptBody = 256;
    static struct {
        bool made = false;
        std::uint64_t version = 0;
        std::string raw, masked, shown;
    } same;
    const auto& mask = platform::native::SecretMask::shared();
    const bool again = same.made && same.version == mask.version() && joinedIs(values, same.raw);
    std::string joined;
    if (!again) {
        joined = join(values);
        const bool keep = joined.size() <= kKeptBody;
        if (keep) same.raw = joined;
        mask.maskInPlace(joined);
        same.made = keep;
        if (keep) {
            same.version = mask.version();
            same.masked = joined;
            same.shown = platform::display::TextField::escapeMarkup(joined);
        }
    }
    const std::string& body = again ? same.masked : joined;
    // The line joins the ones not kept yet, in one buffer that keeps its room: the kept lines are
    // made a batch at a time, so most lines cost the heap nothing here.
    const std::size_t start = pendingText_.size();
    pendingText_.append("[")
        .append(stamp)
        .append("][")
        .append(level)
        .append("][")
        .append(reporter)
        .append("]")
        .append(body);
    pendingEnds_.push_back(pendingText_.size());
    pendingText_.push_back('\n');
    if (debugOutput_) writeLine(std::string_view(pendingText_).substr(start));
    if (pendingEnds_.size() >= kPendingLines) keepPendingLines();

    if (consoleLines_.size() > kConsoleLimit) dropConsoleLines();
    // The console shows markup: the texts of an entry are shown, never read as tags.
    using platform::display::TextField;
    // What comes before and after the stamp depends on the colour, level and reporter alone, which
    // a run of lines from one place shares: it is made again only when one of them changes.
    static struct {
        bool made = false;
        std::uint32_t colour = 0;
        std::string level, reporter, head, tail;
    } shape;
    if (!shape.made || shape.colour != colour || shape.level != level || shape.reporter != reporter) {
        shape.made = true;
        shape.colour = colour;
        shape.level.assign(level);
        shape.reporter.assign(reporter);
        shape.head = "<p><font color=\"#" + hexColour(colour) + "\">[";
        shape.tail = "][<b>" + TextField::escapeMarkup(level) + "</b>]</font> <font color=\"#EEEEEE\">[" +
                     TextField::escapeMarkup(reporter) + "]";
    }
    std::string escapedHere;
    const std::string& shownBody = same.made ? same.shown : (escapedHere = TextField::escapeMarkup(body));
    // A line the console let go lends its room: after the first few hundred a line costs the heap
    // nothing here, and a start-over frees nothing.
    std::string styled;
    if (!consoleSpare_.empty()) {
        styled = std::move(consoleSpare_.back());
        consoleSpare_.pop_back();
        styled.clear();
    }
    styled.reserve(shape.head.size() + last.escaped.size() + shape.tail.size() + shownBody.size() + 11);
    styled.append(shape.head).append(last.escaped).append(shape.tail).append(shownBody).append("</font></p>");
    consoleLines_.push_back(std::move(styled));
    if (shown_ && passes(consoleLines_.back())) {
        messageArea_ += consoleLines_.back();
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

void LogManager::dropConsoleLines() {
    // Kept up to one full list: more would only hold memory no line takes back.
    for (auto& l : consoleLines_) {
        if (consoleSpare_.size() > kConsoleLimit) break;
        consoleSpare_.push_back(std::move(l));
    }
    consoleLines_.clear();
}

void LogManager::clear() {
    dropConsoleLines();
    messageArea_.clear();
    areaChanged();
}

void LogManager::keepPendingLines() const {
    std::size_t start = 0;
    for (const std::size_t end : pendingEnds_) {
        lines_.emplace_back(pendingText_, start, end - start);
        start = end + 1;
    }
    pendingEnds_.clear();
    pendingText_.clear();
}

const std::vector<std::string>& LogManager::lines() const {
    keepPendingLines();
    return lines_;
}

void LogManager::clearContents() {
    lines_.clear();
    pendingEnds_.clear();
    pendingText_.clear();
}

std::string LogManager::outputAll() const {
    keepPendingLines();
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
    if (pauseLink_) pauseLink_->setText(autoScroll_ ? "Pause" : "Start");
    if (autoScroll_) rebuild();
}

void LogManager::onKey(std::uint32_t keyCode, bool ctrl) {
    if (enabled && ctrl && keyCode == platform::events::Keyboard::L) toggle();
}

}  // namespace osvan::core::managers
