/*
 * Drives the login as a state machine: get the master address from the connection service,
 * register or ask the master for the branch address, then log in on the branch. Update calls Tick,
 * which sends the current step once and waits with isWaitRespond set. OnEnvironment and the
 * handlers in BindProcesser move curNetworkProcess on and clear that flag, so a later tick sends
 * the next step. StepFailed and StepSucceeded control the delay between attempts. Error code 10001
 * re-enters the sequence through ReConnect, and Unhook undoes what Start connected.
 */
#include "net/login/NetworkManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/app/GameConfig.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/bus/MessageManager.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/loop/Time.h"
#include "net/actions/ActionParam.h"
#include "net/actions/ActionResult.h"
#include "net/transport/Net.h"
#include "net/transport/ServerAddress.h"
#include "core/tools/CommonTool.h"
#include "services/GameRecordSender.h"

using TesselEngine::Debug;

namespace {
// Set by Awake and cleared by the object it points to, so that it does not dangle.
NetworkManager* g_current = nullptr;

std::shared_ptr<ActionResult> resultOf(const Message& msg) {
    // The cast needs exactly this shared_ptr type. An empty obj, which is how OnCallback posts a
    // missing result, gives null, and the handlers then take the step as not advanced.
    if (const auto* r = std::any_cast<std::shared_ptr<ActionResult>>(&msg.obj)) return *r;
    return nullptr;
}

// An absent field, a none and a value of another type all become an empty string, so the handlers
// need to test for emptiness only and no ParamError escapes from them.
std::string text(const ActionResult& r, const char* key) {
    try {
        return r.Get<std::optional<std::string>>(key).value_or("");
    } catch (const ActionParam::ParamError&) {
        return "";
    }
}

std::string environmentAddress(const std::string& body) {
    // The first three bytes (a UTF-8 byte-order mark) are skipped unread.
    if (body.size() <= 3) return "";
    // A body of 20 bytes leaves 17 characters, which are checked as they stand; nothing is trimmed
    // here.
    std::string t = body.substr(3);
    return ServerAddress::IsAcceptable(t) ? t : "";
}
}  // namespace

const char* NetworkManager::ProcessName(NetworkProcess p) {
    switch (p) {
        case NetworkProcess::GetMasterServerIp:
            return "GetMasterServerIp";
        case NetworkProcess::Regist:
            return "Regist";
        case NetworkProcess::GetDivideServerIP:
            return "GetDivideServerIP";
        case NetworkProcess::Login:
            return "Login";
        case NetworkProcess::LoginSuccess:
            return "LoginSuccess";
    }
    return "Unknown";
}

const MessageHandlerTable& NetworkManager::BindProcesser::GetMessageHandlers() const {
    // Built on the first call and shared by all instances, so it holds member pointers and nothing
    // that belongs to one manager.
    static const MessageHandlerTable table =
        MessageHandlerTable("NetworkManager+BindProcesser")
            .On(ProtocolMessageDefine::MS_Regist, "Receive_Network_Regist_Success_Message",
                &BindProcesser::Receive_Network_Regist_Success_Message)
            .On(ProtocolMessageDefine::MS_GetDivideServerIP, "Receive_GetDivideServerIP_Success_Message",
                &BindProcesser::Receive_GetDivideServerIP_Success_Message)
            .On(ProtocolMessageDefine::BS_Login, "Receive_Network_Login_Success_Message",
                &BindProcesser::Receive_Network_Login_Success_Message);
    return table;
}

NetworkManager::NetworkManager() = default;

// Doubles the delay with each failure after the first: 1 failure gives one TickInterval, 2 give
// two, 4 give eight, unless RetryDelayLimit is lower. From the eighth failure on the limit is
// returned directly, which also keeps the shift small however long the failures go on.
double NetworkManager::RetryDelay(int failures) {
    if (failures <= 1) return TickInterval;
    return failures > 7 ? RetryDelayLimit : std::min(RetryDelayLimit, TickInterval * double(1 << (failures - 1)));
}

