#pragma once
// One message through the hub: a name, a body and a type (the action, "" for none).
//
// The body is either a dynamic Value (arrays of ids, reply objects) or a typed object
// held by shared_ptr (the player record, the stage, a panel); bodyAs<T>() reads the
// typed one back when it was sent as exactly T.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/data/Value.h"
#include "platform/mvc/AnyRef.h"

namespace platform::mvc {

class Notification {
  public:
    explicit Notification(std::string name, data::Value body = {}, std::string type = {});
    template <class T>
    Notification(std::string name, std::shared_ptr<T> body, std::string type = {})
        : name_(std::move(name)), type_(std::move(type)), object_(std::move(body)) {}
    // A raw pointer would turn silently into a boolean Value; send a shared_ptr instead.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
        Notification(std::string name, T* body, std::string type = {})
    = delete;

    const std::string& getName() const { return name_; }
    const std::string& getType() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }

    // The Value body; undefined when none was given or the body is typed.
    const data::Value& getBody() const { return body_; }
    void setBody(data::Value body);

    // The typed body when it was sent as exactly T, else none.
    template <class T>
    std::shared_ptr<T> bodyAs() const {
        return object_.template as<T>();
    }
    const AnyRef& typedBody() const { return object_; }
    template <class T>
    void setBody(std::shared_ptr<T> body) {
        setTypedBody(AnyRef(std::move(body)));
    }

    // The same body (either kind) under another name and type: commands re-send their
    // action to the mediator this way.
    Notification withName(std::string name, std::string type = {}) const;

  private:
    void setTypedBody(AnyRef body);

    std::string name_;
    std::string type_;
    data::Value body_;
    AnyRef object_;
};

}  // namespace platform::mvc
