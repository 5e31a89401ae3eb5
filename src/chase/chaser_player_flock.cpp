/*
 * Hands each recruited bird its place in the formation. AddToFlock appends a bird and gives it a
 * first offset, then Update rewrites the index and scaled offset of the live birds every frame.
 * Both take the offset from SlotPosition, and a bird's place in the list is its slot index, so
 * reordering the list would move birds.
 */
#include "chase/chaser_player_flock.h"

#include <algorithm>

#include <fmt/format.h>

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/flocked_chase_bird.h"
#include "flock/flock_formation.h"
#include "platform/core/log.h"

using engine::Vector3;

void ChaserPlayerFlock::Awake() {
    player = GetComponent<ChaserPlayer>();
    if (FlockFormation* formationTemplate = formation.get())
        formation = formationTemplate->MakeCopy(formationTemplate->transform().parent());
}

void ChaserPlayerFlock::AddToFlock(FlockedChaseBird& bird) {
    // Returning before the append keeps a repeated call from taking a second slot or counting the
    // bird twice.
    if (std::find(flock.begin(), flock.end(), &bird) != flock.end()) return;
    flock.emplace_back(&bird);
    // Unscaled for now: the next update applies the formation's scale.
    if (formation) {
        bird.isFlockFormation = true;
        bird.flockFormationPosition = SlotPosition(Count() - 1);
    }
    ChaseSequence::currentStats->birdsCollected += 1;
}

void ChaserPlayerFlock::Update() {
    if (!formation) return;
    for (int i = 0; i < Count(); ++i) {
        FlockedChaseBird* bird = flock[i].get();
        // A null entry is skipped but still uses up its index, so the birds after it keep their
        // slots.
        if (!bird) continue;
        bird->isFlockFormation = true;
        bird->flockNumber = i;
        bird->flockFormationPosition = SlotPosition(i) * formation->scale;
    }
}

Vector3 ChaserPlayerFlock::SlotPosition(int index) {
    if (!formation) return {0, 0, 0};
    const auto& slots = formation->positions;
    const int count = static_cast<int>(slots.size());
    if (index < count) {
        const FlockFormationPosition* slot = slots[index].get();
        return slot ? slot->position() : Vector3{0, 0, 0};
    }
    if (!_overfullLogged) {
        _overfullLogged = true;
        engine::Debug::LogError(fmt::format(
            "ChaserPlayerFlock '{}': the formation has {} slots for {} birds; the extra birds line up behind the last slot",
            gameObject().name, count, Count()));
    }
    const FlockFormationPosition* last = count > 0 ? slots[count - 1].get() : nullptr;
    const Vector3 base = last ? last->position() : Vector3{0, 0, 0};
    // Zero means not worked out yet. SlotSpacing always returns more than zero, so the pairwise
    // search runs once and later changes to the slots don't alter the spacing.
    if (_slotSpacing <= 0) _slotSpacing = SlotSpacing();
    // With 5 slots, index 5 sits one spacing behind the last slot and index 6 two.
    return base + Vector3{0, 0, -_slotSpacing * static_cast<float>(index - count + 1)};
}

// How close the two closest slots come; one unit without two distinct slots.
float ChaserPlayerFlock::SlotSpacing() const {
    float spacing = 0;
    const auto& slots = formation->positions;
    for (size_t a = 0; a < slots.size(); ++a)
        for (size_t b = a + 1; b < slots.size(); ++b) {
            if (!slots[a] || !slots[b]) continue;
            const float d = Vector3::Distance(slots[a]->position(), slots[b]->position());
            // Slots at the same point are ignored, as a zero spacing would stack the extra birds.
            if (d > 0 && (spacing == 0 || d < spacing)) spacing = d;
        }
    return spacing > 0 ? spacing : 1.f;
}
