/*
 * Serves game files and remoting calls over HTTPS on the loopback address, and can spoil its
 * answers on request. A request first picks up its fault, if one is set, then passes the transport
 * and filler stages, and reaches a file or the gateway if neither has settled the response.
 * Handlers run on the HTTP library's worker threads and share one Impl, whose mutex covers the
 * faults, records, counters, gateway and journal. Waits sleep on one condition variable, which
 * release() and stop() signal. start() must come before the port or URLs mean anything, and stop()
 * has to wake the sleepers before it joins the listening thread.
 */
#include "devserver/DevServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "devserver/Gateway.h"
#include "platform/data/Json.h"
#include "platform/net/LocalAddress.h"

namespace devserver {

using platform::data::Json;
using platform::data::Value;

namespace {

// The extension is compared with its dot and its case as written, so "A.PNG" falls through to the
// general binary type.
std::string contentTypeOf(const std::filesystem::path& p) {
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"},
        {".xml", "text/xml; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".html", "text/html; charset=utf-8"},
    };
    auto it = types.find(p.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

// Sized once and read in one go: a string stream would grow by doubling and copy the main
// package (tens of megabytes) several times before its first byte is sent.
bool readFile(const std::filesystem::path& p, std::string& out) {
    // Opened at its end, so that tellg() gives the size straight away.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // A failed tellg() gives -1, which would turn into an enormous size in the cast below.
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), size)) || size == 0;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would find it
    // forever.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

double nowSeconds() {
    using namespace std::chrono;
    // Whole milliseconds as a fraction of seconds: 1500 ms gives 1.5.
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) /
           1000.0;
}

// Bounds the received and the applied records separately; at the limit the oldest makes room for
// the newest.
constexpr std::size_t kMaxKeptCalls = 1000;
constexpr std::size_t kMaxRequestBytes = 16u * 1024 * 1024;

}  // namespace

// The mutex guards what requests change. The options and the port are read without it, because
// both are set before the listening thread starts.
struct DevServer::Impl {
    Options options;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
    // A count rather than a flag: each waiter compares it with the value it saw on arrival, so an
    // old release does not let a later request through.
    std::uint64_t releases = 0;
    // Queued faults are used up one per gateway call, while those by command or path stay until
    // cleared or replaced.
    std::deque<Fault> nextFaults;
    std::map<int, Fault> commandFaults;
    std::map<std::string, Fault> pathFaults;
    platform::data::ValueArray calls;
    platform::data::ValueArray applied;
    std::uint64_t requests = 0;
    std::uint64_t gatewayAnswers = 0;
    std::uint64_t fillerSent = 0;
    // Shared with the answer that is being sent: when a newer filler answer takes this place, the
    // older one still counts into its own number.
    std::shared_ptr<std::uint64_t> latestFiller;
    std::unique_ptr<Gateway> gateway;
    std::ofstream journal;

    // One line of the journal (under the lock), written before the reply goes out: whoever reads
    // the reply finds its line.
    void note(const Gateway::Call& call, const Fault& fault, const Gateway::Outcome& outcome) {
        if (!journal.is_open()) return;
        // Strings and numbers both end up as strings in the journal; a missing key or another type
        // gives an empty one.
        const auto text = [&](const char* key) {
            const Value& v = call.record.isObject() ? call.record[key] : Value::undefined();
            return v.isString() ? Value(v.asString()) : v.isNumber() ? Value(v.toString()) : Value("");
        };
        // Marks a call whose reply was disturbed in some way. A mere delay counts too, although
        // that reply still goes out.
        const bool lost = fault.drop || fault.dropReply || fault.httpStatus != 0 || fault.malformedBody ||
                          fault.remoteFault || fault.fillerBytes != 0 || fault.hold || fault.delayMs > 0;
        Value line = Value::object({{"cmd", call.cmd},
                                    {"account", text("oid")},
                                    {"msgid", text("msgid")},
                                    {"applied", outcome.applied},
                                    {"err", static_cast<long long>(outcome.err)},
                                    {"charged", static_cast<long long>(outcome.charged)},
                                    {"lost", lost}});
        journal << Json::stringify(line) << '\n' << std::flush;
    }

