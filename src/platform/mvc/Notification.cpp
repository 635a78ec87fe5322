/*
 * Builds, refills and renames messages while keeping the two body kinds exclusive: each setter
 * clears the other kind, so an old body cannot be read back beside the new one.
 */
#include "platform/mvc/Notification.h"

namespace platform::mvc {

Notification::Notification(std::string name, data::Value body, std::string type)
    : name_(std::move(name)), type_(std::move(type)), body_(std::move(body)) {}

void Notification::setBody(data::Value body) {
    body_ = std::move(body);
    object_ = {};
}

void Notification::setTypedBody(AnyRef body) {
    object_ = std::move(body);
    body_ = {};
}

Notification Notification::withName(std::string name, std::string type) const {
    Notification copy = *this;
    copy.name_ = std::move(name);
    copy.type_ = std::move(type);
    return copy;
}

}  // namespace platform::mvc
