/*
 * Registers a command under the given names, so that when the facade runs it the notification's
 * name, type and bodies are copied into the public list, which tests read directly or through
 * types(). The destructor removes the commands again by name.
 */
#pragma once
// Records the notifications of some names sent through the application facade, for as long as
// it lives.

#include <memory>
#include <string>
#include <vector>

#include "me/ApplicationFacade.h"
#include "platform/data/Value.h"
#include "platform/mvc/AnyRef.h"
#include "platform/mvc/Command.h"

namespace testsupport {

class NotificationRecorder {
  public:
    struct Seen {
        std::string name, type;
        platform::data::Value body;
        platform::mvc::AnyRef typed;  // a typed body, when the notification carried one
    };

    explicit NotificationRecorder(std::vector<std::string> names) : names_(std::move(names)) {
        auto& facade = me::ApplicationFacade::getInstance();
        for (const auto& name : names_)
            facade.registerCommand(name, [this] { return std::make_shared<Recorder>(&seen); });
    }
    ~NotificationRecorder() {
        auto& facade = me::ApplicationFacade::getInstance();
        for (const auto& name : names_)
            facade.removeCommand(name);
    }
    // The registered factories hold this object's address, so a copy or a move would leave them
    // writing to the old one. Deleting the copy operations rules out both.
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& s : seen)
            out.push_back(s.type);
        return out;
    }

    std::vector<Seen> seen;

  private:
    class Recorder : public platform::mvc::Command {
      public:
        explicit Recorder(std::vector<Seen>* out) : out_(out) {}
        void execute(const platform::mvc::Notification& n) override {
            // The order must follow the members of Seen: name and type are both strings, so
            // swapping them would still compile.
            out_->push_back({n.getName(), n.getType(), n.getBody(), n.typedBody()});
        }

      private:
        std::vector<Seen>* out_;
    };

    std::vector<std::string> names_;
};

}  // namespace testsupport
