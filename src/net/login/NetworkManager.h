#pragma once
// The login process: asks the connection service for the master server, registers (first run
// or no passport) or asks for the branch server, then logs in on the branch server; one step
// a second of game time, in the background. Its outputs are the login flag, the server
// addresses in GameConfig and the account identifiers.
#include <memory>
#include <string>

#include "core/bus/IBindable.h"
#include "core/app/INetworkState.h"
#include "core/bus/Message.h"
#include "core/app/NetServerType.h"
#include "engine/object/Behaviour.h"
#include "net/login/ILoginAccount.h"

class MessageManager;
class Net;

class NetworkManager : public TesselEngine::Behaviour, public INetworkState {
public:
    enum class NetworkProcess : int {
        GetMasterServerIp = 0,
        Regist = 1,
        GetDivideServerIP = 2,
        Login = 3,
        LoginSuccess = 4
    };

    // A started step that got no answer within this many seconds of game time is tried again.
    static constexpr double StepAnswerLimit = 35.0;
    static constexpr double TickInterval = 1.0;
    static constexpr double NoNetworkWait = 10.0;
    // A step that keeps failing is tried again after 1, 2, 4, ... seconds, at most this long.
    static constexpr double RetryDelayLimit = 60.0;
    // This many "NoRecord" answers in a row mean the servers no longer know the saved account.
    static constexpr int NoRecordLimit = 5;
    // Seconds to wait before trying a step again after its `failures`-th failure in a row.
    static double RetryDelay(int failures);

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(NetworkManager& owner) : m_owner(owner) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void Receive_Network_Regist_Success_Message(Message& msg);
        void Receive_GetDivideServerIP_Success_Message(Message& msg);
        void Receive_Network_Login_Success_Message(Message& msg);

    private:
        NetworkManager& m_owner;
    };

    NetworkManager();
    ~NetworkManager() override;

    // Wiring (GameMain's part until it exists): the bus to bind to and send through, and the
    // account record. Both must outlive the component.
    void SetMessageManager(MessageManager* bus) { m_bus = bus; }
    void SetAccount(ILoginAccount* account) { m_account = account; }

    // The live instance (the one beside the application object), or none.
    static NetworkManager* Current();
    // GameMain.IsLoginSuccess: a live instance exists and is logged in.
    static bool IsLoginSuccess();

    bool IsConnectNetWork() const override;
    // The login flag, read by GameMain.IsLoginSuccess.
    bool isLoginSucc() const override { return m_isLoginSucc; }
    void SetLoginSucc(bool value) { m_isLoginSucc = value; }
    // GameMain.sendMessageToServer: sends only while the device is reachable.
    bool sendMessageToServer(const Message& msg, NetServerType serverType);

    void NetErrorCodeHanler(int errorCode);
    void ReConnect(int errorCode);
    void NetErrorHanler(int nType, int actionId, const std::string& strMsg);
    void ReLoginSuccess();

    NetworkProcess curNetworkProcess = NetworkProcess::GetMasterServerIp;
    bool isWaitRespond = false;
    int m_BindId = 0;

    static const char* ProcessName(NetworkProcess p);
    bool LoopRunning() const { return m_loopRunning; }
    // Failures in a row of the current step, and when it may be tried next (game time).
    int StepFailures() const { return m_failures; }
    double NextTryTime() const { return m_notBefore; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartNetworkProcess();
    void Tick(double now);
    void RunStep(double now);
    void GetMasterServerIp();
    void OnEnvironment(int generation, bool ok, const std::string& error, const std::string& text);
    void SendStep(int actionId, NetServerType server, const class ActionParam& params);
    void Unhook();
    // The current step answered without getting on: it waits longer each time.
    void StepFailed();
    // The current step got on (or a new step begins): the next one starts at the next tick.
    void StepSucceeded();
    // The saved account is of no use any more: it is dropped (logged once) and the player
    // registers anew; the game's own save is not touched.
    void DropSavedAccount(const std::string& why);

    bool m_isLoginSucc = false;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    MessageManager* m_bus = nullptr;
    ILoginAccount* m_account = nullptr;
    bool m_hooked = false;

    bool m_loopRunning = false;
    double m_nextTick = 0;
    bool m_reachWaitDone = false;
    double m_waitStarted = -1e9;
    int m_envRequest = 0;
    int m_envGeneration = 0;
    int m_failures = 0;
    double m_notBefore = 0;
    int m_noRecordAnswers = 0;
};
