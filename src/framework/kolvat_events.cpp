/*
 * Passes raised events on to registered listeners, in the order they registered. Each Raise
 * overload ends in the one taking EventData, which calls the listeners synchronously.
 */
#include "framework/kolvat_events.h"

#include <algorithm>

namespace kolvat {

std::string EventData::ToString() const {
    std::string sender = Sender ? Sender->name : "";
    std::string data = Data ? Data->ToString() : "";
    return sender + " : " + data;
}

void GameEventListener::Init() {
    if (gameEvent) gameEvent->AddListner(this);
}

void GameEventListener::UnInit() {
    if (gameEvent) gameEvent->RemoveListner(this);
}

void GameEvent::Raise(const EventData& data) {
    // The length is re-read at every step: a listener may register or unregister others.
    for (size_t i = 0; i < listners.size(); ++i) listners[i]->OnEventRaised(data);
}

void GameEvent::Raise() { Raise(EventData{}); }

void GameEvent::Raise(engine::GameObject* sender) {
    EventData data;
    data.Sender = sender;
    Raise(data);
}

void GameEvent::Raise(int) { Raise(EventData{}); }

void GameEvent::Raise(const engine::Vector3&) { Raise(EventData{}); }

// A listener already present is not added again, so repeated Init calls still give one response
// per raise.
void GameEvent::AddListner(GameEventListener* listner) {
    if (std::find(listners.begin(), listners.end(), listner) == listners.end()) listners.push_back(listner);
}

// Removing a listener that is not registered does nothing.
void GameEvent::RemoveListner(GameEventListener* listner) { std::erase(listners, listner); }

}  // namespace kolvat

void GameEventListenerCollection::OnEnable() {
    // The event stores the address of each element, so listners must not be resized while this
    // component is enabled.
    for (auto& l : listners) l.Init();
}

void GameEventListenerCollection::OnDisable() {
    for (auto& l : listners) l.UnInit();
}
