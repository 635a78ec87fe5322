#pragma once
// The elixir-king contest window, six tabs: the running edition (period text, countdown, the
// player's points and the scoring elixirs), the rules, the previous edition's three winners, the
// champion of every edition, the material shop (bought through the item buy dialog and the build
// mall's purchase), and the reward tiers. Tabs 1, 3 and 4 ask the server each time they open; a
// reply that arrives after the window hid is dropped. The elixir list shows a sorted copy of the
// furnace's family-4 formulas. Dates and times read the server clock in the server's zone.

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/ActivitiesCommonVo.h"
#include "me/model/vo/DanwangRankVo.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/view/ui/danyao/danwangsai2UI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::active {

class UIDanWangSaiNew : public me::view::ui::danyao::danwangsai2UI {
  public:
    static std::shared_ptr<UIDanWangSaiNew> getInstance();
    ~UIDanWangSaiNew() override;

    // "比赛阶段:3月2日10:05至3月8日22:00".
    static std::string contestText(const me::model::vo::ActivitiesCommonVo& edition);
    // "比赛结算阶段:3月8日22:00至23:30".
    static std::string settlementText(const me::model::vo::ActivitiesCommonVo& edition);
    // "剩余:1天" above a day, else "剩余:" + hours, minutes, seconds.
    static std::string leftText(double left);
    // "成功率:12.5%" of a success rate in hundredths of a percent.
    static std::string rateText(const std::string& successrate);
    // "7级": the last character of the formula id.
    static std::string levelText(const std::string& id);
    // "第一名", "第二名", "第三名", else "参与奖".
    static std::string getStrById(const std::string& id);
    // The three winner slots of a previous-edition list: name and point text, "虚位以待" when empty.
    struct Slot {
        std::string name, point;
    };
    static std::vector<Slot> lastSlots(const platform::data::Value& last);

    void initPanel(int tab);
    int curIndex() const { return _curIndex; }
    int activePeriod() const { return _activePeriod; }
    const std::shared_ptr<me::model::vo::ActivitiesCommonVo>& curActiveInfo() const { return _curActiveInfo; }
    const std::vector<std::shared_ptr<me::model::vo::DanyaoFangInfo>>& medicineShown() const {
        return medicineShown_;
    }
    const std::vector<std::shared_ptr<me::model::vo::map::Model_Gameitem>>& nowItemArr() const {
        return _nowItemArr;
    }
    const platform::data::Value& everyMedicineRank() const { return _everyMedicineRank; }
    // One second of the countdown.
    void refreshTxt();
    // The shop cell at the index was tapped: the buy dialog opens on its item.
    void shopListClick(int index);
    // A tap on the control of that layout name (the tap handler's work, for scripts and tests).
    void press(const std::string& control);

    void afterShow() override { setAlpha(1); }
    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void registListeners() override;
    void distroyListeners() override;
    void hide() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void clear();
    void bisai();
    void timeLabelMessage();
    void lastMedicineRank(const platform::data::Value& reply);
    void everyMedicineRankFill(const platform::data::Value& reply);
    void medicineShop();
    void medicineReward();
    void medicineListHandler(osvan::core::components::Box& cell, int index);
    void shopListHandler(osvan::core::components::Box& cell, int index);
    void rewardListHandler(osvan::core::components::Box& cell, int index);

    int _curIndex = 0;
    std::shared_ptr<me::model::vo::ActivitiesCommonVo> _curActiveInfo;
    int _activePeriod = 0;
    platform::data::Value _everyMedicineRank = platform::data::Value::array();
    std::vector<std::shared_ptr<me::model::vo::map::Model_Gameitem>> _nowItemArr;
    std::vector<std::shared_ptr<me::model::vo::DanwangRankVo>> _rewardInfo;
    std::vector<std::shared_ptr<me::model::vo::DanyaoFangInfo>> medicineShown_;
};

}  // namespace me::view::panel::active
