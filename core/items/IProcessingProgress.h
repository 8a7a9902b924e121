#pragma once
// The role of something whose processing a progress viewer shows (a service
// station): whether it is processing, how much of it is left, and the event
// told when processing starts or ends.
#include "engine/core/Event.h"

namespace shopfloor {

class IProcessingProgress {
public:
    virtual ~IProcessingProgress() = default;
    virtual bool IsProcessing() const = 0;
    // The share still to run: 1 at the start, falling to 0.
    virtual float ProcessingProgress() const = 0;
    virtual engine::Event<bool>& ProcessingStatusChanged() = 0;
};

}  // namespace shopfloor
