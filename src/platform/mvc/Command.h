#pragma once
// A command runs once per notification under the name it is registered for: the facade
// makes a fresh object from the registered factory each time, so no state carries over.

#include <functional>
#include <memory>

#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

namespace platform::mvc {

class Command;
using CommandFactory = std::function<std::shared_ptr<Command>()>;

class Command : public Notifier {
  public:
    ~Command() override;
    virtual void execute(const Notification& note) = 0;

    template <class T>
    requires std::is_base_of_v<Command, T>
    static CommandFactory factory() {
        return [] { return std::make_shared<T>(); };
    }
};

}  // namespace platform::mvc
