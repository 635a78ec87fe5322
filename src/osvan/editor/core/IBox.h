#pragma once
// Marks containers for the layout builder.

#include "osvan/editor/core/IComponent.h"

namespace osvan::editor::core {

class IBox : public virtual IComponent {};

}  // namespace osvan::editor::core
