#pragma once
// Scripted runs (maxMs > 0; 0 turns it off): a network answer is delivered by the second
// NetService::update() after its transfer started, never sooner, each update first waiting up to
// maxMs of real time for the answers due; so a reply lands on the same frame in every run. A
// transfer that outlasts one such wait is delivered whenever it ends.

namespace platform::net {

void setSettling(int maxMs);

}  // namespace platform::net