// Notes only the earliest time of the next attempt; the waiting is done in Tick. Tick looks at
// m_notBefore only while isWaitRespond is false, so a caller must clear that flag as well.
void NetworkManager::StepFailed() {
    ++m_failures;
    m_notBefore = TesselEngine::Time::timeAsDouble() + RetryDelay(m_failures);
}

// Also used when the sequence changes course, as after a dropped account or a reconnect, so that
// the new step does not inherit the old one's delay.
void NetworkManager::StepSucceeded() {
    m_failures = 0;
    m_notBefore = 0;
}

// Forgets the account and turns the sequence to registration. It sends nothing itself: RunStep
// goes on to register in the same tick, while the branch address handler leaves that to a later
// one.
void NetworkManager::DropSavedAccount(const std::string& why) {
    // Read before ForgetAccount clears it, because the log line names it.
    const std::string passport = m_account ? m_account->PassportId() : std::string();
    Debug::LogError("the saved account " + passport + " is dropped (" + why +
                    "): registering as a new player; the game's save is kept");
    if (m_account) m_account->ForgetAccount();
    // With the old branch address still set, ReConnect would go straight to Login, although the
    // account has just been forgotten.
    GameConfig::BranchServerIP.clear();
    curNetworkProcess = NetworkProcess::Regist;
    m_noRecordAnswers = 0;
    StepSucceeded();
}

NetworkManager::~NetworkManager() {
    Unhook();
    // Another manager may have become the current one in Awake since then, and must stay so.
    if (g_current == this) g_current = nullptr;
}

NetworkManager* NetworkManager::Current() {
    return g_current;
}

bool NetworkManager::IsLoginSuccess() {
    return g_current != nullptr && g_current->m_isLoginSucc;
}

bool NetworkManager::IsConnectNetWork() const {
    return TesselEngine::Application::internetReachability() != TesselEngine::NetworkReachability::NotReachable;
}

// Offline or without a bus this returns false, which SendStep counts as a failed step.
bool NetworkManager::sendMessageToServer(const Message& msg, NetServerType serverType) {
    if (!IsConnectNetWork() || !m_bus) return false;
    return m_bus->sendMessageToServer(msg, serverType);
}

void NetworkManager::Awake() {
    g_current = this;
    GameRecordSender::Install();
}

void NetworkManager::Start() {
    isWaitRespond = false;
    curNetworkProcess = NetworkProcess::GetMasterServerIp;
    // The callback holds a bare pointer to this object, so Unhook has to clear it before the
    // object goes.
    Net::Instance().NetErrorCodeCallback = [this](int code) { NetErrorCodeHanler(code); };
    m_hooked = true;
    // Without a bus no reply handler is bound, and the steps that go over the bus fail in
    // sendMessageToServer.
    if (m_bus) {
        m_BindProcesser = std::make_shared<BindProcesser>(*this);
        m_BindId = m_bus->bindIBindableToMessage(m_BindProcesser);
    }
    // Comes last, since it may tick at once and send the first request, whose outcome needs the
    // hooks set above.
    StartNetworkProcess();
}

// Reached from OnDisable, OnDestroy and the destructor, so it can run several times for one
// object. Each flag and id is reset after use, and a second call finds nothing left to undo.
void NetworkManager::Unhook() {
    // m_hooked keeps a manager that was never started from clearing a callback that another one
    // installed. HasInstance is asked first because Net may already be gone during shutdown.
    if (m_hooked && Net::HasInstance()) Net::Instance().NetErrorCodeCallback = nullptr;
    m_hooked = false;
    if (m_bus && m_BindId != 0) m_bus->unbindToMessage(m_BindId);
    m_BindId = 0;
    m_BindProcesser.reset();
    // The pending request's callback also captures this object, so it must not be left running.
    if (m_envRequest != 0 && Net::HasInstance()) Net::Instance().CancelHttp(m_envRequest);
    m_envRequest = 0;
    m_loopRunning = false;
}

void NetworkManager::OnDisable() {
    Unhook();
}

