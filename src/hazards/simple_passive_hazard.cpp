#include "hazards/simple_passive_hazard.h"

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chaser_player.h"
#include "haptics/haptic_man.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

void SimplePassiveHazard::OnTriggerEnter(engine::Collider& other) {
    if (triggered || !other.gameObject().CompareTag("Player")) return;
    AudioMan::Play(AudioEvent::Bush_Rustle, gameObject(), 1, std::nullopt);
    // The shake swings each way and comes back to the rotation the bush stood at.
    engine::Tween::RotateAround(&transform(), {1, 0, 0}, kWobbleAngle, kWobbleTime).SetEase(engine::Ease::Shake);
    triggered = true;
    if (ChaserPlayer* player = ChaserPlayer::main.get().get()) player->Stun(kStunTime);
    HapticMan::EnterHazardSmall();
}
