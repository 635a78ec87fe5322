/*
 * Gives a mediator its plain defaults: construction moves both arguments in, and a notification
 * nobody overrides is dropped.
 */
#include "platform/mvc/Mediator.h"

#include <utility>

namespace platform::mvc {

Mediator::Mediator(std::string name, AnyRef viewComponent)
    : name_(std::move(name)), view_(std::move(viewComponent)) {}

Mediator::~Mediator() = default;

void Mediator::handleNotification(const Notification&) {}

}  // namespace platform::mvc