void NetworkManager::OnDestroy() {
    Unhook();
    if (g_current == this) g_current = nullptr;
}

void NetworkManager::StartNetworkProcess() {
    // A new loop replaces the old one: only one ever ticks.
    m_loopRunning = true;
    // Allows the restarted loop one new wait for the network.
    m_reachWaitDone = false;
    const double now = TesselEngine::Time::timeAsDouble();
    // A restart right after a step began (a server answering every login with 10001) waits
    // for the next second instead of sending at once, so the servers are not flooded.
    if (now - m_waitStarted >= TickInterval) {
        Tick(now);
    } else {
        m_nextTick = m_waitStarted + TickInterval;
    }
}

void NetworkManager::Update() {
    if (!m_loopRunning) return;
    const double now = TesselEngine::Time::timeAsDouble();
    // The tiny tolerance keeps a rounding error in the sum behind m_nextTick from pushing a due
    // tick to the following frame.
    if (now + 1e-9 >= m_nextTick) Tick(now);
}

// Performs at most one step per call. Each way out either sets m_nextTick or ends the loop; a
// return without that would make Update call again on the next frame.
void NetworkManager::Tick(double now) {
    // A step that keeps failing waits out its delay before it is tried again.
    if (!isWaitRespond && now + 1e-9 < m_notBefore) {
        m_nextTick = m_notBefore;
        return;
    }
    if (!m_reachWaitDone && !IsConnectNetWork()) {
        // Offline, the tick is put off once by NoNetworkWait. The one after it goes on even if
        // there is still no network; a step sent over the bus then fails and falls under the retry
        // delay.
        m_reachWaitDone = true;
        m_nextTick = now + NoNetworkWait;
        return;
    }
    m_reachWaitDone = false;
    Debug::LogError(std::string("当前网络状态 =======>") + ProcessName(curNetworkProcess));
    // At LoginSuccess the flag means "finished" rather than "waiting", so no answer limit applies.
    if (isWaitRespond && curNetworkProcess != NetworkProcess::LoginSuccess && now - m_waitStarted > StepAnswerLimit) {
        Debug::LogWarning(std::string("no answer to the login step, trying again: ") + ProcessName(curNetworkProcess));
        isWaitRespond = false;
        StepFailed();
        m_nextTick = m_notBefore;
        return;
    }
    if (!isWaitRespond) {
        // Set before RunStep, because a send that fails at once clears it again. Setting it
        // afterwards would leave the step waiting for an answer that cannot come.
        isWaitRespond = true;
        m_waitStarted = now;
        if (curNetworkProcess == NetworkProcess::LoginSuccess) {
            // Nothing is left to send, so ticking stops until StartNetworkProcess is called again.
            m_loopRunning = false;
            return;
        }
        RunStep(now);
    }
    // A step that is waiting comes back after each TickInterval to have its answer limit checked;
    // one that has just failed is held back further by m_notBefore.
    m_nextTick = now + TickInterval;
}

