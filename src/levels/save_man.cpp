/*
 * Moves the save record between memory and its file. LoadFromDisk ends with `data` either read
 * from the file or freshly made, so play can go on after a failed read. Changes made through
 * CurrentSave stay in memory until SaveToDisk runs.
 */
#include "levels/save_man.h"

#include <system_error>

#include "framework/zorlan_singletons.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

using engine::Debug;

ZorlanSaveData& SaveMan::CurrentSave() { return ZorlanSingletons::main->saveMan->data; }

std::filesystem::path SaveMan::GetSavePath() { return engine::Files::DataDir() / dataFilename; }

void SaveMan::LoadFromDisk() {
    const auto path = GetSavePath();
    std::error_code ec;
    // With an error_code a failed check does not throw but answers false, so it is handled like a
    // missing file.
    const bool exists = std::filesystem::exists(path, ec);
    // The old file is left in place here; it is replaced at the next SaveToDisk.
    if (FORCENEW) {
        Debug::Log("Forcing new Save File...");
        NewSaveFile();
        return;
    }
    if (!exists) {
        Debug::Log("Cannot find save file, creating new file...");
        NewSaveFile();
        return;
    }
    std::string error;
    auto text = engine::Files::ReadAll(path, &error);
    std::vector<std::string> warnings;
    if (text && ZorlanSaveData::FromJson(*text, data, error, warnings)) {
        for (auto& w : warnings) Debug::LogWarning("Save file " + path.string() + ": " + w);
        Debug::Log("Loaded save data from " + path.string());
        return;
    }
    // A bad file must not take the player's progress with it silently: keep it for inspection.
    auto aside = engine::Files::MoveAside(path, ".corrupt");
    Debug::LogError("Cannot read save file " + path.string() + " (" + error + "); " +
                    (aside.empty() ? std::string("it could not be moved aside") : "kept it as " + aside.string()) +
                    " and starting a new save");
    NewSaveFile();
}

void SaveMan::SaveToDisk() {
    std::string error;
    if (!engine::Files::WriteAtomic(GetSavePath(), data.ToJson(), &error))
        Debug::LogError("Cannot write save file " + GetSavePath().string() + ": " + error);
}

void SaveMan::ClearSave() {
    // The file has to be rewritten as well, or the next load would bring the old progress back.
    NewSaveFile();
    SaveToDisk();
}
