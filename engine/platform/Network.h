#pragma once

namespace engine {

// Whether the machine can reach the network, as the platform reports it (the
// current runtime's answer). Desktop runs always can unless the command line
// says otherwise (--offline, --ads offline); the ads facade and the network
// clock ask here.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace engine
