/*
 * Passes a progress report to whichever callback shape the variant holds, cut to the arguments it
 * takes.
 */
#include "me/assist/view/LoadResponder.h"

namespace me::assist::view {

void LoadResponder::lProgress(const std::string& key, int percent, int index, int total,
                              const std::string& speed) const {
    // At most one get_if matches; the second test skips an empty std::function, which would throw
    // when called.
    if (auto* p2 = std::get_if<Progress2>(&progress_); p2 && *p2) (*p2)(key, percent);
    if (auto* p3 = std::get_if<Progress3>(&progress_); p3 && *p3) (*p3)(key, percent, index);
    if (auto* p4 = std::get_if<Progress4>(&progress_); p4 && *p4) (*p4)(key, percent, index, speed);
    if (auto* p5 = std::get_if<Progress5>(&progress_); p5 && *p5) (*p5)(key, percent, index, total, speed);
}

}  // namespace me::assist::view
