#pragma once
// The level notice queue: the levels waiting to be announced, those announced in this run, and
// whether a level-up popup opened by the queue is on screen. Never shown; one for the run.

#include <cstdint>
#include <memory>
#include <vector>

#include "osvan/core/components/MyDialog.h"

namespace me::view::panel::message {

class UIPanelNotice : public osvan::core::components::MyDialog {
  public:
    static const std::shared_ptr<UIPanelNotice>& getInstance();

    // Queues every level from first to last not announced yet.
    void receiveNotice(std::int32_t first, std::int32_t last);
    // Announces the lowest waiting level unless a popup is on screen; ends the queue when empty.
    void refreshPanel();
    void setExecuteCmdState(bool busy) { isExecuteCmd = busy; }

    std::vector<std::int32_t> lvUpcmd;
    std::vector<std::int32_t> hasShowedLv;
    bool isExecuteCmd = false;
};

}  // namespace me::view::panel::message
