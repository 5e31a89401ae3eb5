/*
 * Stores parameters in a vector searched from the front by key. Set and operator[] look for the
 * key before appending, so each key occurs once.
 */
#include "platform/services/analytics_event.h"

#include <algorithm>

namespace engine {

AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
    // Going through Set lets a repeated key keep its first place and take its last value: a=1,
    // b=2, a=3 becomes a=3, b=2.
    for (const Entry& e : entries) Set(e.first, e.second);
}

void AnalyticsParams::Set(std::string key, AnalyticsValue value) {
    for (Entry& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(std::move(key), std::move(value));
}

AnalyticsValue& AnalyticsParams::operator[](std::string_view key) {
    for (Entry& e : entries_)
        if (e.first == key) return e.second;
    // The reference points into the vector, so adding another key may invalidate it.
    return entries_.emplace_back(std::string(key), AnalyticsValue{}).second;
}

const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
    for (const Entry& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

bool AnalyticsParams::operator==(const AnalyticsParams& other) const {
    // With equal sizes and unique keys, checking one direction is enough.
    if (size() != other.size()) return false;
    return std::all_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        const AnalyticsValue* v = other.Find(e.first);
        return v && *v == e.second;
    });
}

}  // namespace engine
