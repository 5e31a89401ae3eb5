#pragma once
// Game events and their listeners (namespace kolvat): assets that components raise and that
// editor-wired responses listen to, so that components need not know each other.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace kolvat {

// Something carried in an event: a reading record of the gesture bridge, for example.
struct EventPayload {
    virtual ~EventPayload() = default;
    virtual std::string ToString() const = 0;
};

struct EventData {
    engine::Ref<engine::GameObject> Sender;
    std::shared_ptr<const EventPayload> Data;

    // "<sender> : <data>", an absent part as empty text.
    std::string ToString() const;
};

// The callbacks wired to a listener, run in wiring order with the same data.
class EventResponse {
public:
    void AddListener(std::function<void(const EventData&)> callback) { callbacks_.Subscribe(std::move(callback)); }
    void Invoke(const EventData& data) { callbacks_.Invoke(data); }
    bool HasListeners() const { return callbacks_.HasListeners(); }

private:
    engine::Event<const EventData&> callbacks_;
};

class GameEvent;

// A plain listener embedded in a component; registered with its event while that component is enabled.
class GameEventListener {
public:
    std::string name;
    GameEvent* gameEvent = nullptr;
    EventResponse eventResponse;

    void Init();
    void UnInit();
    void OnEventRaised(const EventData& data) { eventResponse.Invoke(data); }
    void OnEventRaised() { eventResponse.Invoke(EventData{}); }
    void OnEventRaised(int) { eventResponse.Invoke(EventData{}); }
    void OnEventRaised(const engine::Vector3&) { eventResponse.Invoke(EventData{}); }
};

class GameEvent : public engine::Asset {
public:
    void Raise();
    void Raise(engine::GameObject* sender);
    void Raise(const EventData& data);
    void Raise(int incInt);                              // the number is not passed on
    void Raise(const engine::Vector3& vector3Parameter);  // nor is the vector
    void RaiseSilent() { Raise(); }

    void AddListner(GameEventListener* listner);
    void RemoveListner(GameEventListener* listner);
    size_t listenerCount() const { return listners.size(); }

private:
    // Listeners unregister on disable, which always precedes their component's destruction.
    std::vector<GameEventListener*> listners;
};

}  // namespace kolvat

// A scene component holding editor-set listeners: registered on enable, unregistered on disable.
class GameEventListenerCollection : public engine::Behaviour {
public:
    std::vector<kolvat::GameEventListener> listners;

    void OnEnable() override;
    void OnDisable() override;
};
