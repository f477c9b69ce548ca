/*
 * Measures message dispatch through the bus: N receivers are bound before timing starts, then each
 * iteration creates and sends one gold message, whose handler adds the message's argument to the
 * receiver's own total.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageManager.h"

namespace {

class Counter : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        // Built on the first call and shared by every Counter; the handlers are member pointers,
        // so the table holds no instance, and the returned reference outlives the receivers.
        static const MessageHandlerTable table =
            MessageHandlerTable("Counter")
                .On(GameMessageDefine::Update_User_Res_Gold, "Receive_Update_User_Res_Gold", &Counter::OnGold)
                .On(GameMessageDefine::End_Build_House, "Receive_End_Build_House", &Counter::OnOther);
        return table;
    }
    void OnGold(Message& m) { n += m.arg1; }
    void OnOther(Message&) {}
    long n = 0;
};

} // namespace

// One message to N bound receivers (each declares two handlers, one of them matches).
static void BM_DispatchToReceivers(benchmark::State& state) {
    MessageManager bus;
    std::vector<std::shared_ptr<Counter>> receivers;
    for (int i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_shared<Counter>());
        bus.bindIBindableToMessage(receivers.back());
    }
    for (auto _ : state) bus.sendMsgToMainThread(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, 1));
    benchmark::DoNotOptimize(receivers.front()->n);
    // Counts deliveries, not sends: 500 iterations with 1000 receivers report 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToReceivers)->Arg(1)->Arg(1000);
