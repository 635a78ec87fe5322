// The two activity-ticket purchase popups and the player proxy's purchase behind them, against
// the development server: the batch count's steps and typing, purchases that add up in the store
// and take the price once, and tickets priced in honour or money, which only the purchase's warning
// answers.

#include <string>
#include <tuple>

#include "MenuLinkHarness.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/huodong/UIGoumaidaojuAlert.h"
#include "me/view/panel/huodong/UIPiliangGoumaidaojuAlert.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using me::view::panel::huodong::UIGoumaidaojuAlert;
using me::view::panel::huodong::UIPiliangGoumaidaojuAlert;

// The tests drive two popups that are opened by the player proxy through two link callbacks, or
// directly by their own show. A popup settles the count and the price and hands the decision back
// through its callback; the proxy then either sends command 6749 and books the tickets and the
// diamonds, or shows a warning. SetUp adds three tickets that differ in the currency of their
// price and installs the links. Popups, proxy and tables are shared by the whole test program, so
// TearDown hides, unlinks and reloads them.
class TicketPopupLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // The tickets are added to a clone, so the sample that other tests load stays as it is.
        Value tables = islandtest::sampleTables().clone();
        // A ticket needs a row in two tables under the same id: gameitem holds its price, stone
        // its entry in the store. The content is a JSON text made from the id, for example
        // {"45402":1}.
        auto ticket = [&](const char* id, const char* name, const char* prize) {
            tables["gameitem"].set(id, Value::object({{"id", Value(id)},
                                                      {"name", Value(name)},
                                                      {"type", Value("1")},
                                                      {"content", Value(std::string("{\"") + id + "\":1}")},
                                                      {"prize", Value(prize)},
                                                      {"cost", Value("0")},
                                                      {"itemImg", Value("stone/4082_Lucky_1")},
                                                      {"itemdescribe", Value("抽奖用的券")}}));
            tables["stone"].set(id, Value::object({{"id", Value(id)},
                                                   {"name", Value(name)},
                                                   {"type", Value("5")},
                                                   {"subtype", Value("0")},
                                                   {"level", Value("1")},
                                                   {"img_name", Value("stone/4082_Lucky_1")}}));
        };
        // The key in the prize names the currency: c is diamonds, h honour and rmb money. At 5
        // diamonds each, ten tickets cost 50.
        ticket("45402", "初级抽奖券", R"({"c":5})");
        ticket("45403", "高级抽奖券", R"({"h":3})");
        ticket("45407", "红包券", R"({"rmb":2})");
        islandtest::loadSample(tables);
        fixture("6749", R"({"err": 0, "result": {}})");
        // 100 diamonds pay for ten tickets (50) and five more (25). The 25 left are too few for a
        // further six (30).
        user().setCash(100);
        user().honour = 10;
        // The start-up's links to the two popups.
        auto& links = me::model::proxy::UserProxy::getInstance().links();
        // The proxy knows the popups only through these functions. The ok callback is moved on to
        // the popup, which calls it when the player agrees.
        links.confirmActiveItem = [](std::int32_t t, std::int32_t n, std::function<void()> ok) {
            UIGoumaidaojuAlert::show(t, n, std::move(ok));
        };
        links.pickActiveItemCount = [](std::int32_t t, std::int32_t n, std::function<void(std::int32_t)> ok) {
            UIPiliangGoumaidaojuAlert::show(t, n, std::move(ok));
        };
    }
    void TearDown() override {
        UIGoumaidaojuAlert::getInstance()->hide();
        UIPiliangGoumaidaojuAlert::getInstance()->hide();
        auto& links = me::model::proxy::UserProxy::getInstance().links();
        // The proxy lives on after the fixture, so the links are emptied here.
        links.confirmActiveItem = nullptr;
        links.pickActiveItemCount = nullptr;
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // A ticket that has no entry in the store yet counts as 0, which lets a test poll this before
    // the first purchase is booked.
    std::int32_t stored(const std::string& id) {
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
};

TEST_F(TicketPopupLinkTest, BatchStepsAndTypingKeepTheCountFromOneToAHundred) {
    // The callback is empty, because the first part looks only at the count and never buys.
    auto& batch = *UIPiliangGoumaidaojuAlert::show(45402, 10, {});
    struct Step {
        const char* start;
        const char* button;
        std::int32_t after;
    };
    // Steps that pass a bound stop at it: 95 and ten more gives 100 and not 105, and 5 less ten
    // gives 1 and not -5. The price follows the corrected count at 5 each.
    for (const Step s :
         {Step{"100", "addBtnOne", 100}, Step{"100", "addBtnTen", 100}, Step{"1", "delBtnOne", 1},
          Step{"5", "delBtnTen", 1}, Step{"95", "addBtnTen", 100}, Step{"10", "addBtnOne", 11}}) {
        // The step starts from the text in the field, so the text must be set before the tap.
        batch.buyNumInput->setText(s.start);
        batch.tapOn(s.button);
        EXPECT_EQ(batch.count(), s.after) << s.start << " " << s.button;
        EXPECT_EQ(batch.price(), 5 * s.after) << s.start << " " << s.button;
    }
    // Text that is no number and an empty field count as 1. The last value is beyond 32 bits and
    // must still end at 100 instead of wrapping round.
    for (const auto& [text, count] : std::initializer_list<std::pair<const char*, std::int32_t>>{
             {"250", 100}, {"abc", 1}, {"", 1}, {"7", 7}, {"99999999999", 100}}) {
        batch.buyNumInput->setText(text);
        batch.typed();
        EXPECT_EQ(batch.buyNumInput->text(), std::to_string(count)) << text;
    }
    std::int32_t bought = 0;
    // The popup is a single instance, so showing it again only gives it the new callback, and
    // batch still refers to it.
    UIPiliangGoumaidaojuAlert::show(45402, 10, [&](std::int32_t n) { bought = n; });
    // The field is emptied without calling typed(), so the buy button itself has to read it as 1.
    batch.buyNumInput->setText("");
    batch.tapOn("buyBtn");
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(batch.isShown());
}

// Keys into the real field: the "1" an emptied field reads as is written back selected, so the
// next digit replaces it instead of standing before it.
TEST_F(TicketPopupLinkTest, TypingIntoTheEmptiedFieldReplacesTheOneItShows) {
    std::int32_t bought = 0;
    auto& batch = *UIPiliangGoumaidaojuAlert::show(45402, 10, [&](std::int32_t n) { bought = n; });
    auto& h = uitest::ui().harness;
    // A frame runs first, so that the popup is laid out before the field's place on the stage is
    // taken.
    uitest::frame();
    auto& input = *batch.buyNumInput;
    const auto at = input.localToGlobal({input.width() / 2, input.height() / 2});
    h.tap(at.x, at.y);
    // Keys go to the focused field. Without the focus, every row below would fail for a misleading
    // reason.
    ASSERT_EQ(h.stage().focus(), input.textField().get());
    // The caret goes behind the preset 10, so two backspaces empty the field.
    h.key(platform::events::Keyboard::END);
    // Each row types on from the last one's text. From 10, two backspaces leave a selected 1,
    // which the 5 replaces. The 300 is cut to 100, and this is selected too: the 2 of the last row
    // replaces it instead of making 1002.
    for (const auto& [keys, shown, price] :
         std::initializer_list<std::tuple<const char*, const char*, int>>{{"\b\b5", "5", 25},
                                                                          {"\b\b", "1", 5},
                                                                          {"7", "7", 35},
                                                                          {"\b\b\b300", "100", 500},
                                                                          {"2", "2", 10}}) {
        for (const char* k = keys; *k; ++k)
            if (*k == '\b')
                h.key(platform::events::Keyboard::BACKSPACE);
            else
                h.type(std::string(1, *k));
        EXPECT_EQ(input.text(), shown) << keys;
        EXPECT_EQ(batch.price(), price) << keys;
    }
    batch.tapOn("buyBtn");
    EXPECT_EQ(bought, 2);
    // The stage is shared, so the focus is given up for the tests that follow.
    h.stage().setFocus(nullptr);
}

TEST_F(TicketPopupLinkTest, PurchasesAddUpInTheStoreAndTakeThePriceOnce) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    // The batch purchase opens with a preset of 10; the number can still be changed in the popup.
    users.buyActicveItemVerymuch(45402);
    auto& batch = *UIPiliangGoumaidaojuAlert::getInstance();
    ASSERT_TRUE(batch.isShown());
    EXPECT_EQ(batch.count(), 10);
    batch.tapOn("buyBtn");
    // The store changes only with the server's answer, so the test runs on until it has arrived.
    ASSERT_TRUE(run([&] { return stored("45402") == 10; }));
    // The id is sent as a text and the count as a number.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6749)["paras"]), R"(["45402",10])");
    EXPECT_EQ(user().cash(), 50);
    users.buyActiveItem(45402, 5);
    auto& fixed = *UIGoumaidaojuAlert::getInstance();
    ASSERT_TRUE(fixed.isShown());
    EXPECT_EQ(fixed.price(), 25);
    fixed.tapOn("okBtn");
    ASSERT_TRUE(run([&] { return stored("45402") == 15; }));
    // 50 less five at 5 each. A price taken twice would leave 0.
    EXPECT_EQ(user().cash(), 25);
    // Too few diamonds: the warning, and nothing is sent.
    const std::size_t calls = server->calls().size();
    // Six tickets cost 30 and only 25 diamonds are left.
    users.buyActiveItem(45402, 6);
    fixed.tapOn("okBtn");
    EXPECT_TRUE(warning().isShown());
    EXPECT_NE(warning().text().find("帐户内钻石余额不足"), std::string::npos);
    advance(2000);
    EXPECT_EQ(server->calls().size(), calls);
}

