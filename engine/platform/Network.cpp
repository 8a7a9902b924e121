/*
 * Reads and writes one reachability flag of the current runtime; nothing here probes the network.
 */
#include "engine/platform/Network.h"

#include "engine/core/Runtime.h"

namespace engine {

bool Network::IsReachable() { return Runtime::Current("engine::Network").networkReachable; }

void Network::SetReachable(bool reachable) { Runtime::Current("engine::Network").networkReachable = reachable; }

}  // namespace engine
