/*
 * Sends notifications through a Facade and checks who receives them, in what order and through
 * which facade. Commands, mediators and proxies made for the tests write short strings to one
 * shared journal, and most tests compare the whole journal, so an extra or missing delivery shows
 * as well as a wrong order. Many tests clear it after setup to drop the registration entries. The
 * later groups change the hub during a delivery, throw from a handler, and let notifiers outlive
 * the facade they were registered with.
 */
#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/mvc/MacroCommand.h"

namespace platform::mvc {
namespace {

using data::Value;
using Log = std::vector<std::string>;

// What the handlers did, in order; cleared by each fixture.
Log& journal() {
    // Shared by every handler in the process, so a test that does not use HubTest has to clear it
    // itself before comparing.
    static Log log;
    return log;
}

// A mediator whose interests and reactions each test sets; it writes "Name:note" on
// every notification and "Name:register" / "Name:remove" on the hooks.
class ScriptedMediator : public Mediator {
  public:
    // Inside the initialiser the moved interests is the parameter, which hides the member of the
    // same name.
    ScriptedMediator(std::string name, std::vector<std::string> interests, AnyRef view = {})
        : Mediator(std::move(name), std::move(view)), interests(std::move(interests)) {}

    std::vector<std::string> listNotificationInterests() const override { return interests; }
    void handleNotification(const Notification& note) override {
        // Written before the callback runs, so the entry is there even when onNote throws, and it
        // precedes whatever onNote causes.
        journal().push_back(getMediatorName() + ":" + note.getName());
        if (onNote) onNote(note);
    }
    void onRegister() override {
        journal().push_back(getMediatorName() + ":register");
        if (whenRegistered) whenRegistered();
    }
    void onRemove() override {
        journal().push_back(getMediatorName() + ":remove");
        if (whenRemoved) whenRemoved();
    }

    std::vector<std::string> interests;
    // The three callbacks start empty and are skipped until a test sets them.
    std::function<void(const Notification&)> onNote;
    std::function<void()> whenRegistered;
    std::function<void()> whenRemoved;
};

std::shared_ptr<ScriptedMediator> mediator(std::string name, std::vector<std::string> interests) {
    return std::make_shared<ScriptedMediator>(std::move(name), std::move(interests));
}

// Writes "tag:name:type:body" and counts its own runs, to show each run gets a new object.
class LoggingCommand : public Command {
  public:
    // The default tag also makes this the default constructor, which registering by class alone
    // needs. Counting here reveals an object that is built but never run.
    explicit LoggingCommand(std::string tag = "cmd") : tag_(std::move(tag)) { ++made; }
    void execute(const Notification& note) override {
        ++runs_;
        journal().push_back(tag_ + ":" + note.getName() + ":" + note.getType() + ":" +
                            note.getBody().toString() + ":" + std::to_string(runs_));
    }
    static inline int made = 0;

  private:
    std::string tag_;
    int runs_ = 0;
};

CommandFactory logging(std::string tag) {
    // Builds a new command on each call, so the run count in the journal stays at 1 unless an
    // object is reused.
    return [tag] { return std::make_shared<LoggingCommand>(tag); };
}

// A raw pointer body would otherwise become Value(true) without a word.
template <class Sender, class Body>
concept CanSend = requires(Sender& s, Body b) {
    // When no overload accepts the body, the concept is false instead of stopping the build, so
    // the asserts below can also check that a call is rejected.
    s.sendNotification("n", b, "t");
};
static_assert(!CanSend<Facade, Log*> && !CanSend<const Mediator, const Log*>);
// String literals and nullptr must stay usable as bodies although other raw pointers are refused.
static_assert(CanSend<Facade, const char*> && CanSend<const Mediator, std::nullptr_t>);
static_assert(CanSend<Facade, std::shared_ptr<Log>> && CanSend<const Proxy, Value>);

class HubTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal().clear();
        LoggingCommand::made = 0;
    }
    // Built while no other facade is alive, so it becomes the current one, and facades made later
    // inside a test do not replace it.
    Facade hub;
};

// --- commands ---

TEST_F(HubTest, CommandRunsWithNameBodyAndTypeOnAFreshObjectEachTime) {
    hub.registerCommand<LoggingCommand>("ShopPanelCommand");
    hub.sendNotification("ShopPanelCommand", Value::array({3}), "ShopPanelCommand_show");
    hub.sendNotification("ShopPanelCommand", Value("x"), "ShopPanelCommand_back");
    hub.sendNotification("ShopPanelCommand");
    // An entry reads tag, name, type, body, run. The third send has neither type nor body, which
    // gives "cmd:ShopPanelCommand::undefined:1".
    EXPECT_EQ(journal(),
              (Log{"cmd:ShopPanelCommand:ShopPanelCommand_show:3:1",
                   "cmd:ShopPanelCommand:ShopPanelCommand_back:x:1", "cmd:ShopPanelCommand::undefined:1"}));
    // Three sends make three objects, so registering by class builds none in advance.
    EXPECT_EQ(LoggingCommand::made, 3);
}

