/*
 * Runs one URLLoader per load call and turns its callbacks into events on this object. load resets
 * progress, buffer and status, wires the callbacks and then starts the stream; the outcome arrives
 * as a complete event or through fail.
 */
#include "me/view/panel/fight/arenas/RESLoader.h"

#include "App.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/Event.h"
#include "platform/net/NetError.h"
#include "platform/net/URLLoader.h"
#include "platform/runtime/Application.h"

namespace me::view::panel::fight::arenas {

using platform::events::ErrorEvent;

namespace {
// Falls back to 0 when no application is running.
double runtimeNow() {
    auto* app = platform::runtime::Application::current();
    return app ? static_cast<double>(app->now()) : 0.0;
}
}  // namespace

RESLoader::RESLoader(LibData data, platform::net::NetService* service)
    : ALoader(std::move(data)), service_(service ? service : &App::net()) {}

RESLoader::~RESLoader() = default;

// Drops the stream without sending an event, so a listener hears neither completion nor failure
// from here.
void RESLoader::close() {
    stream_.reset();
}

void RESLoader::load() {
    // Progress listeners belong to the LoadData object, so after another load they must be added
    // to the new one.
    loadData_ = std::make_shared<LoadData>();
    loadData_->reset(runtimeNow());
    _byteArray.clear();
    status_ = 0;
    stream_ = std::make_unique<platform::net::URLLoader>(*service_);
    platform::net::URLRequest req(data_.url());
    req.timeoutMs = kTimeoutMs;
    req.idleTimeoutMs = kIdleTimeoutMs;
    auto* s = stream_.get();
    // All callbacks are set before load starts the request, so early progress or errors are not
    // missed.
    s->onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        loadData_->calcPercent(loaded, total);
    };
    s->onHttpStatus = [this](int status) { status_ = status; };
    s->onComplete = [this, s] {
        // Local files report no status; a remote answer must be a success.
        if (status_ != 0 && (status_ < 200 || status_ > 299)) {
            fail(ErrorEvent::IO_ERROR, "HTTP status " + std::to_string(status_));
            return;
        }
        // Bytes and flag are in place before the event goes out, because listeners read _byteArray
        // while handling it.
        _byteArray = s->takeBytes();
        isLoaded_ = true;
        platform::events::Event e(platform::events::Event::COMPLETE);
        dispatchEvent(e);
    };
    s->onIoError = [this](const platform::net::NetError& err) { fail(ErrorEvent::IO_ERROR, err.text); };
    s->onSecurityError = [this](const platform::net::NetError& err) {
        fail(ErrorEvent::SECURITY_ERROR, err.text);
    };
    s->load(req);
}

// The buffer is emptied first, so an error listener finds no partial data.
void RESLoader::fail(const char* type, const std::string& text) {
    isLoaded_ = false;
    _byteArray.clear();
    ErrorEvent e(type, false, false, text);
    dispatchEvent(e);
}

}  // namespace me::view::panel::fight::arenas
