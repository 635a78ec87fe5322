#pragma once
// On (the default): a node taken off its parent sends "removed" only when a listener on its way up
// would hear it; off: every removal builds the dispatch's path (the former way, for comparison).

namespace platform::display {

void setUnheardRemovalSkipped(bool on);

}  // namespace platform::display
