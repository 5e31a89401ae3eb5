#pragma once
// An analytics event: a name and a table of parameters, each a text, a whole number, a decimal
// number or a flag. The table keeps the order in which its entries were added.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries);

    // Adds the entry, or replaces the value of an existing key in place.
    void Set(std::string key, AnalyticsValue value);
    // The value of `key`, added as an empty text if missing.
    AnalyticsValue& operator[](std::string_view key);
    const AnalyticsValue* Find(std::string_view key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Same keys with the same values, in any order.
    bool operator==(const AnalyticsParams& other) const;

private:
    std::vector<Entry> entries_;
};

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace engine
