/*
 * Defines the command base class's virtual destructor out of line.
 */
#include "platform/mvc/Command.h"

namespace platform::mvc {

Command::~Command() = default;

}  // namespace platform::mvc
