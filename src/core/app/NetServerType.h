#pragma once
// The two game servers a request can go to.

enum class NetServerType : int { MainServer = 1, BranchServer = 2 };