void NetworkManager::RunStep(double) {
    const std::string deviceId = TesselEngine::SystemInfo::deviceUniqueIdentifier();
    // Logging in without the password would only be refused again and again.
    if ((curNetworkProcess == NetworkProcess::GetDivideServerIP || curNetworkProcess == NetworkProcess::Login) &&
        m_account && m_account->PasswordLost())
        DropSavedAccount("the saved password cannot be deciphered on this install");
    // If the account was dropped just above, curNetworkProcess is now Regist, and the registration
    // goes out in this same tick.
    switch (curNetworkProcess) {
        case NetworkProcess::GetMasterServerIp:
            GetMasterServerIp();
            break;
        case NetworkProcess::Regist: {
            ActionParam p;
            // Get<T> accepts only the exact stored type, so the types matter here: this is an int,
            // while a literal such as "Test" goes through the const char* overload of Set and is
            // stored as a std::string.
            p.Set("MobileType", 1);
            p.Set("GameType", GameConfig::GameType);
            p.Set("RetailID", "Test");
            p.Set("ClientAppVersion", GameConfig::GameVersion);
            p.Set("DeviceID", deviceId);
            p.Set("ScreenX", TesselEngine::Screen::width());
            p.Set("ScreenY", TesselEngine::Screen::height());
            SendStep(ProtocolMessageDefine::MS_Regist, NetServerType::MainServer, p);
            break;
        }
        case NetworkProcess::GetDivideServerIP: {
            ActionParam p;
            // Without an account an empty text is stored, so the parameter is still present and
            // has its usual type.
            p.Set("Pid", m_account ? m_account->PassportId() : std::string());
            SendStep(ProtocolMessageDefine::MS_GetDivideServerIP, NetServerType::MainServer, p);
            break;
        }
        case NetworkProcess::Login: {
            ActionParam p;
            p.Set("MobileType", 1);
            p.Set("Pid", m_account ? m_account->PassportId() : std::string());
            p.Set("Pwd", m_account ? m_account->Password() : std::string());
            p.Set("DeviceID", deviceId);
            p.Set("GameType", GameConfig::GameType);
            p.Set("ScreenX", TesselEngine::Screen::width());
            p.Set("ScreenY", TesselEngine::Screen::height());
            p.Set("RetailID", "Test");
            // Filled by then: the sequence moves to Login only after a branch address has been
            // stored, or when ReConnect finds one.
            p.Set("ServerID", GameConfig::BranchServerIP);
            p.Set("ClientAppVersion", GameConfig::GameVersion);
            p.Set("UserOrigin", GameConfig::UserOrigin);
            p.Set("MobilePhoneName",
                  TesselEngine::SystemInfo::deviceName() + "-" + TesselEngine::SystemInfo::deviceModel());
            SendStep(ProtocolMessageDefine::BS_Login, NetServerType::BranchServer, p);
            break;
        }
        case NetworkProcess::LoginSuccess:
            break;
    }
}

void NetworkManager::SendStep(int actionId, NetServerType server, const ActionParam& params) {
    Message msg = MessageFactory::CreateServerMessage(actionId, params, false);
    // A step that could not be sent is tried again after its delay.
    if (!sendMessageToServer(msg, server)) {
        isWaitRespond = false;
        StepFailed();
    }
}

void NetworkManager::GetMasterServerIp() {
    Net& net = Net::Instance();
    if (m_envRequest != 0) net.CancelHttp(m_envRequest);
    // Each request gets a new number, which its callback carries along. If request 5 has replaced
    // request 4, a late answer to 4 no longer matches m_envGeneration and OnEnvironment ignores
    // it.
    const int generation = ++m_envGeneration;
    const std::string url =
        GameConfig::HttpIP + "/environment.php?&UserOrigin=" + GameConfig::UserOrigin + "&Version=" + "1.0.0.0";
    m_envRequest = net.HttpGet(url, [this, generation](HttpTransport::Result& r) {
        m_envRequest = 0;
        OnEnvironment(generation, r.error.empty(), r.error, std::string(r.body.begin(), r.body.end()));
    });
    // A zero id means that no request was started, so no callback will come to clear isWaitRespond
    // and count the failure; both are done here.
    if (m_envRequest == 0) {
        Debug::LogError("the connection service address is not an http(s) address: " + GameConfig::HttpIP);
        isWaitRespond = false;
        StepFailed();
    }
}

