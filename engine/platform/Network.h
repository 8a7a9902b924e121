#pragma once

namespace engine {

// Whether the machine can reach the network, as the platform reports it.
// Desktop runs always can unless the command line says otherwise (--offline,
// --ads offline); the ads facade and the network clock ask here.
class Network {
public:
    static bool IsReachable() { return Reachable(); }
    static void SetReachable(bool reachable) { Reachable() = reachable; }

private:
    static bool& Reachable() {
        static bool reachable = true;
        return reachable;
    }
};

}  // namespace engine
