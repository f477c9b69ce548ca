#pragma once
// Server action ids the game uses. MS_ actions go to the master server, BS_ to the branch server.

class ProtocolMessageDefine {
public:
    static constexpr int MS_GetDivideServerIP = 17002;
    static constexpr int MS_CheckUserIsRegister = 17005;
    static constexpr int BS_NormalGameRecord = 19801;
    static constexpr int BS_StatusGameRecord = 19804;
    static constexpr int MS_Regist = 21002;
    static constexpr int BS_Login = 21004;
};
