#pragma once
// A named go-between for one view component: it lists the notification names it wants
// and receives each of them while it is registered.
//
// The view component is an AnyRef: the mediator shares ownership of it and reads it back
// as the class it was given as (viewComponent<UIGameHelp>()).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/AnyRef.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

namespace platform::mvc {

class Mediator : public Notifier {
  public:
    explicit Mediator(std::string name = {}, AnyRef viewComponent = {});
    ~Mediator() override;

    const std::string& getMediatorName() const { return name_; }
    const AnyRef& getViewComponent() const { return view_; }
    template <class T>
    std::shared_ptr<T> viewComponent() const {
        return view_.template as<T>();
    }
    void setViewComponent(AnyRef view) { view_ = std::move(view); }

    // Read once, when the mediator is registered.
    virtual std::vector<std::string> listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification& note);

    // Called by the facade right after registering and right after removing the mediator.
    virtual void onRegister() {}
    virtual void onRemove() {}

  private:
    friend class Facade;

    std::string name_;
    AnyRef view_;
    // Set by the facade while registered: the names observed, and the registration's
    // serial (0 when not registered) that delivery checks against its snapshot.
    std::vector<std::string> interests_;
    std::uint64_t serial_ = 0;
};

}  // namespace platform::mvc