    // A copy of kept records that the caller may change.
    platform::data::ValueArray copyOf(const platform::data::ValueArray& records) const {
        // The argument is a reference to a guarded member, so it is read only from here on, under
        // the lock.
        std::lock_guard lock(mutex);
        platform::data::ValueArray out;
        for (const auto& c : records)
            out.push_back(c.clone());
        return out;
    }

    // Delay and hold run on the server's worker thread; stop() cuts them short.
    void waitOut(const Fault& f) {
        std::unique_lock lock(mutex);
        // Read under the lock that the wait gives up, so a release cannot slip in between. With 3
        // seen here, the wait ends when the count becomes 4.
        std::uint64_t seen = releases;
        // The release that ends a hold also satisfies the condition of the delay below, because
        // the seen count is not renewed. A fault with both therefore skips its delay after a
        // release.
        if (f.hold) cv.wait(lock, [&] { return stopping || releases != seen; });
        if (f.delayMs > 0)
            cv.wait_for(lock, std::chrono::milliseconds(f.delayMs),
                        [&] { return stopping || releases != seen; });
    }

    // Applies the transport part of a fault; true when the response is settled by it.
    bool applyTransport(const Fault& f, httplib::Response& res) {
        // The wait comes first and settles nothing by itself: a fault with just a hold or a delay
        // returns false and the normal answer follows, late.
        waitOut(f);
        if (f.drop) {
            // Announce more than is sent, then close: the client sees the connection drop mid-reply.
            res.set_content_provider(4096, "application/octet-stream",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write("partial", 7);
                                         // Returning false makes the library give up the response
                                         // and close the connection, with 7 of the 4096 announced
                                         // bytes sent.
                                         return false;
                                     });
            return true;
        }
        // A number outside the HTTP range is passed over and the request goes on as usual.
        if (f.httpStatus >= 100 && f.httpStatus <= 599) {
            res.status = f.httpStatus;
            res.set_content("injected status " + std::to_string(f.httpStatus), "text/plain");
            return true;
        }
        return false;
    }

    // A body of filler bytes, sent slowly in slices: what a huge or hostile answer looks like.
    bool applyFiller(const Fault& f, httplib::Response& res, const std::string& type) {
        if (f.fillerBytes == 0) return false;
        const std::uint64_t total = f.fillerBytes;
        // Held by a shared pointer because the slices are sent after this method has returned.
        auto mine = std::make_shared<std::uint64_t>(0);
        {
            std::lock_guard lock(mutex);
            latestFiller = mine;
        }
        // Sends one slice from the given offset; false breaks the connection off. Both ways of
        // sending below use it.
        auto slice = [this, total, mine, delay = f.sliceDelayMs](std::size_t offset,
                                                                 httplib::DataSink& sink) {
            constexpr std::size_t kSlice = 64 * 1024;
            static const std::string filler(kSlice, 'x');
            if (delay > 0) {
                std::unique_lock lock(mutex);
                // Sleeps on the condition variable so that stop() can end it. A release does not
                // shorten this delay.
                if (cv.wait_for(lock, std::chrono::milliseconds(delay), [&] { return stopping; }))
                    return false;
            }
            // The last slice is what remains: a total of 100000 bytes goes out as 65536 and then
            // 34464.
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(total - offset, kSlice));
            // Written without the lock, so a slow client does not block other requests, and
            // counted only once the write has succeeded.
            if (!sink.write(filler.data(), n)) return false;
            {
                std::lock_guard lock(mutex);
                fillerSent += n;
                *mine += n;
            }
            return true;
        };
        if (f.chunked) {
            // No length is announced here, so the end must be signalled with done() once the
            // offset reaches the total.
            res.set_chunked_content_provider(type,
                                             [slice, total](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= total) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return slice(offset, sink);
                                             });
        } else {
            // The library knows the length here and stops asking when it is reached, so no end
            // check is needed.
            res.set_content_provider(static_cast<std::size_t>(total), type,
                                     [slice](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return slice(offset, sink);
                                     });
        }
        return true;
    }

    std::optional<Fault> pathFault(const std::string& path) {
        std::lock_guard lock(mutex);
        auto it = pathFaults.find(path);
        if (it == pathFaults.end()) return std::nullopt;
        // Returned as a copy, so the request can wait on it without the lock and is unaffected if
        // the faults are cleared meanwhile.
        return it->second;
    }

    // The folder and checked relative path a request path names, or nothing.
    std::optional<std::filesystem::path> resolve(const std::string& path) const {
        auto addr = platform::net::LocalAddress::parse(path);
        if (addr.kind != platform::net::LocalAddress::Kind::Local || addr.scheme != "app")
            return std::nullopt;
        std::string rel = addr.relativePath;
        // The first matching mount wins. Prefixes are brought to the form of the relative path,
        // without a leading slash and with a closing one: "/cdn" becomes "cdn/", which matches
        // "cdn/a.png" but not "cdnx/a.png". A bare "/" becomes empty and matches everything.
        for (const auto& [prefix, dir] : options.mounts) {
            std::string p = prefix;
            while (p.starts_with('/'))
                p.erase(0, 1);
            if (!p.empty() && !p.ends_with('/')) p += '/';
            if (rel.starts_with(p)) return dir / rel.substr(p.size());
        }
        // Paths under no mount belong to the content root.
        return options.contentRoot / rel;
    }

    // A large file (the main package) is sent from the file in slices as the socket takes them,
    // rather than read whole first: its first byte goes out at once. False: not such a file.
    static bool streamFile(const std::filesystem::path& file, httplib::Response& res) {
        constexpr std::uintmax_t kStreamedFrom = 1024 * 1024;
        constexpr std::size_t kSlice = 256 * 1024;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        // Errors and files under 1 MiB are left to the caller, which reads the file whole or
        // answers 404.
        if (ec || size < kStreamedFrom || !std::filesystem::is_regular_file(file, ec)) return false;
        // The stream and its one buffer live as long as the content provider, which the library
        // calls after this method has returned.
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        if (!*in) return false;
        auto buffer = std::make_shared<std::vector<char>>(kSlice);
        res.set_content_provider(
            static_cast<std::size_t>(size), contentTypeOf(file),
            [in, buffer](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t n = std::min(length, buffer->size());
                // Placed by the offset asked for rather than by where the last read ended.
                in->seekg(static_cast<std::streamoff>(offset));
                // A file cut short while it is sent ends the connection.
                if (!in->read(buffer->data(), static_cast<std::streamsize>(n))) return false;
                return sink.write(buffer->data(), n);
            });
        return true;
    }

    void serveFile(const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            ++requests;
        }
        // The fault is applied before the path is resolved, so it also works for a path that has
        // no file.
        Fault fault = pathFault(req.path).value_or(Fault{});
        if (applyTransport(fault, res)) return;
        if (applyFiller(fault, res, "application/octet-stream")) return;
        auto file = resolve(req.path);
        std::string body;
        std::error_code ec;
        // JSON files need their host filled in and chunked answers are cut from a body in memory,
        // so neither can be streamed from the file.
        if (file && !fault.chunked && file->extension() != ".json" && streamFile(*file, res)) return;
        // The type is checked before opening, since on some systems a directory can be opened like
        // a file.
        if (!file || !std::filesystem::is_regular_file(*file, ec) || !readFile(*file, body)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        // The server list names this server, whose port is known only now.
        if (file->extension() == ".json") replaceAll(body, "${HOST}", "127.0.0.1:" + std::to_string(port));
        std::string type = contentTypeOf(*file);
        if (fault.chunked) {
            // Moved into shared ownership because the slices are taken from it after this method
            // ends.
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_chunked_content_provider(type, [shared](std::size_t offset, httplib::DataSink& sink) {
                // Small slices so that the client sees several progress steps.
                std::size_t n = std::min<std::size_t>(shared->size() - offset, 4096);
                if (n > 0) sink.write(shared->data() + offset, n);
                // The last slice also ends the answer: 10000 bytes go out as 4096, 4096 and 1808,
                // then done(). An empty body ends at once without a write.
                if (offset + n >= shared->size()) sink.done();
                return true;
            });
            return;
        }
        res.set_content(std::move(body), type);
    }

    // Records the call, chooses its fault, then lets the gateway answer unless the fault has
    // settled the reply. A call stopped by a fault before the gateway appears in calls() but not
    // in applied().
    void serveGateway(const httplib::Request& req, httplib::Response& res) {
        Gateway::Call call;
        try {
            // A body that cannot be read is refused here, before it is counted, recorded or
            // allowed to use up a queued fault.
            call = Gateway::readCall(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size());
        } catch (const std::exception& e) {
            res.status = 400;
            res.set_content(std::string("bad remoting call: ") + e.what(), "text/plain");
            return;
        }
        Fault fault;
        {
            std::lock_guard lock(mutex);
            ++requests;
            // The executable may run for a long demo: keep the recent records only.
            if (calls.size() >= kMaxKeptCalls) calls.erase(calls.begin());
            calls.push_back(call.record.clone());
            // The queue goes before the fault set for the command, and its front is taken whatever
            // the command is. The command's own fault then remains for a later call.
            if (!nextFaults.empty()) {
                fault = nextFaults.front();
                nextFaults.pop_front();
            } else if (auto it = commandFaults.find(call.cmd); it != commandFaults.end()) {
                fault = it->second;
            }
        }
        // Journals the call with an untouched outcome, as the gateway did not finish it. It takes
        // the lock itself, so it must not be called with the lock held.
        const auto unanswered = [&] {
            std::lock_guard lock(mutex);
            note(call, fault, Gateway::Outcome{});
        };
        // The lock is free here, so a held call does not stop others from being served, or the
        // release that ends it from arriving.
        if (applyTransport(fault, res) || applyFiller(fault, res, "application/x-amf")) return unanswered();
        if (fault.malformedBody) {
            unanswered();
            // What a crashed script would send: an error page where the packet should be.
            res.set_content("<b>Fatal error</b>: gateway failed", "application/x-amf");
            return;
        }
        try {
            std::vector<std::uint8_t> bytes;
            {
                // Answer, journal line and counters share one lock: calls reach the gateway one at
                // a time and the journal keeps their order.
                std::lock_guard lock(mutex);
                bool fresh = false;
                Gateway::Outcome outcome;
                bytes = gateway->answer(call, fault, nowSeconds(), &fresh, &outcome);
                note(call, fault, outcome);
                ++gatewayAnswers;
                // The flag starts false, so a call enters the applied list only when the gateway
                // reports it as fresh.
                if (fresh) {
                    if (applied.size() >= kMaxKeptCalls) applied.erase(applied.begin());
                    applied.push_back(call.record.clone());
                }
            }
            // Unlike a drop in the transport stage, this one comes after the gateway has done its
            // work, so a client that repeats the call meets the changed state.
            if (fault.dropReply) {
                // The call is applied; half of its reply goes out before the connection closes.
                auto half = std::make_shared<std::string>(bytes.begin(), bytes.begin() + bytes.size() / 2);
                // The full size is announced, so with 1000 bytes the client receives 500 and then
                // sees the connection close.
                res.set_content_provider(bytes.size(), "application/x-amf",
                                         [half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             sink.write(half->data(), half->size());
                                             return false;
                                         });
                return;
            }
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
        } catch (const std::exception& e) {
            // The lock taken in the block above was released as the exception left it, so it can
            // be taken again here.
            unanswered();
            auto bytes = Gateway::faultPacket(call.responseUri, "Server.Fixture", e.what());
            // The failure travels as a remoting fault inside an ordinary HTTP answer; the status
            // is not changed.
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
        }
    }

    void control(const httplib::Request& req, httplib::Response& res, const std::string& what) {
        try {
            if (what == "release") {
                std::lock_guard lock(mutex);
                ++releases;
                // Wakes all sleepers; each checks the count again for itself.
                cv.notify_all();
            } else if (what == "paid") {
                // Parsed before the lock is taken: bad JSON ends in the 400 below with nothing
                // changed.
                const Value notice = Json::parse(req.body);
                std::lock_guard lock(mutex);
                const Wallet::Credit credit = gateway->paidOrder(notice);
                res.set_content(credit == Wallet::Credit::Now     ? "credited"
                                : credit == Wallet::Credit::Later ? "waiting"
                                                                  : "known",
                                "text/plain");
                return;
            } else if (what == "clear") {
                // Clears faults still to be used. A request already on hold has its own copy and
                // keeps waiting for a release or stop().
                std::lock_guard lock(mutex);
                nextFaults.clear();
                commandFaults.clear();
                pathFaults.clear();
            } else {
                Value v = Json::parse(req.body);
                Fault f = Fault::fromValue(v);
                std::lock_guard lock(mutex);
                // A command goes before a path if the body names both; with neither, the fault
                // joins the queue for the next gateway call.
                if (v.has("cmd"))
                    commandFaults[static_cast<int>(v["cmd"].toInt())] = f;
                else if (v.has("path"))
                    pathFaults[v["path"].toString()] = f;
                else
                    nextFaults.push_back(f);
            }
            res.set_content("ok", "text/plain");
        } catch (const std::exception& e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    }
};

