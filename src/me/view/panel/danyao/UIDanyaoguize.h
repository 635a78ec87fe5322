#pragma once
// The rules popup: one feature's rules in a scrolling text panel, by a small type (0 furnace,
// 1 flower platforms, 2 and any other cultivation, 3 team sizes from Fight_MaxTeamNum, 4 blood
// extraction, 5 awakening, 6 inheritance as the HTML of InheritedRule). Callers call showTextInfo;
// a tap anywhere but on the text panel closes it, and a tap on the arrow first moves the building
// guide on at the steps that point at it.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/danyao/danyaoguizeUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::danyao {

class UIDanyaoguize : public me::view::ui::danyao::danyaoguizeUI {
  public:
    static std::shared_ptr<UIDanyaoguize> getInstance();

    struct Text {
        std::string text;
        double height = 0;  // 0: the label follows the text
        bool html = false;
    };
    // The text of a type, read from the global parameters where it depends on them.
    static Text textOf(std::int32_t type);
    // The team-size lines of type 3 from the Fight_MaxTeamNum object: one line per key up to six,
    // the last one "到满级"; no keys give no text.
    static std::string teamSizeText(const std::string& fightMaxTeamNum);

    void showTextInfo(std::int32_t type = 0);
    // A tap whose target is the named child ("" for the popup's own area).
    void tapOn(const std::string& name);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::danyao
