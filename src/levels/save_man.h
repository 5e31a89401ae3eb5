#pragma once
// SaveMan: the save record in memory and its file "zorlan.sav" in the data directory.
#include <filesystem>
#include <string>

#include "levels/save_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

class SaveMan : public engine::Behaviour {
public:
    ZorlanSaveData data;

    static inline engine::ClassWide<bool> UNLOCKALL{false};
    static inline engine::ClassWide<bool> FORCENEW{false};
    static constexpr const char* dataFilename = "zorlan.sav";

    static ZorlanSaveData& CurrentSave();
    static std::filesystem::path GetSavePath();

    // Reads the file, or starts a new record when there is none. A file that cannot be read or
    // parsed is moved aside (as "zorlan.sav.corrupt", numbered when taken) and a new record starts.
    void LoadFromDisk();
    // Replaces the file atomically with the record.
    void SaveToDisk();
    void NewSaveFile() { data = ZorlanSaveData(); }
    void ClearSave();
    void Init() { data = ZorlanSaveData(); }
};
