// Cost of one notification through the hub: the resize broadcast reaches about fifty
// mediators; feature actions run one fresh command each.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/mvc/Facade.h"

namespace {

using platform::data::Value;
using namespace platform::mvc;

class Counter : public Mediator {
  public:
    Counter(std::string name, long* hits) : Mediator(std::move(name)), hits_(hits) {}
    std::vector<std::string> listNotificationInterests() const override { return {"AppInitCommand_resize"}; }
    void handleNotification(const Notification&) override { ++*hits_; }

  private:
    long* hits_;
};

void BM_BroadcastToMediators(benchmark::State& state) {
    Facade hub;
    long hits = 0;
    for (int i = 0; i < state.range(0); ++i)
        hub.registerMediator(std::make_shared<Counter>("M" + std::to_string(i), &hits));
    for (auto _ : state)
        hub.sendNotification("AppInitCommand_resize");
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BroadcastToMediators)->Arg(1)->Arg(50);

class Noop : public Command {
  public:
    void execute(const Notification& note) override { benchmark::DoNotOptimize(note.getType().size()); }
};

void BM_FreshCommandPerNotification(benchmark::State& state) {
    Facade hub;
    for (int i = 0; i < 150; ++i)
        hub.registerCommand<Noop>("Command" + std::to_string(i));
    Value body = Value::array({1, 2});
    for (auto _ : state)
        hub.sendNotification("Command75", body, "Command75_show");
}
BENCHMARK(BM_FreshCommandPerNotification);

void BM_UnobservedName(benchmark::State& state) {
    Facade hub;
    for (int i = 0; i < 150; ++i)
        hub.registerCommand<Noop>("Command" + std::to_string(i));
    for (auto _ : state)
        hub.sendNotification("NobodyListens");
}
BENCHMARK(BM_UnobservedName);

}  // namespace

BENCHMARK_MAIN();
