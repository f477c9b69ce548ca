#pragma once
// What the application object asks of the login process on its object (NetworkManager):
// whether the device reports network reachability, and whether the login has succeeded.
// The login component implements this beside its Behaviour base.

class INetworkState {
public:
    virtual ~INetworkState() = default;
    virtual bool IsConnectNetWork() const = 0;
    virtual bool isLoginSucc() const = 0;
};
