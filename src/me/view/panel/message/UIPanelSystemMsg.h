#pragma once
// The system message strip over the island: the announcements of the last poll one after the
// other, each a coloured text that slides in from the right, stays, and slides out; 5 s after it
// entered the next one comes. Names and player texts are escaped before they reach the HTML label.
// A new reply cuts the running announcement short: its slides and steps are cancelled. The strip
// takes no touches.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/ui/Tips/xitongxiaoxiUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::message {

class UIPanelSystemMsg : public me::view::ui::Tips::xitongxiaoxiUI {
  public:
    struct Links {
        // GuildProxy.battleVillageName: the guild battle's town names, id 1 first.
        std::function<std::vector<std::string>()> townNames;
        // KingFightConst.getKingInfoByElemnt: the king title and tournament title of an element.
        std::function<std::pair<std::string, std::string>(const std::string& element)> kingTitles;
    };
    static Links& links();

    static std::shared_ptr<UIPanelSystemMsg> getInstance();
    ~UIPanelSystemMsg() override;

    // The HTML text of an announcement; empty for a type it does not know or a missing item.
    static std::string textOf(const platform::data::Value& msg);

    void initShow();
    void updateMsg(const platform::data::Value& reply);
    void showPanel();
    void closePanel();

    const platform::data::ValueArray& queue() const { return queue_; }
    // The holder of the text on screen, if any.
    std::shared_ptr<osvan::core::components::Box> holder() const { return holder_; }

  private:
    void showQueue();
    void slideOut();
    void next();
    void cancelSteps();

    platform::data::ValueArray queue_;
    std::shared_ptr<osvan::core::components::Box> holder_;
    std::shared_ptr<platform::display::DisplayObject> mask_;
};

}  // namespace me::view::panel::message
