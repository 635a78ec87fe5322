#pragma once
// A named holder of model data, registered with the facade under its name.

#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Notifier.h"

namespace platform::mvc {

class Proxy : public Notifier {
  public:
    explicit Proxy(std::string name, data::Value data = {});
    ~Proxy() override;

    const std::string& getProxyName() const { return name_; }
    const data::Value& getData() const { return data_; }
    void setData(data::Value data) { data_ = std::move(data); }

    // Called by the facade right after registering and right after removing the proxy.
    virtual void onRegister() {}
    virtual void onRemove() {}

  private:
    std::string name_;
    data::Value data_;
};

}  // namespace platform::mvc