TEST_F(HubTest, NamesWithNothingRegisteredDoNothing) {
    hub.registerCommand("A", logging("a"));
    hub.registerMediator(mediator("M", {"B"}));
    journal().clear();
    // The type is "A", but only the name picks the receivers, so the command registered as "A"
    // stays quiet.
    hub.sendNotification("C", Value(1), "A");
    hub.sendNotification("a");  // names are case-sensitive
    hub.sendNotification("");
    hub.removeCommand("A");
    hub.removeCommand("never registered");
    hub.sendNotification("A");
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(hub.hasCommand("A"));
}

// The new factory takes over the old one's position: "new" still comes before M, although it was
// registered after M.
TEST_F(HubTest, ReRegisteringACommandReplacesItInItsPlace) {
    hub.registerCommand("n", logging("old"));
    hub.registerMediator(mediator("M", {"n"}));
    hub.registerCommand("n", logging("new"));
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), (Log{"new:n::undefined:1", "M:n"}));
}

// Covers a factory that returns null and a factory that is itself empty. Both names can be sent
// without effect, and the first still counts as registered.
TEST_F(HubTest, FactoryGivingNoCommandRunsNothing) {
    hub.registerCommand("n", [] { return std::shared_ptr<Command>(); });
    hub.registerCommand("m", CommandFactory());
    hub.sendNotification("n");
    hub.sendNotification("m");
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(hub.hasCommand("n"));
}

class StartupCommand : public MacroCommand {
  public:
    StartupCommand() {
        addSubCommand(logging("model"));
        addSubCommand<LoggingCommand>();
        addSubCommand([] {
            struct Sender : Command {
                // Passes the body on under another name, so the journal shows which facade a
                // sub-command sends through.
                void execute(const Notification& note) override { sendNotification("after", note.getBody()); }
            };
            return std::make_shared<Sender>();
        });
    }
};

TEST_F(HubTest, MacroCommandRunsFreshSubCommandsInOrderThroughItsFacade) {
    Facade other;  // not the current one: sub-commands must still reach the facade that ran them
    ASSERT_EQ(Facade::current(), &hub);
    other.registerCommand<StartupCommand>("startup");
    other.registerCommand("after", logging("after"));
    other.sendNotification("startup", Value("main"));
    // The second run must log run 1 again; sub-commands kept from the first run would log 2.
    other.sendNotification("startup", Value("main"));
    // The last entry comes from the "after" command, which only the other facade has. Sent through
    // hub, the notification would find no receiver and the entry would be missing.
    const Log once{"model:startup::main:1", "cmd:startup::main:1", "after:after::main:1"};
    Log twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(journal(), twice);
}

// --- mediators ---

TEST_F(HubTest, DeliveryFollowsRegistrationOrderAcrossCommandsAndMediators) {
    // Commands and mediators share one order per name, so the command registered between two
    // mediators also runs between them.
    hub.registerMediator(mediator("First", {"n"}));
    hub.registerCommand("n", logging("cmd"));
    hub.registerMediator(mediator("Second", {"other", "n"}));
    hub.registerMediator(mediator("Third", {"n"}));
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), (Log{"First:n", "cmd:n::undefined:1", "Second:n", "Third:n"}));
}

// Interests are added before onRegister and dropped before onRemove. The ping sent from the first
// hook therefore comes back to M, while the one sent from the second reaches nobody and leaves no
// entry.
TEST_F(HubTest, HooksRunWhileTheInterestsAreLive) {
    auto m = mediator("M", {"ping"});
    m->whenRegistered = [&] { m->sendNotification("ping"); };
    m->whenRemoved = [&] { m->sendNotification("ping"); };
    ASSERT_TRUE(hub.registerMediator(m));
    EXPECT_EQ(hub.removeMediator("M"), m);
    EXPECT_EQ(journal(), (Log{"M:register", "M:ping", "M:remove"}));
    EXPECT_FALSE(hub.hasMediator("M"));
}

