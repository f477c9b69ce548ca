#pragma once

namespace TesselEngine {

// What the device reports about its internet connection. Desktops have no carrier network;
// the value exists so game code written for both reads the same.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

} // namespace TesselEngine
