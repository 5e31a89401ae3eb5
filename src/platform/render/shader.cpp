/*
 * Gives property names stable integer ids and looks up or registers shaders by name. Ids live in
 * one table for the whole process, while shaders belong to the current World's assets.
 */
#include "platform/render/shader.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/builtin_shaders.h"

namespace engine {

namespace {
// Property ids only ever grow and never change meaning, so one table serves the whole process
// (ids kept in class-wide constants stay valid from World to World).
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    // Indexed by id. A deque does not move its elements when it grows at the end, so references
    // returned by IDToName stay valid.
    std::deque<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames table;
    return table;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& table = Names();
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end()) return it->second;
    // The next id is the current count, read before the name is added: the first name gets 0, the
    // second 1.
    int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& Shader::IDToName(int id) {
    static const std::string unknown;
    auto& table = Names();
    if (id < 0 || id >= static_cast<int>(table.names.size())) return unknown;
    return table.names[static_cast<size_t>(id)];
}

Shader* Shader::Find(std::string_view name) {
    auto& assets = World::current().assets();
    if (auto* s = assets.Find<Shader>(name)) return s;
    // Built-ins are tried only after the World's assets, so a shader already registered under that
    // name wins.
    if (auto* s = RegisterBuiltinShader(name)) return s;
    Debug::LogWarning("Shader::Find: no shader named '" + std::string(name) + "'");
    return nullptr;
}

Shader* Shader::Register(std::string_view name, int renderQueue) {
    auto& assets = World::current().assets();
    // An existing shader keeps its own queue; the renderQueue argument counts only for a new one.
    if (auto* s = assets.Find<Shader>(name)) return s;
    return assets.Create<Shader>(std::string(name), renderQueue);
}

}  // namespace engine
