#pragma once
// The kings list of one tournament, normal or super: one row per title won, newest first, with
// the winner's head picture (plain file names only), name and level. Read from the server at
// every opening.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/shenwangzhengba/shenwangbangdanUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

class UIPanelKingFightRecord : public me::view::ui::shenwangzhengba::shenwangbangdanUI {
  public:
    static constexpr const char* kNoList = "无法查看榜单信息！";

    // The entries newest first (ts descending, numerically).
    static platform::data::ValueArray sortedByTs(const platform::data::Value& entries);

    static std::shared_ptr<UIPanelKingFightRecord> getInstance();

    void initPanel(std::int32_t id);
    void initSuperKingRecordPanel(std::int32_t id);
    void initRecordShow(const platform::data::Value& entries);

    const std::string& element() const { return element_; }
    const platform::data::ValueArray& rows() const { return rows_; }

    void afterShow() override { setAlpha(1); }
    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void open(std::int32_t id, bool super);
    void onTap(platform::events::MouseEvent& e);

    std::string element_ = "-";
    platform::data::ValueArray rows_;
};

}  // namespace me::view::panel::kingFight