void NetworkManager::OnEnvironment(int generation, bool ok, const std::string& error, const std::string& body) {
    if (generation != m_envGeneration) return;
    bool advanced = false;
    if (!ok) {
        Debug::LogError(error);
    } else {
        const std::string address = environmentAddress(body);
        // A body of up to three bytes holds nothing after the skipped mark and gets no log line,
        // but the step still counts as failed.
        if (address.empty() && body.size() > 3) Debug::LogError("the connection service sent no usable address");
        if (!address.empty()) {
            advanced = true;
            GameConfig::MasterSeverIP = address;
            Debug::Log("主控地址" + address);
            // The branch address request sends the passport as Pid, so it makes sense only with an
            // account that has one and is past its first login.
            const bool regist = !m_account || m_account->isFirstLogin() || m_account->PassportId().empty();
            if (regist) {
                curNetworkProcess = NetworkProcess::Regist;
                Debug::Log("当前网络状态 =======>获取主服Ip成功 转注册");
            } else {
                curNetworkProcess = NetworkProcess::GetDivideServerIP;
                Debug::Log("当前网络状态 =======>获取主服Ip成功 转获取分服ip");
            }
            Debug::Log("主服ip =======>" + address);
        }
    }
    if (advanced) {
        StepSucceeded();
    } else {
        StepFailed();
    }
    if (curNetworkProcess != NetworkProcess::LoginSuccess) isWaitRespond = false;
}

void NetworkManager::BindProcesser::Receive_Network_Regist_Success_Message(Message& msg) {
    Debug::Log(fmt::format("收到消息 {0}", msg.what));
    NetworkManager& m = m_owner;
    // An answer that arrives while another step is current neither moves the sequence nor counts
    // as a failure.
    const bool asked = m.curNetworkProcess == NetworkProcess::Regist;
    bool advanced = false;
    if (auto r = resultOf(msg); r && asked) {
        const std::string passport = text(*r, "_passportId");
        const std::string password = text(*r, "_password");
        const std::string branch = text(*r, "_serverIP");
        // An answer without passport or password changes nothing: an account is never lost.
        if (!passport.empty() && !password.empty() && m.m_account) {
            m.m_account->SetPassportId(passport);
            m.m_account->SetPassword(password);
            // From now on OnEnvironment chooses the branch address request instead of a new
            // registration.
            m.m_account->SetFirstLogin(false);
            m.m_account->UpdateInfo();
            advanced = true;
            // "NoRecord" is an answer word and not an address, so it is excluded by name whatever
            // the address check says of it.
            if (ServerAddress::IsAcceptable(branch) && branch != "NoRecord") {
                GameConfig::BranchServerIP = branch;
                m.curNetworkProcess = NetworkProcess::Login;
                Debug::Log("当前网络状态 =======>注册成功 转登陆");
            } else {
                // Registered, but the branch address is unusable: ask the master for it.
                m.curNetworkProcess = NetworkProcess::GetDivideServerIP;
            }
        }
    }
    if (advanced) {
        m.StepSucceeded();
    } else if (asked) {
        // Also reached with a complete answer when there is no account object, since the new
        // passport could not be kept.
        m.StepFailed();
    }
    m.isWaitRespond = false;
}

void NetworkManager::BindProcesser::Receive_GetDivideServerIP_Success_Message(Message& msg) {
    Debug::Log(fmt::format("收到消息 {0}", msg.what));
    NetworkManager& m = m_owner;
    const bool asked = m.curNetworkProcess == NetworkProcess::GetDivideServerIP;
    bool advanced = false;
    if (auto r = resultOf(msg); r && asked) {
        const std::string branch = text(*r, "ServerIP");
        if (branch != "NoRecord" && ServerAddress::IsAcceptable(branch)) {
            GameConfig::BranchServerIP = branch;
            m.curNetworkProcess = NetworkProcess::Login;
            Debug::Log("当前网络状态 =======>获取分服ip成功 转登陆");
            Debug::Log("分服ip =======>" + branch);
            advanced = true;
            // A usable address starts the count afresh, so earlier "NoRecord" answers do not weigh
            // on a later request.
            m.m_noRecordAnswers = 0;
        } else if (branch == "NoRecord") {
            // Below NoRecordLimit such an answer is still an ordinary failed step, so a few of
            // them cost only retries and not the account.
            ++m.m_noRecordAnswers;
        }
    }
    if (advanced) {
        m.StepSucceeded();
    } else if (asked && m.m_noRecordAnswers >= NoRecordLimit) {
        // A server that was reset, or another server: the passport will not come back.
        m.DropSavedAccount(fmt::format("the servers answered \"NoRecord\" {0} times in a row", m.m_noRecordAnswers));
    } else if (asked) {
        m.StepFailed();
    }
    m.isWaitRespond = false;
}

