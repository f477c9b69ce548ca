/*
 * Sends pop-up requests over the bus and keeps the refused ones in one function-local state. Post
 * relies on the handlers having run before sendMessageToClient returns, since it reads IsAccepted
 * straight after. A refused request goes from PostOwed into the list, which binds the receiver;
 * its handler calls RetryOwed, which posts the list again in order.
 */
#include "world/common/PopRequest.h"

#include <memory>
#include <vector>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRef.h"

namespace {

// Hears the queue moving on while rewards are kept.
class OwedReceiver : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("PopRequest+OwedReceiver");
            t.On(GameMessageDefine::Close_Pop_View_Msg, "ReceiveClosePopView", &OwedReceiver::ReceiveClosePopView);
            return t;
        }();
        return table;
    }
    void ReceiveClosePopView(Message&) { PopRequest::RetryOwed(); }
};

struct OwedState {
    std::vector<PopViewInfoPtr> owed;
    std::shared_ptr<OwedReceiver> receiver;
    TesselEngine::ObjectRef<GameMain> boundTo;
    int bindId = 0;
    bool retrying = false;
};

OwedState& State() {
    static OwedState s;
    return s;
}

// Looked up, never made: a request needs the running application's bus.
GameMain* LiveMain() { return TesselEngine::Object::FindObjectOfType<GameMain>(true); }

void Unbind() {
    OwedState& s = State();
    // The application object may already be gone; the reference then reads null and only the
    // record of the binding is cleared.
    if (GameMain* main = s.boundTo.get()) main->unbindToMessage(s.bindId);
    s.boundTo.reset();
    s.bindId = 0;
}

void BindIfOwed() {
    OwedState& s = State();
    GameMain* main = LiveMain();
    // Stays bound once bound (unbinding from inside the bus's dispatch is avoided).
    if (s.owed.empty() || !main) return;
    if (s.boundTo.get() == main) return;
    // Reached on the first bind, and when the application object has changed since the last one.
    Unbind();
    if (!s.receiver) s.receiver = std::make_shared<OwedReceiver>();
    s.bindId = main->bindToMessage(s.receiver);
    s.boundTo = main;
}

}  // namespace

bool PopRequest::Post(const PopViewInfoPtr& info, int delayHundredths) {
    if (!info) return false;
    GameMain* main = LiveMain();
    if (!main) return false;
    // A request posted again may still carry true from earlier; cleared, it stays false when
    // nobody answers.
    info->IsAccepted = false;
    main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg,
                                                            delayHundredths, std::any(info)));
    return info->IsAccepted;
}

bool PopRequest::PostOwed(const PopViewInfoPtr& info) {
    if (!info) return false;
    if (Post(info)) return true;
    State().owed.push_back(info);
    BindIfOwed();
    return false;
}

size_t PopRequest::RetryOwed() {
    OwedState& s = State();
    // A close message sent during a post leads back here; the nested call only reports the count.
    if (s.retrying) return s.owed.size();
    s.retrying = true;
    std::vector<PopViewInfoPtr> still;
    std::vector<PopViewInfoPtr> owed;
    // Taken out first, so that a PostOwed during the loop appends to the emptied list and not to
    // the one being walked. With A and B kept, A taken, B refused and C added meanwhile, the
    // result is B, C.
    owed.swap(s.owed);
    for (const PopViewInfoPtr& info : owed)
        if (!Post(info)) still.push_back(info);
    // Requests kept meanwhile (a handler of -251 may have asked for more) stay behind these.
    still.insert(still.end(), s.owed.begin(), s.owed.end());
    s.owed.swap(still);
    s.retrying = false;
    BindIfOwed();
    return s.owed.size();
}

size_t PopRequest::OwedCount() { return State().owed.size(); }

void PopRequest::Reset() {
    Unbind();
    State().owed.clear();
    State().retrying = false;
}
