#pragma once
// The static settings of the build, set once at start-up. The two server addresses are
// filled in by the login process.
#include <string>

class GameConfig {
public:
    static inline bool IsDebug = false;
    static inline std::string UserOrigin = "NQGPAnt1";
    static inline std::string GameVersion = "1.1.21";
    static inline int VersionCode = 1;
    static inline int GameType = 1;
    // The connection service answers the master-server query; the desktop build talks to
    // the embedded stand-in server on loopback unless --server says otherwise.
    static inline std::string HttpIP = "http://127.0.0.1:8080/";
    static inline std::string MasterSeverIP;
    static inline std::string BranchServerIP;
};