DevServer::DevServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->gateway = std::make_unique<Gateway>(impl_->options.fixturesDir, impl_->options.checkSession);
    if (const auto& file = impl_->options.journalFile; !file.empty()) {
        // Opened once per object and emptied then, so a stop() followed by start() goes on in the
        // same journal.
        impl_->journal.open(file, std::ios::binary | std::ios::trunc);
        if (!impl_->journal) throw std::runtime_error("devserver: cannot write the journal " + file.string());
    }
}

// The handlers hold a bare pointer to Impl, and a thread still joinable at its destruction would
// end the program, so the server is stopped first.
DevServer::~DevServer() {
    stop();
}

int DevServer::start() {
    // A second start without a stop() changes nothing and gives the port already in use.
    if (impl_->server) return impl_->port;
    auto& o = impl_->options;
    // Kept in a local until the port is bound, so a failure leaves the object not started and
    // start() can be tried again.
    auto server = std::make_unique<httplib::SSLServer>(o.certFile.c_str(), o.keyFile.c_str());
    if (!server->is_valid())
        throw std::runtime_error("devserver: cannot load certificate " + o.certFile.string() + " / " +
                                 o.keyFile.string());
    // Answers go out whole at once, not behind a delayed acknowledgement.
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(kMaxRequestBytes);
    Impl* impl = impl_.get();
    server->Post(kGatewayPath,
                 [impl](const httplib::Request& q, httplib::Response& r) { impl->serveGateway(q, r); });
    server->Post("/__devserver/fault", [impl](const auto& q, auto& r) { impl->control(q, r, "fault"); });
    server->Post("/__devserver/release", [impl](const auto& q, auto& r) { impl->control(q, r, "release"); });
    server->Post("/__devserver/clear", [impl](const auto& q, auto& r) { impl->control(q, r, "clear"); });
    // Where the simulated channel's server reports paid orders.
    server->Post("/__devserver/paid", [impl](const auto& q, auto& r) { impl->control(q, r, "paid"); });
    // Only paths on this server, for redirect tests.
    server->Get("/__devserver/redirect", [](const httplib::Request& q, httplib::Response& r) {
        std::string to = q.get_param_value("to");
        // A target with two leading slashes names another host, not a path, and is refused.
        bool local = to.starts_with('/') && !to.starts_with("//");
        bool loopback = to.starts_with("http://127.0.0.1:") || to.starts_with("https://127.0.0.1:");
        if (!local && !loopback) {
            r.status = 400;
            return;
        }
        r.set_redirect(to, 302);
    });
    // Must stay the last Get: patterns are tried in the order of registration and this one matches
    // any path, the redirect above included.
    server->Get(".*", [impl](const httplib::Request& q, httplib::Response& r) { impl->serveFile(q, r); });

    // Port 0 lets the system choose a free one. Binding happens on the calling thread, so a port
    // in use is reported to the caller as an exception.
    int port = o.port == 0 ? server->bind_to_any_port("127.0.0.1")
                           : (server->bind_to_port("127.0.0.1", o.port) ? o.port : -1);
    if (port <= 0) throw std::runtime_error("devserver: cannot bind 127.0.0.1:" + std::to_string(o.port));
    {
        std::lock_guard lock(impl_->mutex);
        // Set back before requests arrive; left true from an earlier stop(), it would end each
        // hold and delay at once.
        impl_->stopping = false;
    }
    // Stored before the thread starts, because file requests read it without the lock to fill in
    // the host.
    impl_->port = port;
    impl_->server = std::move(server);
    impl_->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    // A stop() before the thread is listening would be lost and its join would never return.
    while (!impl_->server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port;
}

void DevServer::stop() {
    if (!impl_->server) return;
    {
        std::lock_guard lock(impl_->mutex);
        // Comes before the server is stopped: the listening thread waits for its workers to
        // finish, and one asleep in a hold would keep the join below waiting.
        impl_->stopping = true;
        impl_->cv.notify_all();
    }
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    // An empty pointer marks the stopped state, which allows another start(). The port keeps its
    // last value.
    impl_->server.reset();
}

// Blocks until listening ends, and returns at once if the server was not started. A later stop()
// finds the thread already joined and skips that step.
void DevServer::wait() {
    if (impl_->thread.joinable()) impl_->thread.join();
}

// Gives 0 until the first start().
int DevServer::port() const {
    return impl_->port;
}
std::string DevServer::baseUrl() const {
    return "https://127.0.0.1:" + std::to_string(impl_->port);
}
std::string DevServer::gatewayUrl() const {
    return baseUrl() + kGatewayPath;
}

// Two faults pushed in a row hit the next two gateway calls, in that order. File requests do not
// take from this queue.
void DevServer::pushFault(Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->nextFaults.push_back(fault);
}

// Replaces an earlier fault for the same command and applies to its calls until cleared.
void DevServer::setCommandFault(int cmd, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->commandFaults[cmd] = fault;
}

// The path must equal the request's path exactly, with its leading slash and without the query.
void DevServer::setPathFault(const std::string& path, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->pathFaults[path] = fault;
}

void DevServer::clearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->nextFaults.clear();
    impl_->commandFaults.clear();
    impl_->pathFaults.clear();
}

