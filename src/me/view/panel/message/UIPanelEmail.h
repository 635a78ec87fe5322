#pragma once
// The mail box: help requests, raid reports and mail under three tabs, with the badges of the
// mail, gift and help counts. A row's button takes the mail's attachment, accepts the help request
// or starts the counter-raid; a tap elsewhere on the row does nothing. Each raid report's text is
// picked once when the rows are filled, so it stays the same while the list scrolls.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/EmailInfoVo.h"
#include "me/model/vo/SendMsgTipVo.h"
#include "me/view/ui/xiaoxiUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UIPanelEmail : public me::view::ui::xiaoxiUI {
  public:
    enum Kind { None = 0, Help = 2, Mail = 3, Raid = 4 };
    static constexpr const char* kRaidTexts[] = {"潜入您的家园拿走了部分资源，是否进行反击？",
                                                 "光天化日之下潜入您的家园获取资源，是否进行反击？",
                                                 "潜入您的家园拿走了部分资源，快来找回吧。"};

    static std::shared_ptr<UIPanelEmail> getInstance();
    ~UIPanelEmail() override;

    // The lists in the bodies' form: mails and messages as record objects, raid reports as sent.
    void initContent(const platform::data::Value& mails, const platform::data::Value& tips,
                     const platform::data::Value& raids);
    // A taken mail leaves the list (by its id) and the rows are shown again from the first: shown
    // mail rows only lose their last place; otherwise the rows are filled again.
    void removeEmail(const std::string& id);
    void hide() override;

    int CurType = None;
    // The rows shown: their number, each row's record (of the current kind) and text. A mail's
    // record is made only when asked for: a long mail list is listed without an object per mail.
    std::size_t rowCount() const { return CurType == Mail ? mails_.size() : rows_.size(); }
    platform::data::Value row(std::size_t row) const;
    std::string rowText(std::size_t row) const;
    // The badge counts: mails, gift messages, help requests.
    int mailCount() const { return static_cast<int>(mails_.size()); }
    int giftCount() const;
    int helpCount() const;
    // What a tap on the button of that row does (as the tap itself).
    void tapRow(std::size_t row, const std::string& button);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void showKind(int kind);
    void fillRows();
    void updateBadges();
    void renderRow(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);
    int countTips(const char* isreturn) const;

    me::model::vo::EmailInfoList mails_;
    // The mails came in the box's order (the player's list always does): a take finds its row by halves.
    bool mailsSorted_ = false;
    std::vector<me::model::vo::SendMsgTipVo> tips_;
    platform::data::ValueArray raids_;
    // Help and raid rows (a mail's row is its place in mails_) and their texts.
    platform::data::ValueArray rows_;
    std::vector<std::string> texts_;
    std::map<const platform::display::DisplayObject*, int> cellRows_;
};

}  // namespace me::view::panel::message
