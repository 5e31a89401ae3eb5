// The table of event sounds and SoundEvent.
#include <array>

#include "content/sound/event_sounds.h"
#include "content/sound/sound.h"

namespace content::sound {
namespace {

using Generator = Mono (*)(int variation, int rate);

// Keeps an event's public description beside the function that makes it, so one row in the table
// below adds both.
struct Entry {
    EventInfo info;
    Generator make;
};

// Wing and air sounds vary most per play; musical cues not at all.
constexpr std::array kEvents = {
    Entry{{"Bush_Rustle", 3, false, 0.9f, 1.1f}, events::BushRustle},
    Entry{{"Earthquake", 2, false, 0.95f, 1.05f}, events::Earthquake},
    Entry{{"FartCloud_Enter", 2, false, 0.9f, 1.1f}, events::FartCloudEnter},
    Entry{{"FartCloud_Emit", 3, false, 0.85f, 1.15f}, events::FartCloudEmit},
    Entry{{"FartCloud_Success", 2, false, 1, 1}, events::FartCloudSuccess},
    Entry{{"TrickCloud_Emit", 3, false, 0.9f, 1.1f}, events::TrickCloudEmit},
    Entry{{"TrickCloud_Enter", 2, false, 0.95f, 1.05f}, events::TrickCloudEnter},
    Entry{{"TrickCloud_Success", 2, false, 1, 1}, events::TrickCloudSuccess},
    Entry{{"Tree_Falling", 2, false, 0.95f, 1.05f}, events::TreeFalling},
    Entry{{"Rain", 1, true, 1, 1}, events::Rain},
    Entry{{"Lightning_Flash", 3, false, 0.9f, 1.1f}, events::Thunder},
    Entry{{"LevelSelect_Focus", 2, false, 1, 1}, events::LevelFocus},
    Entry{{"LevelSelect_UnFocus", 1, false, 1, 1}, events::LevelUnfocus},
    Entry{{"LevelSelect_Play", 1, false, 1, 1}, events::LevelPlay},
    Entry{{"HeroBird_Flap", 3, false, 0.85f, 1.15f}, events::HeroFlap},
    Entry{{"HeroBird_Swoosh", 3, false, 0.85f, 1.15f}, events::HeroSwoosh},
    Entry{{"HeroBird_Squack", 3, false, 0.92f, 1.08f}, events::HeroSquawk},
    Entry{{"HeroBird_Trick", 2, false, 0.95f, 1.05f}, events::HeroTrick},
    Entry{{"BossBird_Squack", 2, false, 0.92f, 1.05f}, events::BossSquawk},
    Entry{{"RoamingBird_Squack", 4, false, 0.9f, 1.12f}, events::RoamingSquawk},
    Entry{{"RoamingBird_Trick", 2, false, 0.95f, 1.08f}, events::RoamingTrick},
    Entry{{"BirdPickup_Activate", 2, false, 1, 1}, events::PickupSparkle},
    Entry{{"UI_Button_Click", 2, false, 0.97f, 1.03f}, events::ButtonClick},
    Entry{{"Boss_Stinger", 1, false, 1, 1}, events::BossStinger},
    Entry{{"Win_Stinger", 1, false, 1, 1}, events::WinStinger},
    Entry{{"Contrail_Enter", 2, false, 0.95f, 1.05f}, events::ContrailEnter},
    Entry{{"Victory_Stinger", 1, false, 1, 1}, events::VictoryStinger},
    Entry{{"Failure_Stinger", 1, false, 1, 1}, events::FailureStinger},
};

// Events hands out a contiguous run of EventInfo, which kEvents cannot give because a generator
// pointer sits between the infos. They are copied out at compile time in the same order, so the
// two arrays cannot drift apart.
constexpr std::array<EventInfo, kEvents.size()> kInfos = [] {
    std::array<EventInfo, kEvents.size()> infos{};
    for (size_t i = 0; i < kEvents.size(); ++i) infos[i] = kEvents[i].info;
    return infos;
}();

// An exact, case-sensitive match from the top; if a name were listed twice, the first row would
// win. Callers must use the spelling in the table, such as HeroBird_Squack.
const Entry* FindEntry(std::string_view name) {
    for (const Entry& e : kEvents)
        if (e.info.name == name) return &e;
    return nullptr;
}

}  // namespace

std::span<const EventInfo> Events() { return kInfos; }

// The pointer leads into kEvents, not into the array behind Events, so compare events by name and
// not by address. It stays valid for the whole run.
const EventInfo* FindEvent(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? &e->info : nullptr;
}

int VariationCount(std::string_view audioEventName) {
    const Entry* e = FindEntry(audioEventName);
    // An unknown name counts as 0 variations, so check for that before picking one at random.
    return e ? e->info.variations : 0;
}

std::vector<float> SoundEvent(std::string_view audioEventName, int variation, int sampleRate) {
    const Entry* e = FindEntry(audioEventName);
    // The generators rely on this check for their variation. Bush_Rustle has 3, so 0, 1 and 2 are
    // made, while 3 or -1 gives an empty vector, as do an unknown name and a rate below 8000.
    if (!e || variation < 0 || variation >= e->info.variations || sampleRate < 8000) return {};
    return e->make(variation, sampleRate);
}

}  // namespace content::sound