// Ends the holds and delays now waiting; requests that arrive later wait for the next release.
void DevServer::release() {
    std::lock_guard lock(impl_->mutex);
    ++impl_->releases;
    impl_->cv.notify_all();
}

Wallet::Credit DevServer::paidOrder(const platform::data::Value& notice) {
    std::lock_guard lock(impl_->mutex);
    // Under the lock that answers calls, so a credit cannot fall in the middle of one.
    return impl_->gateway->paidOrder(notice);
}

std::int64_t DevServer::walletBalance(const std::string& account, const std::string& zone) {
    std::lock_guard lock(impl_->mutex);
    return impl_->gateway->wallet().balance(account, zone);
}

platform::data::ValueArray DevServer::calls() const {
    // Holds the most recent calls, those spoiled by a fault included, as copies in order of
    // arrival.
    return impl_->copyOf(impl_->calls);
}

platform::data::ValueArray DevServer::applied() const {
    return impl_->copyOf(impl_->applied);
}

std::uint64_t DevServer::fillerBytesSent() const {
    std::lock_guard lock(impl_->mutex);
    // The sum over all filler answers of this object, not set back by stop() or clearFaults().
    return impl_->fillerSent;
}

std::uint64_t DevServer::latestFillerBytesSent() const {
    std::lock_guard lock(impl_->mutex);
    // Gives 0 before the first filler answer, and starts again from 0 when a new one begins.
    return impl_->latestFiller ? *impl_->latestFiller : 0;
}

std::uint64_t DevServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    // Counts file requests and readable gateway calls; control posts and redirects are left out.
    return impl_->requests;
}

std::uint64_t DevServer::gatewayAnswers() const {
    std::lock_guard lock(impl_->mutex);
    // Includes answers whose reply was then cut in half, but not calls that a fault settled before
    // the gateway.
    return impl_->gatewayAnswers;
}

}  // namespace devserver
