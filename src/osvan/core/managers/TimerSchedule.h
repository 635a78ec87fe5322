#pragma once
// How the shared timer finds what is due each tick.

namespace osvan::core::managers {

// On (the default): a tick reads a list of the jobs' due times and touches only the jobs that are
// due; off: every job is looked at each tick (the former way, for comparison).
void setScheduleKept(bool on);

}  // namespace osvan::core::managers
