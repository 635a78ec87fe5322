/*
 * Runs HTTP requests through curl's multi interface, with local file reads and posted tasks beside
 * them, all as Transfer records in one map that the owner drives by calling update(). start() and
 * post() only file a record; update() lets curl move bytes, reads a slice of each local file, then
 * has dispatch() turn the recorded state into handler calls. Failures go the same way, so a caller
 * has its id before a handler runs. receive() moves network bytes between updates but leaves
 * opening, progress and endings to the next one. With settling on, update() also waits a limited
 * time for answers.
 */
#include "platform/net/NetService.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/fs/ApplicationDirectory.h"
#include "platform/fs/FileError.h"
#include "platform/fs/PathGuard.h"
#include "platform/net/LocalAddress.h"
#include "platform/net/NetSettling.h"

namespace platform::net {

namespace {

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// curl_global_init is not thread-safe on every build; do it once for the process.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// `lastStatus` is the status of the last response curl read, 0 when none could be read.
NetErrorKind kindOf(CURLcode code, long lastStatus) {
    switch (code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return NetErrorKind::Security;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Also what curl says about a broken status line, an HTTP/0.9 reply or a stray 1xx:
            // only a refused redirect is a security matter.
            return lastStatus >= 300 && lastStatus < 400 ? NetErrorKind::Security : NetErrorKind::Io;
        // The connect timeout from the settings also arrives as this code. The limits of a single
        // request are checked in dispatch() and do not pass through here.
        case CURLE_OPERATION_TIMEDOUT:
            return NetErrorKind::TimedOut;
        default:
            return NetErrorKind::Io;
    }
}

// One request, file read or posted task, kept until its final handler. Curl holds raw pointers to
// it and to errorText, so it lives behind a unique_ptr and must not move while easy is set. A null
// easy marks anything that curl is not handling.
struct Transfer {
    NetService::TransferId id = 0;
    TransferHandlers handlers;
    std::int64_t startedAt = 0;
    std::int64_t lastByteAt = 0;
    std::int64_t timeoutMs = 0;
    std::int64_t idleTimeoutMs = 0;
    std::vector<std::uint8_t> body;
    std::uint64_t received = 0;  // body bytes so far, kept or handed on
    bool unstored = false;       // the body's receiver refused a piece
    std::uint64_t total = 0;
    std::uint64_t reported = 0;
    bool opened = false;
    bool progressed = false;  // a byte arrived since the last tick
    bool tooLarge = false;
    std::size_t maxBody = 0;
    // Set when the transfer has ended; handled on the tick.
    bool done = false;
    std::optional<NetError> error;
    int status = 0;

    // Network transfers.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // Settling: the transfer existed at the end of an update; it waits no more once it outlasted a wait.
    bool seen = false;
    bool outlasted = false;

    // Local files.
    std::optional<std::filesystem::path> localPath;
    std::ifstream file;
    bool fileOpened = false;
};

// Curl's body callback. Returning 0 for a piece aborts the transfer, and the flag set just before
// lets collectCurl() name the reason. It runs inside curl_multi_perform(), also during receive(),
// so onData, unlike the other handlers, must not cancel its transfer.
std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // A body of exactly maxBody bytes passes. With a limit of 10 and 8 received, a piece of 3
    // would make 11 and is refused whole.
    if (t->received + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    if (t->handlers.onData) {
        if (!t->handlers.onData(reinterpret_cast<const std::uint8_t*>(data), n)) {
            t->unstored = true;
            return 0;
        }
        t->received += n;
        t->progressed = true;
        return n;
    }
    if (t->body.empty() && t->easy) {
        // Sized once from the announced length: growing by doubling would hold up to three times
        // a large download (the main package) at the moment of a copy.
        curl_off_t length = -1;
        if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length > 0 && static_cast<std::uint64_t>(length) <= t->maxBody)
            t->body.reserve(static_cast<std::size_t>(length));
    }
    t->body.insert(t->body.end(), data, data + n);
    t->received += n;
    t->progressed = true;
    return n;
}

std::string systemCaPath() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && info->capath ? info->capath : "/etc/ssl/certs";
}

}  // namespace

