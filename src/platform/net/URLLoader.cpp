/*
 * Runs one service transfer at a time: load() installs lambdas that capture this, record status,
 * progress and body, then fire the public handlers. close() cancels the transfer, so none of them
 * reaches a destroyed loader.
 */
#include "platform/net/URLLoader.h"

namespace platform::net {

namespace {

// Handlers may destroy the loader; run a copy so the running function outlives it.
template <class F, class... A>
void fire(const F& fn, A&&... args) {
    if (!fn) return;
    F copy = fn;
    copy(std::forward<A>(args)...);
}

}  // namespace

URLLoader::URLLoader(NetService& service) : service_(service), serviceLife_(service.lifetime()) {}

URLLoader::~URLLoader() {
    close();
}

void URLLoader::load(const URLRequest& request) {
    close();
    bytes_.clear();
    loaded_ = total_ = 0;
    status_ = 0;
    TransferHandlers h;
    h.onOpen = [this] { fire(onOpen); };
    h.onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        loaded_ = loaded;
        total_ = total;
        fire(onProgress, loaded, total);
    };
    h.onHttpStatus = [this](int status) {
        status_ = status;
        fire(onHttpStatus, status);
    };
    h.onComplete = [this](std::vector<std::uint8_t> body, int) {
        // Cleared before the handler runs, so it sees loading() as false and may call load() again
        // without cancelling anything.
        id_ = 0;
        bytes_ = std::move(body);
        // With onData the body comes empty, so the last progress count stands. Otherwise a
        // 500-byte body of unannounced length ends as 500 of 500.
        if (!onData) loaded_ = bytes_.size();
        if (total_ == 0) total_ = loaded_;
        fire(onComplete);
    };
    h.onData = onData;
    h.onError = [this](const NetError& e) {
        id_ = 0;
        fire(e.kind == NetErrorKind::Security ? onSecurityError : onIoError, e);
    };
    id_ = service_.start(request, std::move(h));
}

void URLLoader::close() {
    if (id_ == 0) return;
    // Once the lifetime has expired service_ dangles, so only the id is dropped.
    if (!serviceLife_.expired()) service_.cancel(id_);
    id_ = 0;
}

std::string URLLoader::text() const {
    std::size_t skip =
        bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

}  // namespace platform::net
