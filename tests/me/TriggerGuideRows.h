#pragma once

#include <string>

#include "me/module/fight/config/ConfigManager.h"
#include "platform/data/Value.h"

namespace testsupport {

// Gives every building-guide step a row (a text, a beast, no continue button): a step without
// its row ends the guide.
inline void fillTriggerGuideRows() {
    using me::module::fight::config::ConfigManager;
    platform::data::Value table = platform::data::Value::object();
    table.set("name", "triggerGuide");
    for (int step = 1; step <= 36; ++step) {
        platform::data::Value row = platform::data::Value::object();
        row.set("id", std::to_string(step));
        row.set("posID", "1");
        row.set("heroPosID", "3");
        row.set("title", "标题" + std::to_string(step));
        row.set("content", "第" + std::to_string(step) + "步");
        table.set(std::to_string(step), row);
    }
    ConfigManager::triggerGuide.init(table);
}

}  // namespace testsupport
