#pragma once
// On (the default): a node taken off its parent sends "removed" only when a listener on its way up
// would hear it; off: every removal builds the dispatch's path (the former way, for comparison).

namespace platform::display {

void setUnheardRemovalSkipped(bool on);
// The same for "added": a node put under a parent sends it only when a listener on its way up would
// hear it.
void setUnheardAdditionSkipped(bool on);
// On (the default): children taken off together without a sound mark their parent's bounds once
// when a single one went (its destructor saw no other going child); off: again at the end, as
// for several (the former way).
void setRemovalMarkSpared(bool on);

}  // namespace platform::display