void NetworkManager::BindProcesser::Receive_Network_Login_Success_Message(Message& msg) {
    Debug::Log(fmt::format("收到消息 {0}", msg.what));
    NetworkManager& m = m_owner;
    const bool asked = m.curNetworkProcess == NetworkProcess::Login;
    if (auto r = resultOf(msg); r && asked) {
        if (m.m_account) {
            const std::string userId = text(*r, "UserID");
            const std::string passport = text(*r, "PassportId");
            // Only non-empty values replace the stored ones, so a reply that lacks a field does
            // not wipe the user id or the passport.
            if (!userId.empty()) m.m_account->SetUserId(userId);
            if (!passport.empty()) m.m_account->SetPassportId(passport);
            m.m_account->SetDeviceId(TesselEngine::SystemInfo::deviceUniqueIdentifier());
            m.m_account->UpdateInfo();
        }
        m.curNetworkProcess = NetworkProcess::LoginSuccess;
        Debug::Log("当前网络状态 =======>登陆成功");
        m.m_isLoginSucc = true;
        m.StepSucceeded();
        CommonTool::NormalGameRecord("Game_Enter");
    } else if (asked) {
        m.StepFailed();
    }
    // Lets the next tick reach the LoginSuccess branch, which ends the loop.
    m.isWaitRespond = false;
}

void NetworkManager::NetErrorCodeHanler(int errorCode) {
    // Other codes leave the login state as it is.
    if (errorCode == 10001) ReConnect(errorCode);
}

// Goes back to the furthest step whose data is at hand. A known branch address leads to Login, and
// a missing master address to GetMasterServerIp; with only the master address known, the account
// decides between registration and the branch address request.
void NetworkManager::ReConnect(int) {
    // A 10001 in answer to the login itself is a refused login, tried again after its delay.
    const bool loginRefused = curNetworkProcess == NetworkProcess::Login && isWaitRespond;
    // Done before the network check, so IsLoginSuccess turns false even offline, when the rest of
    // the state is left alone.
    m_isLoginSucc = false;
    if (!IsConnectNetWork()) return;
    if (!GameConfig::BranchServerIP.empty()) {
        curNetworkProcess = NetworkProcess::Login;
    } else if (GameConfig::MasterSeverIP.empty()) {
        curNetworkProcess = NetworkProcess::GetMasterServerIp;
    } else if (!m_account || m_account->isFirstLogin()) {
        curNetworkProcess = NetworkProcess::Regist;
    } else if (!m_account->PassportId().empty()) {
        curNetworkProcess = NetworkProcess::GetDivideServerIP;
    } else {
        curNetworkProcess = NetworkProcess::Regist;
    }
    Debug::LogError(std::string("玩家未登录 重置网络状态 =======>") + ProcessName(curNetworkProcess));
    // A refused login keeps its failure count, so three refusals in a row wait 1, 2 and then 4
    // times TickInterval, within the limit. A 10001 at another moment, such as after a finished
    // login, clears the delay.
    if (loginRefused && curNetworkProcess == NetworkProcess::Login) {
        StepFailed();
    } else {
        StepSucceeded();
    }
    isWaitRespond = false;
    if (m_envRequest != 0) Net::Instance().CancelHttp(m_envRequest);
    m_envRequest = 0;
    // An environment result that still arrives for the cancelled request carries the old number
    // and is ignored, so it cannot change the step chosen above.
    ++m_envGeneration;
    StartNetworkProcess();
}

void NetworkManager::NetErrorHanler(int, int actionId, const std::string& strMsg) {
    Debug::LogError(fmt::format("{0}:{1}", actionId, strMsg));
}

void NetworkManager::ReLoginSuccess() {
    // Offline the resend is skipped, not put off until the network returns.
    if (m_bus && IsConnectNetWork()) m_bus->ResendLastServerMessage();
}
