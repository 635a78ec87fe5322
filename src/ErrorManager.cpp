/*
 * Gives throwError its body, which leaves by throwing and never returns.
 */
#include "ErrorManager.h"

void ErrorManager::throwError(const std::string& message, int id) {
    throw Error(message, id);
}
