#pragma once
// Typed access to the persistent store. Every save is on disk when it returns.
#include <string>
#include <string_view>

#include "infrastructure/services/IService.h"

namespace shopfloor {

class ISaveLoadService : public IService {
public:
    virtual void SaveInt(std::string_view saveKey, int value) = 0;
    // True and the stored value if the key holds an integer; else false and 0.
    virtual bool TryLoadInt(std::string_view saveKey, int& value) const = 0;
    virtual int LoadInt(std::string_view saveKey, int defaultValue) const = 0;

    virtual void SaveFloat(std::string_view saveKey, float value) = 0;
    virtual bool TryLoadFloat(std::string_view saveKey, float& value) const = 0;
    virtual float LoadFloat(std::string_view saveKey, float defaultValue) const = 0;

    virtual void SaveString(std::string_view saveKey, std::string_view value) = 0;
    virtual bool TryLoadString(std::string_view saveKey, std::string& value) const = 0;
    virtual std::string LoadString(std::string_view saveKey, std::string_view defaultValue) const = 0;

    // Booleans are the integers 1 and 0; any other integer reads as false.
    virtual void SaveBool(std::string_view saveKey, bool value) = 0;
    virtual bool TryLoadBool(std::string_view saveKey, bool& value) const = 0;
    virtual bool LoadBool(std::string_view saveKey, bool defaultValue) const = 0;

    // Deletes every key of the store.
    virtual void CleanAllData() = 0;

    // The saves between Begin and the matching end reach the disk together,
    // or none does. Use SaveTransaction rather than these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

}  // namespace shopfloor