NetSettings NetSettings::buildDefaults() {
    NetSettings s;
#ifdef GAME_EXTRA_CA_FILE
    s.extraCaFile = GAME_EXTRA_CA_FILE;
#endif
    return s;
}

namespace {
int gSettleMs = 0;
}  // namespace

struct NetService::Impl {
    NetClock clock;
    NetSettings settings;
    std::string caPath = systemCaPath();
    CURLM* multi = nullptr;
    TransferId nextId = 1;
    bool updating = false;
    std::map<TransferId, std::unique_ptr<Transfer>> transfers;
    std::map<std::string, std::filesystem::path> localRoots;

    std::int64_t now() const { return clock ? clock() : steadyMs(); }

    Transfer* find(TransferId id) {
        auto it = transfers.find(id);
        return it == transfers.end() ? nullptr : it->second.get();
    }

    // Takes the handle out of multi before destroying it, and frees the headers only after the
    // request that uses them is gone. Nulling both pointers lets a second call do nothing.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
    }

    void fail(Transfer& t, NetErrorKind kind, std::string text, int status = 0) {
        t.done = true;
        t.error = NetError{kind, std::move(text), status};
    }

    bool setupCurl(Transfer& t, const URLRequest& req) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure address is never redirected to a plain one.
        bool secure = req.url.size() >= 6 && curl_strnequal(req.url.c_str(), "https:", 6);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings.maxRedirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        // An announced length over the limit fails before any of the body is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.extraCaFile.empty()) {
            // CAINFO replaces the bundle file; the system's hashed folder keeps the usual roots trusted.
            curl_easy_setopt(e, CURLOPT_CAINFO, settings.extraCaFile.c_str());
            curl_easy_setopt(e, CURLOPT_CAPATH, caPath.c_str());
        }
        if (req.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and
            // without it curl would stop at the first zero byte of a binary body.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.data.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS,
                             req.data.empty() ? "" : reinterpret_cast<const char*>(req.data.data()));
            if (!req.contentType.empty())
                t.headers = curl_slist_append(t.headers, ("Content-Type: " + req.contentType).c_str());
            t.headers = curl_slist_append(t.headers, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        } else if (req.method != "GET") {
            return false;
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Reads one slice per update, so a large file is spread over many ticks. With a slice of 4
    // bytes, a file of 10 arrives as 4, 4 and 2 in three updates; an empty file meets end of file
    // on its first read and completes with no body.
    void readLocal(Transfer& t) {
        if (!t.fileOpened) {
            t.fileOpened = true;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(*t.localPath, ec)) {
                fail(t, NetErrorKind::Io, "file not found: " + t.localPath->string());
                return;
            }
            t.file.open(*t.localPath, std::ios::binary);
            auto size = std::filesystem::file_size(*t.localPath, ec);
            if (!t.file || ec) {
                fail(t, NetErrorKind::Io, "cannot read file: " + t.localPath->string());
                return;
            }
            if (size > t.maxBody) {
                fail(t, NetErrorKind::Io, "file too large: " + t.localPath->string());
                return;
            }
            t.total = size;
            if (!t.handlers.onData) t.body.reserve(size);
        }
        std::size_t old = t.body.size();
        t.body.resize(old + settings.localReadSlice);
        t.file.read(reinterpret_cast<char*>(t.body.data() + old),
                    static_cast<std::streamsize>(settings.localReadSlice));
        t.body.resize(old + static_cast<std::size_t>(t.file.gcount()));
        const std::size_t read = t.body.size() - old;
        t.received += read;
        if (read > 0) t.progressed = true;
        // Handing each slice on and clearing it keeps body at one slice at most. This runs while
        // update() walks the transfer map, so here too onData must not cancel a transfer.
        if (t.handlers.onData && !t.body.empty()) {
            const bool stored = t.handlers.onData(t.body.data(), t.body.size());
            t.body.clear();
            if (!stored) {
                fail(t, NetErrorKind::Io, "cannot store the body of " + t.localPath->string());
                return;
            }
        }
        // End of file is tested first because a short last read sets both eofbit and failbit; the
        // other order would report a good file as unreadable. The count ends files that fill their
        // slices exactly: 8 bytes in slices of 4 finish on the second read, before end of file
        // shows.
        if (t.file.eof() || t.received >= t.total) {
            t.done = true;
        } else if (!t.file) {
            fail(t, NetErrorKind::Io, "cannot read file: " + t.localPath->string());
        }
    }

    // Lets curl work without blocking, then records each finished request in its Transfer. The
    // handles stay in multi until dispatch() releases them, since updateTotal() still asks them
    // for the content length.
    void collectCurl() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->status = static_cast<int>(status);
            CURLcode code = msg->data.result;
            t->done = true;
            // Curl counts a 404 as a success, so the status decides: 200 to 399 completes and
            // anything else is an error. A 3xx gets here when there was no redirect to follow, as
            // with a 304.
            if (code == CURLE_OK) {
                if (status >= 400 || status < 200)
                    t->error = NetError{NetErrorKind::Io, "HTTP status " + std::to_string(status), t->status};
            } else if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                t->error = NetError{NetErrorKind::Io, "response too large", t->status};
            } else if (t->unstored) {
                t->error = NetError{NetErrorKind::Io, "cannot store the response", t->status};
            } else {
                std::string text = curl_easy_strerror(code);
                if (t->errorText[0]) text += std::string(": ") + t->errorText;
                t->error = NetError{kindOf(code, status), std::move(text), t->status};
            }
        }
    }

    // Waits until every network transfer seen by the last update has its answer.
    void settle() {
        // Only requests that have already been through one update count. One started between
        // updates 1 and 2 is neither waited for nor dispatched in update 2; update 3 is the first
        // to wait for it.
        const auto due = [this] {
            for (auto& [id, t] : transfers)
                if (t->easy && t->seen && !t->done && !t->outlasted) return true;
            return false;
        };
        // Measured in real time, whatever the service's own clock says, so the wait ends even
        // under a clock that stands still.
        const std::int64_t deadline = steadyMs() + gSettleMs;
        for (collectCurl(); due(); collectCurl()) {
            const std::int64_t left = deadline - steadyMs();
            // A request that used up a wait is not waited for again, so a server that hangs costs
            // one wait and not one per update.
            if (left <= 0) {
                for (auto& [id, t] : transfers)
                    if (t->easy && t->seen && !t->done) t->outlasted = true;
                return;
            }
            int fds = 0;
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, 20)), &fds);
        }
    }

    void updateTotal(Transfer& t) {
        if (!t.easy) return;
        curl_off_t len = -1;
        if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len) == CURLE_OK && len > 0)
            t.total = static_cast<std::uint64_t>(len);
    }

    // Calls one handler of a transfer; the handler may cancel or start transfers.
    template <class F, class... A>
    static void call(const F& fn, A&&... args) {
        // Runs a copy because a handler that cancels its own transfer destroys the Transfer, and
        // with it the stored function.
        if (fn) {
            F copy = fn;
            copy(std::forward<A>(args)...);
        }
    }

    // Turns the recorded state of one transfer into handler calls: open, then progress, then the
    // ending. A handler may cancel this very transfer, so t is looked up again after each call and
    // a miss ends the work.
    void dispatch(TransferId id, std::int64_t nowMs) {
        Transfer* t = find(id);
        if (!t) return;
        // Settling: an answer that came early still waits for its update.
        if (gSettleMs > 0 && t->easy && !t->seen) return;
        if (!t->opened) {
            t->opened = true;
            // A refused address or an unreadable file never opens; a request curl took up opens
            // even when it has failed by the first update (a fast error or one read during a wait).
            if (!t->error || t->easy) {
                call(t->handlers.onOpen);
                if (!(t = find(id))) return;
            }
        }
        if (t->progressed) {
            t->progressed = false;
            t->lastByteAt = nowMs;
            updateTotal(*t);
            // Pieces that came since the last report are merged: three of 4096 bytes give one
            // onProgress whose count is 12288 higher.
            if (t->received != t->reported) {
                t->reported = t->received;
                call(t->handlers.onProgress, t->reported, t->total);
                if (!(t = find(id))) return;
            }
        }
        // The limits come after the progress step, so a byte that arrived since the last tick
        // resets the idle time before it is tested. With a start at 1000 and a timeoutMs of 5000,
        // the first tick at 6000 or later fails. An ending already recorded wins over both limits,
        // and a limit of 0 is off.
        if (!t->done) {
            if (t->timeoutMs > 0 && nowMs - t->startedAt >= t->timeoutMs)
                fail(*t, NetErrorKind::TimedOut, "timed out after " + std::to_string(t->timeoutMs) + " ms");
            else if (t->idleTimeoutMs > 0 && nowMs - t->lastByteAt >= t->idleTimeoutMs)
                fail(*t, NetErrorKind::Stalled, "no data for " + std::to_string(t->idleTimeoutMs) + " ms");
            else
                return;
        }
        // Ended: take it out first, so the final handlers see a service without it.
        std::unique_ptr<Transfer> owned = std::move(transfers[id]);
        transfers.erase(id);
        release(*owned);
        // The id is inactive from here on, so cancel() in onHttpStatus does not hold back the
        // final handler. Either onError or onComplete follows, never both.
        TransferHandlers h = std::move(owned->handlers);
        if (owned->status > 0 && h.onHttpStatus) {
            h.onHttpStatus(owned->status);
        }
        if (owned->error) {
            if (h.onError) h.onError(*owned->error);
        } else if (h.onComplete) {
            h.onComplete(std::move(owned->body), owned->status);
        }
    }
};