// The first holder keeps the name until it is removed. A refused mediator gets no register hook
// and none of its interests, so "m" goes unheard even though the second one lists it.
TEST_F(HubTest, SecondMediatorUnderATakenNameIsRefused) {
    auto first = mediator("Panel", {"n"});
    auto second = mediator("Panel", {"n", "m"});
    ASSERT_TRUE(hub.registerMediator(first));
    EXPECT_FALSE(hub.registerMediator(second));
    EXPECT_FALSE(hub.registerMediator(first));  // the same object again
    EXPECT_FALSE(hub.registerMediator(nullptr));
    hub.sendNotification("n");
    hub.sendNotification("m");
    EXPECT_EQ(journal(), (Log{"Panel:register", "Panel:n"}));
    EXPECT_EQ(hub.retrieveMediator("Panel"), first);
}

TEST_F(HubTest, InterestListedTwiceIsDeliveredOnce) {
    hub.registerMediator(mediator("M", {"n", "n"}));
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), Log{"M:n"});
}

// Removal has to work from what was recorded at registration. Asking the mediator again would give
// only "c" and leave it listening to "a" and "b".
TEST_F(HubTest, RemovalDropsEveryInterestEvenIfTheListChangedSince) {
    auto m = mediator("M", {"a", "b"});
    hub.registerMediator(m);
    hub.registerMediator(mediator("N", {"b"}));
    m->interests = {"c"};  // interests are read once, at registration
    hub.removeMediator("M");
    journal().clear();
    hub.sendNotification("a");
    hub.sendNotification("b");
    hub.sendNotification("c");
    EXPECT_EQ(journal(), Log{"N:b"});
    EXPECT_EQ(hub.removeMediator("M"), nullptr);
}

TEST_F(HubTest, RetrieveByNameAndClass) {
    struct Panel {
        int id = 4;
    };
    auto panel = std::make_shared<Panel>();
    hub.registerMediator(std::make_shared<ScriptedMediator>("M", std::vector<std::string>{}, panel));
    EXPECT_NE(hub.retrieveMediator<ScriptedMediator>("M"), nullptr);
    // A taken name asked for with the wrong class gives null, just as an unknown name does, so
    // callers cannot tell the two apart from the result.
    EXPECT_EQ(hub.retrieveMediator<HubTest>("M"), nullptr);
    EXPECT_EQ(hub.retrieveMediator("unknown"), nullptr);
    EXPECT_EQ(hub.retrieveMediator("M")->viewComponent<Panel>(), panel);
    EXPECT_EQ(hub.retrieveMediator("M")->viewComponent<int>(), nullptr);
}

// --- re-entrancy: the first mediator acts once, during the first delivery ---

struct ReentryCase {
    const char* what;
    std::function<void(Facade&)> action;
    // Journal of the send during which the action runs; the field below holds that of the next
    // send, when the change has settled.
    Log first;
    Log second;
};

// GoogleTest finds this by argument type and prints the case's text; without it a failing case
// would show as raw bytes.
void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.what;
}

class ReentryTest : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(ReentryTest, DeliveryUsesTheObserversOfItsStart) {
    journal().clear();
    Facade hub;
    const ReentryCase& c = GetParam();
    auto a = mediator("A", {"n"});
    bool acted = false;
    a->onNote = [&](const Notification&) {
        // The flag is set before the action runs, so the action happens once even if it leads to
        // another "n".
        if (!std::exchange(acted, true)) c.action(hub);
    };
    hub.registerMediator(a);
    hub.registerMediator(mediator("B", {"n", "m"}));
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), c.first) << c.what;
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), c.second) << c.what;
}

