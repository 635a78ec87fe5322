/*
 * Passes labels and skin on to Group and supplies a skinned, captioned Button whenever a new item
 * is asked for.
 */
#include "osvan/core/components/Tab.h"

#include "osvan/core/components/Button.h"

namespace osvan::core::components {

Tab::Tab(std::optional<std::string> labels, std::optional<std::string> skin)
    : Group(std::move(labels), std::move(skin)) {}

std::shared_ptr<Component> Tab::createItem(const std::optional<std::string>& skin, const std::string& label) {
    return Component::create<Button>(skin, label);
}

}  // namespace osvan::core::components
