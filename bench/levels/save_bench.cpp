// Writing and reading a grown-up save: 500 birds in the flock and 50 level entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "levels/save_data.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace {

// Bird ids are distinct, ten to a level: i = 137 gives "Level_13_bird_7". The 500 birds therefore
// cover Level_0 to Level_49, the same names as the level entries made below.
ZorlanSaveData BigSave() {
    ZorlanSaveData d;
    d.lastLevel = "Jungle_2";
    for (int i = 0; i < 500; ++i) d.flock.AddBird("Level_" + std::to_string(i / 10) + "_bird_" + std::to_string(i % 10));
    for (int i = 0; i < 50; ++i) {
        // Taken by reference, so the assignments below change the entry held in d.
        auto& l = d.GetLevel("Level_" + std::to_string(i));
        l.completed = true;
        l.rating = i % 4;
        l.timetaken = 60.5f + static_cast<float>(i);
        l.totalBirdsCollected = i % 7;
    }
    return d;
}

void BM_SaveWriteAndRead(benchmark::State& state) {
    engine::LogSetup::SetStderr(false);
    // The process id in the name keeps two benchmark runs at the same time from overwriting each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() / ("flockchase-bench-" + std::to_string(::getpid()) + ".sav");
    const ZorlanSaveData save = BigSave();
    for (auto _ : state) {
        engine::Files::WriteAtomic(path, save.ToJson());
        auto text = engine::Files::ReadAll(path);
        // A new target each iteration, so that every parse starts from a default save and not from
        // the previous result.
        ZorlanSaveData back;
        std::string error;
        std::vector<std::string> warnings;
        ZorlanSaveData::FromJson(*text, back, error, warnings);
        benchmark::DoNotOptimize(back.flock.birdIds.size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveWriteAndRead)->Unit(benchmark::kMicrosecond);

// The same round trip without the file, so the time that BM_SaveWriteAndRead takes beyond this is
// roughly the cost of the disk write and read.
void BM_SaveSerializeOnly(benchmark::State& state) {
    const ZorlanSaveData save = BigSave();
    for (auto _ : state) {
        std::string text = save.ToJson();
        ZorlanSaveData back;
        std::string error;
        std::vector<std::string> warnings;
        ZorlanSaveData::FromJson(text, back, error, warnings);
        benchmark::DoNotOptimize(back.levels.size());
    }
}
BENCHMARK(BM_SaveSerializeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