// The cases fix these rules: a receiver removed during a delivery is skipped if its turn has not
// come, the rest still get theirs, and anything registered meanwhile waits for the next send.
// Removing and re-registering B counts as a new registration, so B misses the first "n". A nested
// send finishes before the outer one goes on, hence "B:m" ahead of "B:n". Tests are named by index
// because the descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Hub, ReentryTest,
    ::testing::Values(ReentryCase{"removing a later mediator",
                                  [](Facade& f) { f.removeMediator("B"); },
                                  {"A:n", "B:remove"},
                                  {"A:n"}},
                      ReentryCase{"removing itself",
                                  [](Facade& f) { f.removeMediator("A"); },
                                  {"A:n", "A:remove", "B:n"},
                                  {"B:n"}},
                      ReentryCase{"registering a mediator",
                                  [](Facade& f) { f.registerMediator(mediator("C", {"n"})); },
                                  {"A:n", "C:register", "B:n"},
                                  {"A:n", "B:n", "C:n"}},
                      ReentryCase{"re-registering a later mediator",
                                  [](Facade& f) { f.registerMediator(f.removeMediator("B")); },
                                  {"A:n", "B:remove", "B:register"},
                                  {"A:n", "B:n"}},
                      ReentryCase{"registering a command",
                                  [](Facade& f) { f.registerCommand("n", logging("cmd")); },
                                  {"A:n", "B:n"},
                                  {"A:n", "B:n", "cmd:n::undefined:1"}},
                      ReentryCase{"sending another notification",
                                  [](Facade& f) { f.sendNotification("m"); },
                                  {"A:n", "B:m", "B:n"},
                                  {"A:n", "B:n"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(HubTest, CommandMayRemoveItselfWhileRunning) {
    struct OneShot : Command {
        void execute(const Notification& note) override {
            // The registration is gone while the command is still executing; the entry written
            // afterwards shows that the object lives until execute returns.
            facade()->removeCommand(note.getName());
            journal().push_back("ran");
        }
    };
    hub.registerCommand<OneShot>("n");
    hub.sendNotification("n");
    hub.sendNotification("n");
    EXPECT_EQ(journal(), Log{"ran"});
}

// The exception passes through sendNotification to the caller, and B, which comes after A, is not
// reached. A is removed before the second send because it would throw again.
TEST_F(HubTest, ThrowingHandlerReachesTheSenderAndLeavesTheHubWorking) {
    auto a = mediator("A", {"n"});
    a->onNote = [](const Notification&) { throw std::runtime_error("bad reply"); };
    hub.registerMediator(a);
    hub.registerMediator(mediator("B", {"n"}));
    journal().clear();
    EXPECT_THROW(hub.sendNotification("n"), std::runtime_error);
    EXPECT_EQ(journal(), Log{"A:n"});
    hub.removeMediator("A");
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), Log{"B:n"});
}

// The shape every feature has: the command registers its mediator on the show action and
// passes the action on to it; on the hide action it tells the mediator, then removes it.
struct HelpData {
    int page = 0;
};

class HelpMediator : public ScriptedMediator {
  public:
    HelpMediator() : ScriptedMediator("HelpMediator", {"Help_show", "Help_hide"}) {
        onNote = [](const Notification& note) {
            // The hide notification carries no HelpData, so bodyAs gives null and no page is
            // written.
            if (auto data = note.bodyAs<HelpData>())
                journal().push_back("page " + std::to_string(data->page));
        };
    }
};

class HelpCommand : public Command {
  public:
    void execute(const Notification& note) override {
        if (note.getType() == "Help_show") {
            // When shown again the name is taken, so registration is refused and the new mediator
            // is dropped. The result is ignored on purpose, because the first mediator then
            // receives the action.
            facade()->registerMediator(std::make_shared<HelpMediator>());
            // Keeps the body but changes the name to the one the mediator listens to. Since the
            // command answers only to "Help", this does not call it again.
            sendNotification(note.withName("Help_show"));
        } else if (note.getType() == "Help_hide") {
            // Sent before the removal, since a removed mediator would no longer hear it.
            sendNotification("Help_hide");
            facade()->removeMediator("HelpMediator");
        }
    }
};

TEST_F(HubTest, FeatureCommandShowsAndHidesItsMediator) {
    hub.registerCommand<HelpCommand>("Help");
    auto data = std::make_shared<HelpData>();
    data->page = 2;
    hub.sendNotification("Help", data, "Help_show");
    hub.sendNotification("Help", data, "Help_show");  // shown again: the first mediator stays
    hub.sendNotification("Help", Value(), "Help_hide");
    hub.sendNotification("Help_show");  // nobody listens any more
    // The second show adds only a delivery and its page, with no second register entry. The hide
    // adds its delivery and the removal, and the final "Help_show" adds nothing.
    EXPECT_EQ(journal(),
              (Log{"HelpMediator:register", "HelpMediator:Help_show", "page 2", "HelpMediator:Help_show",
                   "page 2", "HelpMediator:Help_hide", "HelpMediator:remove"}));
}

// --- proxies ---

class CountingProxy : public Proxy {
  public:
    explicit CountingProxy(std::string name) : Proxy(std::move(name), Value::object({{"gold", 5}})) {}
    void onRegister() override { journal().push_back(getProxyName() + ":register"); }
    void onRemove() override { journal().push_back(getProxyName() + ":remove"); }
};

// Proxies follow the same rules as mediators: one per name, null refused, and null returned for an
// unknown name or the wrong class. The journal has a single register entry, so the refused proxies
// ran no hook.
TEST_F(HubTest, ProxiesByName) {
    auto user = std::make_shared<CountingProxy>("UserProxy");
    EXPECT_TRUE(hub.registerProxy(user));
    EXPECT_FALSE(hub.registerProxy(std::make_shared<CountingProxy>("UserProxy")));
    EXPECT_FALSE(hub.registerProxy(nullptr));
    EXPECT_TRUE(hub.hasProxy("UserProxy"));
    EXPECT_EQ(hub.retrieveProxy("UserProxy"), user);
    EXPECT_EQ(hub.retrieveProxy<CountingProxy>("UserProxy"), user);
    EXPECT_EQ(hub.retrieveProxy<ScriptedMediator>("UserProxy"), nullptr);
    EXPECT_EQ(hub.retrieveProxy("ServiceProxy"), nullptr);
    EXPECT_EQ(hub.retrieveProxy("UserProxy")->getData()["gold"].asInt(), 5);

    EXPECT_EQ(hub.removeProxy("UserProxy"), user);
    EXPECT_EQ(hub.removeProxy("UserProxy"), nullptr);
    EXPECT_FALSE(hub.hasProxy("UserProxy"));
    EXPECT_EQ(journal(), (Log{"UserProxy:register", "UserProxy:remove"}));
}

// --- which facade a notifier sends through ---

TEST_F(HubTest, UnregisteredNotifiersSendThroughTheCurrentFacade) {
    hub.registerMediator(mediator("Listener", {"guild_changed", "constructed"}));
    journal().clear();

    // A proxy reached only through its singleton.
    CountingProxy guild("GuildProxy");
    guild.sendNotification("guild_changed", Value(1));

    // A mediator that sends from its constructor, before it is registered.
    struct Eager : Mediator {
        // The base part is complete at this point, so sending already works; with no facade of its
        // own yet, the object uses the current one.
        Eager() : Mediator("Eager") { sendNotification("constructed"); }
    };
    Eager eager;
    EXPECT_EQ(journal(), (Log{"Listener:guild_changed", "Listener:constructed"}));
}

TEST_F(HubTest, RegisteredNotifierSendsThroughItsOwnFacade) {
    Facade other;
    auto proxy = std::make_shared<CountingProxy>("P");
    other.registerProxy(proxy);
    other.registerMediator(mediator("OtherListener", {"n"}));
    hub.registerMediator(mediator("HubListener", {"n"}));
    // Refused although hub has no proxy called "P": a notifier belongs to one facade at a time.
    EXPECT_FALSE(hub.registerProxy(proxy));  // still belongs to the other facade
    journal().clear();
    proxy->sendNotification("n");
    EXPECT_EQ(journal(), Log{"OtherListener:n"});
    EXPECT_EQ(proxy->facade(), &other);
}

TEST_F(HubTest, NotifiersOutlivingTheirFacadeFallBackToTheCurrentOne) {
    auto proxy = std::make_shared<CountingProxy>("P");
    auto m = mediator("M", {"n"});
    {
        Facade gone;
        gone.registerProxy(proxy);
        gone.registerMediator(m);
    }
    // Destroying a facade releases its notifiers. They then send through the current facade and
    // may be registered again, as the next two lines check.
    EXPECT_EQ(proxy->facade(), &hub);
    EXPECT_TRUE(hub.registerProxy(proxy));
    EXPECT_TRUE(hub.registerMediator(m));
    journal().clear();
    hub.sendNotification("n");
    EXPECT_EQ(journal(), Log{"M:n"});
}

TEST_F(HubTest, MediatorDyingWithItsFacadeSendsThroughTheCurrentOne) {
    struct Farewell : ScriptedMediator {
        Farewell() : ScriptedMediator("Farewell", {"n"}) {}
        ~Farewell() override { sendNotification("bye"); }
    };
    hub.registerMediator(mediator("Listener", {"bye"}));
    {
        Facade other;
        // The facade holds the only reference, so the mediator dies with it and its destructor
        // sends "bye". That reaches hub's listener, and the journal has no "Farewell:remove",
        // because destroying a facade does not run onRemove.
        other.registerMediator(std::make_shared<Farewell>());
    }
    EXPECT_EQ(journal(), (Log{"Listener:register", "Farewell:register", "Listener:bye"}));
}

TEST(HubWithoutFacade, SendingDoesNothing) {
    // The rest of the test needs a process without a live facade, so one left behind elsewhere
    // stops it here.
    ASSERT_EQ(Facade::current(), nullptr);
    CountingProxy proxy("P");
    EXPECT_EQ(proxy.facade(), nullptr);
    proxy.sendNotification("n", Value(1), "t");
    {
        Facade first;
        Facade second;
        // The facade built first stays current while it lives; building a second one does not take
        // over.
        EXPECT_EQ(Facade::current(), &first);
    }
    EXPECT_EQ(Facade::current(), nullptr);
}

}  // namespace
}  // namespace platform::mvc
