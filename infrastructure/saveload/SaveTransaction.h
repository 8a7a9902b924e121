#pragma once
// Groups the saves of one game action that must agree (the coins spent and
// the sum they paid into a machine, a machine's two flags): they reach the
// disk together when the outermost transaction leaves its scope, or none of
// them does, whether the process is killed before or an exception leaves the
// scope. Transactions nest: an action inside another commits with it.
#include <exception>

#include "infrastructure/saveload/ISaveLoadService.h"

namespace shopfloor {

class SaveTransaction {
public:
    explicit SaveTransaction(ISaveLoadService& service)
        : _service(service), _exceptionsAtStart(std::uncaught_exceptions()) {
        _service.BeginTransaction();
    }
    ~SaveTransaction() {
        if (std::uncaught_exceptions() > _exceptionsAtStart) {
            _service.RollbackTransaction();
        } else {
            _service.CommitTransaction();
        }
    }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

private:
    ISaveLoadService& _service;
    int _exceptionsAtStart;
};

}  // namespace shopfloor
