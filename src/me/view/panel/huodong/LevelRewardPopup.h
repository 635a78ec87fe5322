#pragma once
// The level rewards popup over a layout with `rewardList` and `btnClose`, for a model (`Traits`):
// the first ten levels with their rewards; a passed level's reward is claimed once, marked taken
// at once and given to the player when the server accepts. The card flip's and the barrel game's
// popups are this with their own layout, player record and claim call.

#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/huodong/LevelRewardRows.h"
#include "me/view/panel/huodong/TouchedName.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

template <class UI, class Traits>
class LevelRewardPopup : public UI {
  public:
    using UserInfo = typename Traits::UserInfo;

    const std::vector<LevelRewardRow>& rows() const { return rows_; }
    const std::shared_ptr<UserInfo>& info() const { return info_; }

    // The state a row shows for the kept player record.
    me::model::proxy::LevelRewardState stateOf(std::size_t row) const {
        const std::int32_t lv =
            Traits::Ladder::shownLevel(Traits::levels(), info_ ? Traits::count(*info_) : 0);
        const std::int32_t id = row < rows_.size() ? rows_[row].id : 0;
        return me::model::proxy::LevelRewardState::of(
            lv, id, info_ && info_->taken(static_cast<std::int32_t>(row) + 1));
    }
    // A tap on the row's claim button (for code without a pointer).
    void claim(std::size_t row) {
        if (row >= rows_.size() || !stateOf(row).canGet) return;
        const LevelRewardRow r = rows_[row];
        std::weak_ptr<UserInfo> kept = info_;
        std::weak_ptr<LevelRewardPopup> self =
            std::static_pointer_cast<LevelRewardPopup>(this->shared_from_this());
        Traits::claim(r.id, [self, r, kept](const platform::data::Value&) {
            if (auto info = kept.lock()) info->markTaken(r.id);
            if (auto p = self.lock())
                if (p->rewardList) p->rewardList->refresh();
            LevelRewardRows::credit(r.itemid, "恭喜您获得了", Traits::kCreditTail);
        });
    }

    void initialize() override {
        using osvan::core::handlers::Handler;
        using osvan::core::handlers::HandlerArgs;
        UI::initialize();
        if (!this->rewardList) return;
        this->rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<osvan::core::components::Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            if (cell && index >= 0 && static_cast<std::size_t>(index) < rows_.size())
                LevelRewardRows::fill(*cell, rows_[static_cast<std::size_t>(index)],
                                      stateOf(static_cast<std::size_t>(index)));
        });
        this->rewardList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<platform::events::MouseEvent*>(a, 0);
            if (!e || e->type() != platform::events::MouseEvent::CLICK) return;
            const int index = Handler::arg<int>(a, 1);
            forEachTouchedName(*e, this, [&](const std::string& name) {
                if (name != "canGetBtn") return false;
                if (index >= 0) claim(static_cast<std::size_t>(index));
                return true;
            });
        });
    }
    void registListeners() override {
        this->addEventListener(platform::events::MouseEvent::CLICK, this, &LevelRewardPopup::onTap);
    }
    void distroyListeners() override {
        this->removeEventListener(platform::events::MouseEvent::CLICK, this, &LevelRewardPopup::onTap);
    }

  protected:
    // Keeps the record (the window's own, so claims mark it), lists the first ten levels from
    // the top and shows the popup on the parent, the panel layer by default.
    void open(std::shared_ptr<UserInfo> info, bool modal, platform::display::DisplayObjectContainer* parent) {
        info_ = info ? std::move(info) : std::make_shared<UserInfo>();
        rows_.clear();
        for (const auto& r : Traits::levels()) {
            if (rows_.size() == LevelRewardRows::LvRewardNumPerPage) break;
            rows_.push_back({static_cast<std::int32_t>(std::stoll("0" + r->id)), r->itemid});
        }
        if (this->rewardList) LevelRewardRows::show(*this->rewardList, rows_.size());
        this->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(),
                             modal);
    }

  private:
    void onTap(platform::events::MouseEvent& e) {
        forEachTouchedName(e, this, [this](const std::string& name) {
            if (name != "btnClose") return false;
            this->hide();
            return true;
        });
    }

    std::shared_ptr<UserInfo> info_;
    std::vector<LevelRewardRow> rows_;
};

}  // namespace me::view::panel::huodong
