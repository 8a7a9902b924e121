/*
 * Declares the save interface's implementation as matching groups per value type: a save, a load
 * that tells whether the key existed, and a load with a fallback. Calls between BeginTransaction
 * and CommitTransaction form one group, which SaveTransaction opens and closes by scope.
 */
#pragma once
// ISaveLoadService on the process-wide store (engine::Prefs). Holds no state.
#include "infrastructure/saveload/ISaveLoadService.h"

namespace shopfloor {

class SaveLoadService : public ISaveLoadService {
public:
    void SaveInt(std::string_view saveKey, int value) override;
    bool TryLoadInt(std::string_view saveKey, int& value) const override;
    int LoadInt(std::string_view saveKey, int defaultValue) const override;

    void SaveFloat(std::string_view saveKey, float value) override;
    bool TryLoadFloat(std::string_view saveKey, float& value) const override;
    float LoadFloat(std::string_view saveKey, float defaultValue) const override;

    void SaveString(std::string_view saveKey, std::string_view value) override;
    bool TryLoadString(std::string_view saveKey, std::string& value) const override;
    std::string LoadString(std::string_view saveKey, std::string_view defaultValue) const override;

    // Shares its keys with the int methods: SaveBool(key, true) is read back by LoadInt as 1.
    void SaveBool(std::string_view saveKey, bool value) override;
    bool TryLoadBool(std::string_view saveKey, bool& value) const override;
    bool LoadBool(std::string_view saveKey, bool defaultValue) const override;

    void CleanAllData() override;

    // Every begin needs exactly one commit or rollback, also when an exception passes through.
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
};

}  // namespace shopfloor
