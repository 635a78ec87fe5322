#pragma once
// One row of the building guides' table "triggerGuide": the texts and looks of one global step.

#include <cstdint>
#include <optional>
#include <string>

#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class TriggerGuideConfig : public ConfigBase {
  public:
    std::int32_t id = 0;
    // 1 bottom left, 2 bottom right, any other centred.
    std::int32_t posID = 0;
    // The portrait, 1 to 8; any other shows none.
    std::int32_t heroPosID = 0;
    bool guideBtnShow = false;
    std::string guideBtnContent, title;
    // None (a null in the table) hides the guide panel; an absent one is an empty text.
    std::optional<std::string> content;

  protected:
    void init() override;
};

}  // namespace me::module::fight::config
