#pragma once
// The player's progress and settings: one record, written as "zorlan.sav".
#include <cstdint>
#include <string>
#include <vector>

class ZorlanLevel;

class ZorlanSaveData {
public:
    struct Flock {
        std::vector<std::string> birdIds;
        void AddBird(const std::string& id);
        bool HasBird(const std::string& id) const;
    };
    struct Level {
        std::string id;
        bool completed = false;
        int32_t totalBirdsCollected = 0;
        float timetaken = 0;
        int32_t lastRating = 0;
        int32_t rating = 0;
        void UpdateLastRating() { lastRating = rating; }
    };

    std::string lastLevel;
    Flock flock;
    std::vector<Level> levels;
    float musicVolume = 1;
    float sfxVolume = 1;
    float haptics = 1;
    bool isNew = true;
    bool showedLevelPan = false;

    // The entry for `id`, appended with defaults when missing. The reference stays valid until the
    // next lookup of a new id.
    Level& GetLevel(const std::string& id);
    Level& GetLevel(const ZorlanLevel& level);

    // The save file's text: indented JSON with the members in the record's order.
    std::string ToJson() const;
    // Members present overwrite the defaults; missing ones keep them; unknown ones are ignored.
    // A member of the wrong type keeps its default and is reported in `warnings`; a number outside
    // its range (volumes and the haptics switch 0..1, ratings 0..3, counts and times 0 or more) is
    // corrected to the nearest end of it and reported there too.
    // Returns false (and the reason in `error`) when the text is not a JSON object.
    static bool FromJson(const std::string& text, ZorlanSaveData& out, std::string& error,
                         std::vector<std::string>& warnings);
};
