/*
 * Downloads a resource, tells from its leading bytes whether it is a picture or a package, and
 * retries failures after a delay. load starts attempt, whose loader callbacks lead to finish or to
 * failed, which schedules retry or finishes with the error. The in-flight set owns a File from
 * load to finish, so the caller need not hold it. List loading chains Files one at a time through
 * next, with a shared map telling whether a list id is still wanted.
 */
#include "fw/net/File.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "App.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ResourcePackage.h"
#include "platform/net/NetError.h"
#include "platform/net/URLLoader.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Random.h"

namespace fw::net {

namespace {
double runtimeNow() {
    auto* app = platform::runtime::Application::current();
    return app ? static_cast<double>(app->now()) : 0.0;
}
// The size is tested before the bytes are indexed, so a short or empty reply is simply not a
// picture and goes to the package parser.
bool looksLikePicture(const std::vector<std::uint8_t>& b) {
    return (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') ||
           (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF);
}
}  // namespace

std::function<std::string(const std::string&)> File::onVersion;

std::set<std::shared_ptr<File>>& File::inFlight() {
    static std::set<std::shared_ptr<File>> s;
    return s;
}

std::map<int, bool>& File::lists() {
    static std::map<int, bool> l;
    return l;
}

File::File(platform::net::NetService* service) : service_(service ? service : &App::net()) {}

// The timer was given a raw this, so a pending retry must not outlive the object.
File::~File() {
    App::timer().clearTimer(this, &File::retry);
}

// Files must be owned by a shared pointer, because load and finish call shared_from_this.
std::shared_ptr<File> File::create(platform::net::NetService* service) {
    return std::shared_ptr<File>(new File(service));
}

void File::load(const std::optional<std::string>& uri) {
    if (!uri) return;
    address_ = *uri;
    r_ = 0;
    // The limit counts retries, so one load makes at most limit + 1 attempts.
    retriesLeft_ = limit;
    inFlight().insert(shared_from_this());
    attempt();
}

void File::attempt() {
    std::string query;
    if (onVersion) {
        std::string v = onVersion(address_);
        if (!v.empty()) query = "?v=" + v;
    }
    // With version 7 and r_ at 2 the query is "?v=7&r=2"; without a version it is "?r=2". The
    // changed address keeps a cache from answering a retry with the earlier reply.
    if (r_ != 0) query += (query.empty() ? "?" : "&") + std::string("r=") + std::to_string(r_);
    requested_ = address_ + query;
    bytes_.clear();
    bitmap_.reset();
    package_.reset();
    stream_ = std::make_unique<platform::net::URLLoader>(*service_);
    platform::net::URLRequest req(requested_);
    req.idleTimeoutMs = kIdleTimeoutMs;
    // A package or a picture: which one is known only from the bytes.
    req.maxBytes = std::max(platform::display::ResourcePackage::kMaxFileBytes,
                            platform::display::BitmapData::kMaxFileBytes);
    auto* s = stream_.get();
    s->onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        // The argument order changes here: the loader reports loaded first, onProgress takes total
        // first.
        if (onProgress) onProgress(total, loaded, speedText(loaded));
    };
    s->onComplete = [this, s] {
        bytes_ = s->takeBytes();
        // Bytes that fail to decode or parse take the same retry path as a network error.
        if (looksLikePicture(bytes_)) {
            bitmap_ = platform::display::BitmapData::decode(bytes_.data(), bytes_.size(), address_);
            if (!bitmap_) return failed("not a picture");
        } else {
            package_ = platform::display::ResourcePackage::parse(bytes_.data(), bytes_.size(), address_);
            if (!package_) return failed("not a resource package");
        }
        finish(true);
    };
    s->onIoError = [this](const platform::net::NetError& e) { failed(e.text); };
    s->onSecurityError = [this](const platform::net::NetError& e) { failed(e.text); };
    s->load(req);
}

void File::failed(const std::string& reason) {
    std::cerr << "File: " << requested_ << ": " << reason << '\n';
    error_ = reason;
    bytes_.clear();
    bitmap_.reset();
    package_.reset();
    if (retriesLeft_ <= 0) {
        finish(false);
        return;
    }
    --retriesLeft_;
    // Going through the timer lets the loader's callback return before attempt replaces stream_,
    // which destroys that loader.
    App::timer().doOnce(kRetryDelayMs, this, &File::retry);
}

void File::retry() {
    ++r_;
    // The first two retries send r=1 and r=2, the third a random number below 100; later ones
    // count up from there and draw again on reaching 3.
    if (r_ == 3) r_ = static_cast<int>(platform::runtime::Random::global().nextInt(100));
    attempt();
}

void File::finish(bool ok) {
    // Keep this alive to the end of the call, whatever the callbacks do.
    auto self = shared_from_this();
    inFlight().erase(self);
    // The last event of this load: the callbacks go with it, so that a list's files, which hold
    // the list in their callbacks, are not kept alive by each other.
    auto complete = std::move(onComplete);
    auto error = std::move(onError);
    // A moved-from std::function has unspecified content, so it is emptied explicitly. This comes
    // before the calls below, so a callback may set new handlers and load again on the same File.
    onComplete = nullptr;
    onError = nullptr;
    onProgress = nullptr;
    if (ok) {
        if (complete) complete();
    } else if (error) {
        error();
    }
}

// Speed between two progress events: 20480 more bytes after 500 ms are 20 / 0.5, shown as
// "40kb/s". Without new bytes the last speed is repeated and the mark stays, so the idle time
// counts in the next measurement.
std::string File::speedText(std::uint64_t loaded) {
    double now = runtimeNow();
    if (lastMs_ >= 0 && now > lastMs_ && loaded > lastLoaded_)
        speed_ = static_cast<double>(loaded - lastLoaded_) / 1024.0 / ((now - lastMs_) / 1000.0);
    if (lastMs_ < 0 || loaded > lastLoaded_) {
        lastMs_ = now;
        lastLoaded_ = loaded;
    }
    // Cut, not rounded, to one decimal: 12.37 shows as 12.3, and 12.04 as plain 12.
    double cut = std::floor(speed_ * 10) / 10;
    std::ostringstream out;
    if (cut == std::floor(cut))
        out << static_cast<long long>(cut);
    else
        out << cut;
    return out.str() + "kb/s";
}

void File::getClassByName(const std::string& name) const {
    if (package_ && package_->hasDefinition(name)) return;
    throw std::runtime_error(name + " not found in " + address_ + "\n" +
                             (package_         ? "no such symbol"
                              : error_.empty() ? "nothing loaded"
                                               : error_));
}

std::shared_ptr<platform::display::DisplayObject> File::getClassObject(const std::string& name) const {
    // Throws unless a loaded package defines the name, so package_ is not null on the next line.
    getClassByName(name);
    return package_->createInstance(name);
}

int File::loadList(const std::vector<std::string>& list, ListComplete complete, ListProgress progress,
                   OneCompleted oneCompleted, ListError error, platform::net::NetService* service) {
    static int lastId = 0;
    int id = ++lastId;
    lists()[id] = true;
    auto files = std::make_shared<std::vector<std::shared_ptr<File>>>();
    // An empty list calls complete right here, before the caller has received the id.
    next(id, list, 0, files, std::move(complete), std::move(progress), std::move(oneCompleted),
         std::move(error), service);
    return id;
}

// Only marks the list. The current file goes on loading, and the chain ends without a callback
// when it completes; if it fails instead, the error handler still runs. An unknown or finished id
// is ignored.
void File::stopLoadList(int id) {
    auto it = lists().find(id);
    if (it != lists().end()) it->second = false;
}

void File::next(int id, std::vector<std::string> list, std::size_t i,
                std::shared_ptr<std::vector<std::shared_ptr<File>>> files, ListComplete complete,
                ListProgress progress, OneCompleted oneCompleted, ListError error,
                platform::net::NetService* service) {
    if (i >= list.size()) {
        lists().erase(id);
        if (complete) complete(*files);
        return;
    }
    auto f = create(service);
    files->push_back(f);
    const int count = static_cast<int>(list.size());
    const int index = static_cast<int>(i);
    // Weak, so that the callback does not itself own the File it belongs to; lock succeeds because
    // files holds it too.
    std::weak_ptr<File> weak = f;
    f->onProgress = [progress, count, index](std::uint64_t total, std::uint64_t loaded,
                                             const std::string& speed) {
        if (!progress) return;
        // An unknown total reports 0 percent; 512 of 2048 bytes give 25, and the cap holds the
        // figure at 100 if more arrives than announced.
        int percent =
            total == 0 ? 0 : static_cast<int>(std::min<double>(100, std::floor(100.0 * loaded / total)));
        progress(count, index, percent, speed);
    };
    f->onComplete = [=] {
        auto it = lists().find(id);
        if (it == lists().end() || !it->second) {
            lists().erase(id);
            return;
        }
        bool last = i + 1 >= list.size();
        if (oneCompleted) oneCompleted(weak.lock(), index, last);
        next(id, list, i + 1, files, complete, progress, oneCompleted, error, service);
    };
    // Reached once the file's own retries are used up; it ends the whole list, and the files after
    // it are not requested.
    f->onError = [=] {
        App::log().debug("File", list[i] + " 加载出错");
        lists().erase(id);
        if (error) error(index);
    };
    f->load(list[i]);
}

}  // namespace fw::net
