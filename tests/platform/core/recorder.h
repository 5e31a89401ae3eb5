/*
 * Gives tests a call trace they can compare as one string. Each Recorder appends "id:Moment" to a
 * Journal that several recorders may share, so the entries keep the order of calls across objects.
 * The Journal is held by plain pointer and not owned, so it must outlive its recorders.
 */
#pragma once
// A behaviour that writes every moment it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace testkit {

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string e) { entries.push_back(std::move(e)); }
    std::string Joined() const {
        std::string out;
        // The blank goes in front of an entry once there is text, so "A:Awake" and "A:Start" give
        // "A:Awake A:Start" with no space at the end.
        for (auto& e : entries) out += (out.empty() ? "" : " ") + e;
        return out;
    }
    void Clear() { entries.clear(); }
};

class Recorder : public engine::Behaviour {
public:
    Recorder(Journal* j, std::string name, bool frames = true) : journal(j), id(std::move(name)), recordFrames(frames) {}
    Journal* journal;
    std::string id;
    bool recordFrames;  // FixedUpdate/Update/LateUpdate

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { if (recordFrames) Add("Fixed"); }
    void Update() override { if (recordFrames) Add("Update"); }
    void LateUpdate() override { if (recordFrames) Add("Late"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* moment) {
        // A null journal is allowed and makes the recorder silent.
        if (journal) journal->Add(id + ":" + moment);
    }
};

}  // namespace testkit
