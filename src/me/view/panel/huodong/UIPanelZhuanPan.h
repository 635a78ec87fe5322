#pragma once
// The turntable: a wheel of ten prizes in two stages (primary, then advanced once the primary draws
// of the cycle are made), free draws each day, ticket draws after them and the primary ten-draw.
// A draw's result spins the highlight three laps and on to the prize's cell, slow at the ends and
// fast between; the ten controls stay off from the result until the stop's effect has played (or
// timed out). Hiding the window mid-spin stops and resets the spin and gives the controls back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/huodong/LotteryEffect.h"
#include "me/view/ui/huodong/zhuanpandachoujiangUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UIPanelZhuanPan : public me::view::ui::huodong::zhuanpandachoujiangUI {
  public:
    static constexpr int maxAward = 10;
    static constexpr int kTen = 10;
    static constexpr double kBase = 30, kStep = 50, kFirstPeriod = 50;

    static constexpr const char* kNoPrimary = "暂时无法进行初级抽奖哦，请参与高级抽奖~~~";
    static constexpr const char* kNoAdvanced = "暂时无法进行高级抽奖哦，请参与初级抽奖~~~";
    static constexpr const char* kNoTen = "暂时无法进行十连抽奖哦，请参与高级抽奖~~~";
    static constexpr const char* kTenShort = "剩余次数已经不够十连抽了哦~~~";
    static constexpr const char* kTenFree = "免费阶段不可以十连抽哦~~~";
    static constexpr const char* kTenAsk = "是否消耗10张抽奖券进行十连抽~";

    static std::shared_ptr<UIPanelZhuanPan> getInstance();
    ~UIPanelZhuanPan() override;

    // The spin's steps for a stop index (−1: not on the wheel): three laps and the cells up to it.
    static int stepsFor(int stopIndex) { return stopIndex + 31; }
    // The period after step c of a spin of R steps.
    static double periodAfter(int c, int R);

    void init();
    void initShowUserInfo();
    void resetCostInfo();
    void callBackFunction(const platform::data::Value& result, const std::string& kind,
                          const std::string& size);

    // The stage counters and limits as the window holds them.
    std::int32_t ChujiCount = 0, GaojiCount = 0, allCount_chuji = 0, allCount_gaoji = 0;
    std::int32_t cjAll = 0, gjAll = 0, cjFree = 0, gjFree = 0;
    std::int32_t cjCount() const { return ChujiCount; }
    std::int32_t gjCount() const { return GaojiCount; }
    bool isUseTool1 = false, isUseTool2 = false;
    std::int32_t tickets1 = 0, tickets2 = 0;
    std::string costWord;
    std::vector<std::string> awards;
    int stopIndex = 0;
    bool primaryPage = true;
    bool pageChosen = false;

    // The draw a tap on "chujiCJ", "gaojiCJ" or "shilianchou" asks for (step 6); public for tests.
    void request(const std::string& button);
    void switchPage(bool primary);
    std::string rulesText() const;
    bool spinning() const;
    int spinStep() const;
    double nextPeriod() const { return period_; }
    // The steps the last finished spin took.
    int lastSpinSteps() const { return lastSpinSteps_; }
    int highlighted() const;
    bool controlsOn() const;

    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  private:
    void fillCells();
    void clearPrize();
    void hideFinal();
    void setControls(bool on);
    void endSpin();
    void onStep();
    void onComplete();
    void onTap(platform::events::MouseEvent& e);
    std::shared_ptr<osvan::core::components::Component> cellImage(int k) const;

    // The spin on the frame timer: its step, its steps and the period before the next step.
    int spinStep_ = 0, spinSteps_ = 0, lastSpinSteps_ = 0;
    double period_ = kFirstPeriod;
    bool spinning_ = false;
    std::shared_ptr<osvan::core::components::Component> final_;
    std::vector<std::string> lastPrizes_;
    std::string single_;
    int highlighted_ = -1;
    LotteryEffect effect_;
};

}  // namespace me::view::panel::huodong
