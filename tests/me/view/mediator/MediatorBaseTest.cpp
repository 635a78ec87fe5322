#include "me/view/mediator/MediatorBase.h"

#include <gtest/gtest.h>

#include "platform/mvc/Facade.h"

namespace {

using platform::data::Value;

// The smallest panel a mediator can bind: it only keeps the callback and runs it.
class FakePanel : public interfaces::IPanelBase, public interfaces::IMdi {
  public:
    void registListeners() override {}
    void distroyListeners() override {}
    bool isShown() const override { return false; }
    void afterShow() override {}
    void initComponent(const std::optional<std::string>&) override {}
    void beforeHide() override {}
    void afterHide() override {}
    const MediatorCallback& mcToMediatorCallback() const override { return callback_; }
    void setMcToMediatorCallback(MediatorCallback callback) override { callback_ = std::move(callback); }
    void runCallbackWith(const std::string& typeName, const Value& paras) override {
        if (callback_) callback_(typeName, paras);
    }

  private:
    MediatorCallback callback_;
};

class RecordingMediator : public me::view::mediator::MediatorBase {
  public:
    RecordingMediator(std::string name, std::shared_ptr<FakePanel> panel)
        : MediatorBase(std::move(name), std::move(panel)) {}
    void viewComponentCallback(const std::string& typeName, const Value& paras) override {
        calls.push_back(typeName + ":" + std::to_string(paras.size()));
        last = paras;
    }
    std::vector<std::string> calls;
    Value last;
};

TEST(MediatorBaseTest, PanelCallbacksReachTheLastMediatorBuiltOverIt) {
    platform::mvc::Facade facade;
    auto panel = std::make_shared<FakePanel>();
    auto first = std::make_shared<RecordingMediator>("MdiGameHelp", panel);
    ASSERT_TRUE(facade.registerMediator(first));
    EXPECT_EQ(first->viewComponent<FakePanel>(), panel);

    panel->runCallback("GameHelpCommand_close", 3, "tab");
    ASSERT_EQ(first->calls, std::vector<std::string>{"GameHelpCommand_close:2"});
    EXPECT_EQ(first->last[0].asInt(), 3);
    EXPECT_EQ(first->last[1].asString(), "tab");

    panel->runCallback("GameHelpCommand_show");
    EXPECT_EQ(first->calls.back(), "GameHelpCommand_show:0");

    // A new mediator over the same panel takes the callback; the old one hears no more.
    auto second = std::make_shared<RecordingMediator>("MdiGameHelp2", panel);
    panel->runCallback("x");
    EXPECT_EQ(first->calls.size(), 2u);
    EXPECT_EQ(second->calls, std::vector<std::string>{"x:0"});

    // Removed from the hub but still alive: it keeps the binding, as nothing unbinds it.
    facade.removeMediator("MdiGameHelp");
    panel->runCallback("y");
    EXPECT_EQ(second->calls.back(), "y:0");

    // Destroyed: the panel's callback does nothing rather than reach a dead mediator.
    second.reset();
    panel->runCallback("z");
}

TEST(MediatorBaseTest, AViewThatIsNoPanelIsOnlyKept) {
    struct Plain {
        int n = 1;
    };
    auto view = std::make_shared<Plain>();
    me::view::mediator::MediatorBase m("M", view);
    EXPECT_EQ(m.viewComponent<Plain>(), view);
    EXPECT_EQ(m.getMediatorName(), "M");
}

}  // namespace