TEST_F(TicketPopupLinkTest, TicketsPricedInHonourOrMoneyMeetTheWarningWithNoCurrencyWord) {
    auto& users = me::model::proxy::UserProxy::getInstance();
    auto& fixed = *UIGoumaidaojuAlert::getInstance();
    auto& batch = *UIPiliangGoumaidaojuAlert::getInstance();
    // The same warning as for diamonds but without their name, so the whole text is compared and
    // not a part of it.
    const std::string refused = "帐户内余额不足，无法购买，请前往商店进行充值!";
    const struct {
        std::int32_t ticket;
        std::int32_t batchPrice;  // costPrice times the preset 10
    } cases[] = {{45403, 30}, {45407, 20}};
    const std::size_t calls = server->calls().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticket);
        // The fixed count shows 0; OK warns, with no currency word, and the popup hides after it.
        users.buyActiveItem(c.ticket, 2);
        ASSERT_TRUE(fixed.isShown());
        EXPECT_EQ(fixed.price(), 0);
        EXPECT_EQ(fixed.lbl_price->text(), "0");
        fixed.btn_ok->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
        EXPECT_FALSE(fixed.isShown());
        ASSERT_TRUE(warning().isShown());
        EXPECT_EQ(warning().text(), refused);
        // The first warning is closed, or it would satisfy the check after the batch purchase.
        closePopups();
        // The batch shows costPrice times the count with its buy button on; buying warns alike.
        users.buyActicveItemVerymuch(c.ticket);
        ASSERT_TRUE(batch.isShown());
        EXPECT_EQ(batch.price(), c.batchPrice);
        EXPECT_EQ(batch.priceTf->text(), std::to_string(c.batchPrice));
        EXPECT_FALSE(batch.buyBtn->disabled());
        batch.buyBtn->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
        EXPECT_FALSE(batch.isShown());
        ASSERT_TRUE(warning().isShown());
        EXPECT_EQ(warning().text(), refused);
        closePopups();
    }
    advance(2000);
    EXPECT_EQ(server->calls().size(), calls);
    // The 10 honour would cover the 6 of two tickets at 3, yet the purchase ends in the warning,
    // so neither the honour nor the store may move.
    EXPECT_EQ(user().honour, 10);
    EXPECT_EQ(stored("45403"), 0);
    EXPECT_EQ(stored("45407"), 0);
}

}  // namespace
}  // namespace linktest
