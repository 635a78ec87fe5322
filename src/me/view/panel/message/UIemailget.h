#pragma once
// What a mail gave: one entry per content of its attachment, up to five a row (two rows from six
// on), each its picture and its name with the count; the list springs in. A tap anywhere but on
// the list closes the popup and then runs its callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/EmailInfoVo.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/ui/qiandao/emailgetUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UIemailget : public me::view::ui::qiandao::emailgetUI {
  public:
    using Callback = std::function<void()>;

    static std::shared_ptr<UIemailget> getInstance();
    static std::shared_ptr<UIemailget> show(const me::model::vo::EmailInfoVo& mail, Callback callback = {},
                                            bool modal = true,
                                            platform::display::DisplayObjectContainer* parent = nullptr);
    ~UIemailget() override;

    // The entries a mail's attachment lists, each with its own count.
    static std::vector<std::shared_ptr<me::model::vo::map::MapItem>> entriesOf(
        const me::model::vo::EmailInfoVo& mail);
    // Columns and rows of the list for that many entries.
    static std::pair<int, int> gridFor(std::size_t entries);
    // The text under an entry's picture.
    static std::string nameOf(const me::model::vo::map::MapItem& entry);

    const std::vector<std::shared_ptr<me::model::vo::map::MapItem>>& entries() const { return entries_; }

    void hide() override;

  protected:
    void initialize() override;

  private:
    void fill(const me::model::vo::EmailInfoVo& mail);
    void layoutList();
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);

    std::vector<std::shared_ptr<me::model::vo::map::MapItem>> entries_;
    Callback callback_;
    bool coverHeard_ = false;
};

}  // namespace me::view::panel::message
