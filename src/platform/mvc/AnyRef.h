#pragma once
// A shared reference to an object of any class, read back only as the class it was
// stored as. Typed notification bodies and mediator view components use it.

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace platform::mvc {

class AnyRef {
  public:
    AnyRef() = default;
    template <class T>
    AnyRef(std::shared_ptr<T> object)  // NOLINT: implicit, so a shared_ptr can be passed as is
        : ptr_(object, const_cast<std::remove_cv_t<T>*>(object.get())),
          type_(object ? &typeid(T) : nullptr),
          const_(std::is_const_v<T>) {}

    explicit operator bool() const { return ptr_ != nullptr; }

    // True when the object was stored as T (a const object reads only as const T).
    template <class T>
    bool is() const {
        // type_info equality compares names, so this also holds across shared libraries.
        return ptr_ && *type_ == typeid(T) && (std::is_const_v<T> || !const_);
    }

    // The object when it was stored as exactly T, else none. Base classes do not match:
    // the sender and the receiver agree on the class.
    template <class T>
    std::shared_ptr<T> as() const {
        if (!is<T>()) return {};
        return std::shared_ptr<T>(ptr_, static_cast<T*>(ptr_.get()));
    }

    // The stored class, nullptr when empty (for log lines).
    const std::type_info* type() const { return type_; }

  private:
    std::shared_ptr<void> ptr_;
    const std::type_info* type_ = nullptr;
    bool const_ = false;
};

}  // namespace platform::mvc
