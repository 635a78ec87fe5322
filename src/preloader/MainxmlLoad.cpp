/*
 * Downloads the version file into memory and parses it, then reports through one of three
 * callbacks: completion, an HTTP status, or a failure with its text. parse() also serves a copy
 * already at hand, and writeXmlBytes() stores the bytes of the last file it accepted.
 */
#include "preloader/MainxmlLoad.h"

#include <pugixml.hpp>

#include "platform/fs/ApplicationStorage.h"
#include "platform/net/NetError.h"
#include "platform/net/URLLoader.h"

namespace preloader {

MainxmlLoad::MainxmlLoad(platform::net::NetService& net) : net_(net) {}

MainxmlLoad::~MainxmlLoad() = default;

void MainxmlLoad::load(const std::string& url, std::int64_t timeoutMs) {
    loader_ = std::make_unique<platform::net::URLLoader>(net_);
    loader_->dataFormat = platform::net::URLLoaderDataFormat::Binary;
    auto* loader = loader_.get();
    auto httpError = [this](int status) {
        platform::data::Value data = platform::data::Value::object();
        data.set("msg", platform::data::Value("网络链接错误:" + std::to_string(status)));
        if (onHttpError) onHttpError(LoadEvent(LoadEvent::Httperror, data));
    };
    loader->onComplete = [this, loader, httpError] {
        const int status = loader->status();
        // Status 0 goes on to the parser just as 200 does; a 404 becomes an event whose msg ends
        // in 404.
        if (status != 0 && status != 200) return httpError(status);
        if (!parse(loader->bytes())) {
            if (onFailed) onFailed("版本文件格式错误");
            return;
        }
        if (onComplete) onComplete();
    };
    auto failed = [this, httpError](const platform::net::NetError& e) {
        if (e.httpStatus != 0 && e.httpStatus != 200) return httpError(e.httpStatus);
        if (onFailed) onFailed(e.text);
    };
    loader->onIoError = failed;
    loader->onSecurityError = failed;
    platform::net::URLRequest request(url);
    request.timeoutMs = timeoutMs;
    request.maxBytes = kMaxFileBytes;
    loader->load(request);
}

// The size is checked here too, as a cached copy does not pass the download's limit: 65536 bytes
// are accepted, 65537 are not. Members change only after the last check, so a refused file leaves
// the earlier version and bytes in place.
bool MainxmlLoad::parse(const platform::data::Bytes& bytes) {
    if (bytes.size() > kMaxFileBytes) return false;
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return false;
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node node = root.child("configuration");
    if (!node) return false;
    bytes_ = bytes;
    version_ = node.attribute("versionNum").as_string();
    const pugi::xml_attribute hot = node.attribute("hotupdate");
    const pugi::xml_attribute mandatory = node.attribute("mandatory");
    // Only the exact text "false" turns a flag off; a missing attribute, "0" or "False" leaves it
    // on.
    hotupdate_ = !(hot && std::string_view(hot.value()) == "false");
    mandatory_ = !(mandatory && std::string_view(mandatory.value()) == "false");
    return true;
}

void MainxmlLoad::writeXmlBytes(const platform::fs::ApplicationStorage& storage) const {
    storage.write(kCachedFile, bytes_);
}

}  // namespace preloader
