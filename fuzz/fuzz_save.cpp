// The save file: what SaveMan does with the text of "zorlan.sav" once it has read it. A file that
// loads must write back to text that loads again to the same record without a warning (else the
// next start would lose or change progress); one that does not must leave the record alone and
// say why, since SaveMan moves it aside and starts afresh.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "levels/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZorlanSaveData save;
    save.lastLevel = "untouched";
    std::string error;
    std::vector<std::string> warnings;
    if (!ZorlanSaveData::FromJson(text, save, error, warnings)) {
        FUZZ_CHECK(!error.empty(), "a refused file says why");
        FUZZ_CHECK(save.lastLevel == "untouched", "a refused file leaves the record alone");
        return 0;
    }
    for (float v : {save.musicVolume, save.sfxVolume, save.haptics}) FUZZ_CHECK(std::isfinite(v), "settings are finite");
    for (const auto& level : save.levels) FUZZ_CHECK(std::isfinite(level.timetaken), "times are finite");

    const std::string written = save.ToJson();
    ZorlanSaveData again;
    std::string againError;
    std::vector<std::string> againWarnings;
    FUZZ_CHECK(ZorlanSaveData::FromJson(written, again, againError, againWarnings), againError.c_str());
    FUZZ_CHECK(againWarnings.empty(), againWarnings.front().c_str());
    FUZZ_CHECK(again.ToJson() == written, "a written record reads back the same");
    return 0;
}
