#pragma once
// The guild's message board: the notes with author and date (in the server's zone), newest first,
// and the note input. A post is refused on the panel when empty, equal to the hint or holding a
// banned word. Every focus empties the input, the hint or typed text alike.

#include <memory>
#include <string>
#include <vector>

#include "fw/utils/WarnningWords.h"
#include "me/model/vo/guild/InfoNoteGuild.h"
#include "me/view/ui/gonghuihuodong/gonghuiliuyanbanUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::guild {

class UINoteGuild : public me::view::ui::gonghuihuodong::gonghuiliuyanbanUI {
  public:
    static constexpr const char* kHint = "请输入留言";
    static constexpr const char* kHintRefused = "请输入留言信息！";
    using Notes = std::vector<std::shared_ptr<me::model::vo::guild::InfoNoteGuild>>;
    static std::shared_ptr<UINoteGuild> getInstance();

    void fillPanel(const Notes& notes);
    const Notes& notes() const { return notes_; }
    fw::utils::WarnningWords& words() { return words_; }
    // The refusal of a text, or empty when it may be posted.
    std::string refusal(const std::string& text) const;
    void post();

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onFocus(platform::events::Event& e);
    void renderRow(osvan::core::components::Box& cell, int index);

    Notes notes_;
    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::guild
