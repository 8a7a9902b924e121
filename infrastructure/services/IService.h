#pragma once

namespace shopfloor {

// Marker base of every service interface.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace shopfloor