NetService::NetService(NetClock clock, NetSettings settings) : impl_(std::make_unique<Impl>()) {
    globalInit();
    impl_->clock = std::move(clock);
    impl_->settings = std::move(settings);
    impl_->multi = curl_multi_init();
    impl_->localRoots["app"] = platform::fs::ApplicationDirectory::defaultRoot();
}

// Drops unfinished transfers without calling their final handlers. The easy handles go first, as
// curl wants them out of multi before its cleanup.
NetService::~NetService() {
    for (auto& [id, t] : impl_->transfers)
        impl_->release(*t);
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void NetService::setLocalRoot(const std::string& scheme, std::filesystem::path dir) {
    impl_->localRoots[scheme] = std::move(dir);
}

// A refused address, a scheme without a folder or a failed set-up still yields an id; the error is
// delivered by a later update().
NetService::TransferId NetService::start(const URLRequest& request, TransferHandlers handlers) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->handlers = std::move(handlers);
    t->startedAt = t->lastByteAt = impl_->now();
    t->timeoutMs = request.timeoutMs;
    t->idleTimeoutMs = request.idleTimeoutMs;
    // A request can lower the service's limit but not raise it, and 0 takes the service's own.
    // With a service limit of 100, a request for 40 gets 40 and one for 500 gets 100.
    t->maxBody = request.maxBytes ? std::min(request.maxBytes, impl_->settings.maxBodyBytes)
                                  : impl_->settings.maxBodyBytes;

    LocalAddress addr = LocalAddress::parse(request.url);
    if (addr.kind == LocalAddress::Kind::Remote) {
        if (!impl_->setupCurl(*t, request)) {
            // Released here so that easy is null, which makes dispatch() treat the request as one
            // that never opened.
            impl_->release(*t);
            impl_->fail(*t, NetErrorKind::Io, "cannot start request: " + request.url);
        }
    } else if (addr.kind == LocalAddress::Kind::Local) {
        auto root = impl_->localRoots.find(addr.scheme);
        if (root == impl_->localRoots.end())
            impl_->fail(*t, NetErrorKind::Security, "no folder for " + addr.scheme + ": addresses");
        else
            try {
                t->localPath = platform::fs::PathGuard::resolveInside(root->second, addr.relativePath);
            } catch (const platform::fs::FileError& e) {
                impl_->fail(*t, NetErrorKind::Security, e.what());
            }
    } else {
        impl_->fail(*t, NetErrorKind::Security, "address not allowed: " + request.url);
    }
    TransferId id = t->id;
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

// Files a transfer that has already ended, with the task as its completion. It skips onOpen and
// the limits and runs once in the next update(); if a handler posts it, that is the one after the
// current.
NetService::TransferId NetService::post(std::function<void()> task) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->opened = true;
    t->done = true;
    t->handlers.onComplete = [task = std::move(task)](std::vector<std::uint8_t>, int) {
        if (task) task();
    };
    TransferId id = t->id;
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

// Ends a transfer without an error or completion call. An unknown or finished id is ignored, so a
// caller may cancel late.
void NetService::cancel(TransferId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    impl_->release(*it->second);
    impl_->transfers.erase(it);
}

bool NetService::active(TransferId id) const {
    return impl_->transfers.count(id) != 0;
}
std::size_t NetService::activeCount() const {
    return impl_->transfers.size();
}

void NetService::update() {
    // A handler that ticks the service itself would run curl from inside a dispatch.
    if (impl_->updating) return;
    impl_->updating = true;
    // Clears the flag even when a handler throws; otherwise every later update() would return at
    // once.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{impl_->updating};
    std::int64_t nowMs = impl_->now();
    if (gSettleMs > 0)
        impl_->settle();
    else
        impl_->collectCurl();
    // A snapshot of the ids, because handlers may add or cancel transfers while the loop runs;
    // dispatch() ignores an id that is gone.
    std::vector<TransferId> ids;
    ids.reserve(impl_->transfers.size());
    for (auto& [id, t] : impl_->transfers) {
        if (t->localPath && !t->done) impl_->readLocal(*t);
        ids.push_back(id);
    }
    // Transfers started by a handler wait for the next tick.
    for (TransferId id : ids)
        impl_->dispatch(id, nowMs);
    for (auto& [id, t] : impl_->transfers)
        t->seen = true;
}

void setSettling(int maxMs) {
    gSettleMs = std::max(maxMs, 0);
}

// Sleeps until a network transfer has something to do or maxMs has passed. It moves no data
// itself, so update() or receive() must follow.
void NetService::wait(int maxMs) {
    for (auto& [id, t] : impl_->transfers)
        if (!t->easy) return;  // local reads and queued failures are ready now
    int fds = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, maxMs, &fds);
}

// Moves network bytes until the deadline or until no request is running. True means that time ran
// out with requests still under way, false that there is nothing to receive now. Of the handlers
// only onData can run here; the rest wait for update().
bool NetService::receive(std::chrono::steady_clock::time_point until) {
    // Not from a handler: update() runs curl itself then.
    if (impl_->updating) return false;
    const auto underway = [this] {
        for (auto& [id, t] : impl_->transfers)
            if (t->easy && !t->done) return true;
        return false;
    };
    if (!underway()) return false;
    for (;;) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        if (running == 0) return false;  // the ended ones wait in curl's queue for the update
        // Rounded up: 0.4 ms left becomes 1, where cutting it to 0 would end the call early. The
        // cap of 1000 below keeps a distant deadline within the range of int.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        int fds = 0;
        curl_multi_poll(impl_->multi, nullptr, 0,
                        static_cast<int>(std::min<std::int64_t>(left.count(), 1000)), &fds);
    }
}

std::int64_t NetService::now() const {
    return impl_->now();
}
const NetSettings& NetService::settings() const {
    return impl_->settings;
}

}  // namespace platform::net
