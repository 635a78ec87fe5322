#pragma once
// The interface that the test packages implement and the tests call.

#include "platform/loader/PackageClass.h"

#include <string>

class FixtureApi : public platform::loader::PackageClass {
  public:
    virtual std::string greet(const std::string& who) const = 0;
};
