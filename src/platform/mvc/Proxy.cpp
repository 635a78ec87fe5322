/*
 * Stores a proxy's name and first data, moving both in.
 */
#include "platform/mvc/Proxy.h"

#include <utility>

namespace platform::mvc {

Proxy::Proxy(std::string name, data::Value data) : name_(std::move(name)), data_(std::move(data)) {}

Proxy::~Proxy() = default;

}  // namespace platform::mvc
