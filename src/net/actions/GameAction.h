#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/bus/Message.h"
#include "net/actions/ActionParam.h"
#include "net/actions/ActionResult.h"
#include "net/wire/NetBytes.h"
#include "net/wire/NetReader.h"
#include "net/wire/NetWriter.h"
#include "net/wire/PackageHead.h"

// One numbered server action: writes its request parameters and decodes its reply.
// An action object serves one request.
class GameAction {
public:
    using CallbackFn = std::function<void(int actionId, const std::shared_ptr<ActionResult>& result)>;
    // Where every delivered result is posted as a bus message (what = action id,
    // obj = the std::shared_ptr<ActionResult>, or empty for none); the application
    // connects it to GameMain.sendMessageToClient.
    using ReplySink = std::function<bool(Message msg)>;

    explicit GameAction(int actionId);
    virtual ~GameAction() = default;

    int ActionId() const { return Head.ActionId; }
    PackageHead Head;

    int AddCallback(CallbackFn fn);
    void RemoveCallback(int handle);

    virtual void SetActionHead(NetWriter& writer);
    virtual void SendParameter(NetWriter& writer, const ActionParam& actionParam) = 0;
    virtual void DecodePackage(NetReader& reader) = 0;
    virtual std::shared_ptr<ActionResult> GetResponseData() = 0;

    // The finished request for the server, or none when it cannot be built (a
    // missing or mistyped parameter): that is logged, the writer's text is put
    // back as it was, and nothing is thrown.
    std::optional<NetBytes> Send(int serverId, const ActionParam& actionParam);

    bool TryDecodePackage(NetReader& reader);
    void OnCallback(const std::shared_ptr<ActionResult>& result);

    static void SetReplySink(ReplySink sink);
    static bool HasReplySink();

private:
    int _nextHandle = 1;
    std::vector<std::pair<int, CallbackFn>> Callback;
};
