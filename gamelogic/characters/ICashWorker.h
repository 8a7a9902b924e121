#pragma once

namespace shopfloor {

// Someone who can work a cash desk: while registered there, the desk's
// processing duration is multiplied by ProcessingCoeff.
class ICashWorker {
public:
    virtual ~ICashWorker() = default;
    virtual float ProcessingCoeff() const = 0;
};

}  // namespace shopfloor
