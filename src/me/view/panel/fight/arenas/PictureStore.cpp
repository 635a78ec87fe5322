/*
 * Serves a picture from storage when it can and downloads it otherwise, answering through a
 * callback. get refuses bad names, joins a running download or reads storage, and only then starts
 * a RESLoader. Its events end in finish, which answers all requests gathered under that path in
 * pending_.
 */
#include "me/view/panel/fight/arenas/PictureStore.h"

#include "App.h"
#include "me/view/panel/fight/arenas/RESLoader.h"
#include "platform/display/BitmapData.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/Event.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/fs/FileError.h"
#include "platform/fs/PathGuard.h"

namespace me::view::panel::fight::arenas {

using platform::display::BitmapData;

PictureStore::PictureStore(std::shared_ptr<const platform::fs::ApplicationStorage> storage,
                           platform::net::NetService* service)
    : storage_(std::move(storage)), service_(service) {}

PictureStore::~PictureStore() = default;

// The callback may run before get returns, as it does for a refused name or a stored picture.
// Otherwise it runs when the download ends.
void PictureStore::get(const std::string& fileName, const std::string& url, Done done) {
    std::string path = std::string(kFolder) + fileName;
    if (!storage_ || !platform::fs::PathGuard::isSafe(path)) {
        App::log().error("PictureStore", "refused picture name:", fileName);
        if (done) done(nullptr);
        return;
    }
    // Requests are matched by path alone, so a joining request's own address is not used.
    if (auto it = pending_.find(path); it != pending_.end()) {
        it->second.waiting.push_back(std::move(done));
        return;
    }
    // A storage error is logged and falls through to the download, so an unreadable file does not
    // deny the picture.
    try {
        if (auto stored = storage_->read(path)) {
            if (auto picture = BitmapData::decode(stored->data(), stored->size(), path)) {
                if (done) done(picture);
                return;
            }
            App::log().warn("PictureStore", "stored picture does not decode, fetching again:", path);
            storage_->remove(path);
        }
    } catch (const platform::fs::FileError& e) {
        App::log().error("PictureStore", "cannot read", path, e.what());
    }

    auto loader = std::make_shared<RESLoader>(LibData(url, "main", "1.0.0"), service_);
    // Registered before load, so an event sent during load already finds its entry. The entry also
    // keeps the loader alive, which the bare pointer in the listeners relies on.
    pending_[path] = Pending{loader, {std::move(done)}};
    ++downloads_;
    RESLoader* raw = loader.get();
    loader->addEventListener(platform::events::Event::COMPLETE, [this, path, raw](platform::events::Event&) {
        const auto& bytes = raw->_byteArray;
        auto picture = BitmapData::decode(bytes.data(), bytes.size(), path);
        if (!picture) {
            App::log().error("PictureStore", "downloaded file is no picture:", raw->url());
        } else {
            // A failed write costs only the stored copy; the decoded picture still goes to the
            // waiting callbacks.
            try {
                storage_->write(path, bytes);
            } catch (const platform::fs::FileError& e) {
                App::log().error("PictureStore", "cannot store", path, e.what());
            }
        }
        finish(path, picture);
    });
    auto failed = [this, path, raw](platform::events::Event& e) {
        auto* err = dynamic_cast<platform::events::ErrorEvent*>(&e);
        App::log().error("PictureStore", "download failed:", raw->url(), err ? err->text : std::string());
        finish(path, nullptr);
    };
    loader->addEventListener(platform::events::ErrorEvent::IO_ERROR, failed);
    loader->addEventListener(platform::events::ErrorEvent::SECURITY_ERROR, failed);
    loader->load();
}

// The entry leaves pending_ before the callbacks run, so a callback that asks for the same name
// again starts a new lookup instead of joining a finished download.
void PictureStore::finish(const std::string& path, std::shared_ptr<BitmapData> picture) {
    auto it = pending_.find(path);
    if (it == pending_.end()) return;
    Pending done = std::move(it->second);
    pending_.erase(it);
    // The loader is still sending the event that got us here; let it go after.
    for (auto& fn : done.waiting)
        if (fn) fn(picture);
}

}  // namespace me::view::panel::fight::arenas
