#pragma once
// A page cell's named child of a given kind (null when absent or of another kind).

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace me::view::panel::active::activePage {

template <class T>
std::shared_ptr<T> child(platform::display::DisplayObject& from, const std::string& name) {
    auto* box = dynamic_cast<platform::display::DisplayObjectContainer*>(&from);
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

}  // namespace me::view::panel::active::activePage
