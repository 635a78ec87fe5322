#pragma once
// Base of the byte loaders: the descriptor, whether the last load completed, and a value a user
// may attach.

#include <any>
#include <memory>

#include "me/view/panel/fight/arenas/LibData.h"
#include "me/view/panel/fight/arenas/LoadData.h"
#include "platform/events/EventDispatcher.h"

namespace me::view::panel::fight::arenas {

class ALoader : public platform::events::EventDispatcher {
  public:
    explicit ALoader(LibData data) : data_(std::move(data)) {}

    virtual void load() {}
    const std::string& url() const { return data_.url(); }
    const std::string& type() const { return data_.type(); }
    const std::string& key() const { return data_.key(); }
    bool isLoaded() const { return isLoaded_; }
    const LoadData& loadData() const { return *loadData_; }

    std::any source;

  protected:
    LibData data_;
    bool isLoaded_ = false;
    std::shared_ptr<LoadData> loadData_ = std::make_shared<LoadData>();
};

}  // namespace me::view::panel::fight::arenas
