#pragma once
// A package class that reaches the extension channel through the program that loaded it.

#include "platform/loader/PackageClass.h"
#include "platform/native/ExtensionContext.h"

#include <memory>
#include <string>

class ChannelUserApi : public platform::loader::PackageClass {
  public:
    virtual std::shared_ptr<platform::native::ExtensionContext> channel(const std::string& id) const = 0;
};
