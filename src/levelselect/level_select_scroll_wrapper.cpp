/*
 * Slides the map's camera along splines that are joined into a chain by links. Each frame Update
 * turns pointer travel into velocity and velocity into dist, and Place turns dist into a position.
 * Pulled far enough past a margin, a wrapper hands the pointer position and the brain's target to
 * its neighbour and switches its own object off, so the neighbour's Update carries on the same
 * drag. The static functions work on the whole chain, starting from whichever wrapper they are
 * given.
 */
#include "levelselect/level_select_scroll_wrapper.h"

#include <algorithm>
#include <cmath>

#include "framework/time_man.h"
#include "framework/tovachine_brain.h"
#include "levelselect/level_select_links.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/spline/spline.h"

using engine::Mathf;
using engine::Vector3;

engine::VirtualCamera* LevelSelectScrollWrapper::cam() const { return GetComponentInChildren<engine::VirtualCamera>(true); }

std::vector<LevelSelectScrollWrapper*> LevelSelectScrollWrapper::Chain(LevelSelectScrollWrapper& first) {
    // The vector is both result and work queue: it grows while being walked, so the walk goes by
    // index, and the search for duplicates ends it when two wrappers link back to each other.
    std::vector<LevelSelectScrollWrapper*> chain{&first};
    for (size_t i = 0; i < chain.size(); ++i)
        for (LevelSelectScrollWrapper* link : {chain[i]->bottomLink.get(), chain[i]->topLink.get()})
            if (link && std::find(chain.begin(), chain.end(), link) == chain.end()) chain.push_back(link);
    return chain;
}

LevelSelectScrollWrapper& LevelSelectScrollWrapper::Active(LevelSelectScrollWrapper& first) {
    for (LevelSelectScrollWrapper* w : Chain(first))
        if (w->gameObject().activeInHierarchy()) return *w;
    return first;
}

void LevelSelectScrollWrapper::SetChainEnabled(LevelSelectScrollWrapper& first, bool enabled) {
    // Switches the components, not their objects, so Active still finds the same wrapper
    // afterwards.
    for (LevelSelectScrollWrapper* w : Chain(first)) w->SetEnabled(enabled);
}

LevelSelectScrollWrapper& LevelSelectScrollWrapper::ResumeLookingAt(LevelSelectScrollWrapper& first, const Vector3& worldPoint) {
    const auto chain = Chain(first);
    LevelSelectScrollWrapper* best = nullptr;
    float bestDist = 0, bestMiss = Mathf::Infinity;
    for (LevelSelectScrollWrapper* w : chain) {
        engine::Spline* spline = w->cameraSpline.get();
        if (!spline) continue;
        // The camera rides at a fixed offset from the wrapper, looking a fixed way.
        engine::VirtualCamera* camera = w->cam();
        // Taken from where both stand now, so a wrapper can be tried anywhere on its spline
        // without being moved.
        const Vector3 offset = camera ? camera->transform().position() - w->transform().position() : Vector3::zero;
        const Vector3 forward = camera ? camera->transform().forward() : w->transform().forward();
        const float length = spline->length();
        // One sample per unit: a spline of length 10 is tried at 3, 4, 5, 6 and 7, and one shorter
        // than 6 still gets the sample at 3.
        for (float along = kMargin; along <= std::max(kMargin, length - kMargin); along += 1) {
            const Vector3 eye = spline->GetWorldPosition(spline->DistanceToTF(along)) + offset;
            const Vector3 v = worldPoint - eye;
            const float ahead = Vector3::Dot(v, forward);
            if (ahead <= 0) continue;
            // What is left of v without its part along forward is the distance from the line of
            // sight: v (3, 0, 4) with forward (0, 0, 1) misses by 3.
            const float miss = (v - forward * ahead).magnitude();
            if (miss < bestMiss) best = w, bestMiss = miss, bestDist = along;
        }
    }
    // Without a spline, or with the point behind every sample, nothing is moved or switched.
    if (!best) return Active(first);
    for (LevelSelectScrollWrapper* w : chain)
        if (w != best) w->gameObject().SetActive(false);
    best->gameObject().SetActive(true);
    best->dist = bestDist;
    best->velocity = 0;
    best->Place();
    return *best;
}

void LevelSelectScrollWrapper::Place() {
    if (engine::Spline* spline = cameraSpline.get()) transform().SetPosition(spline->GetWorldPosition(spline->DistanceToTF(dist)));
}

void LevelSelectScrollWrapper::HandOver(LevelSelectScrollWrapper& link, float linkDist, const Vector3& p) {
    link.dist = linkDist;
    link.velocity = 0;
    // The neighbour measures its first delta from here, not from wherever it last saw the pointer.
    link.lastMouse = {p.x, p.y, 0};
    link.gameObject().SetActive(true);
    link.scrollDelay = 1.5f;
    // The brain follows the free camera across the hand-over.
    TovachineBrain* brain = levelselect::Brain();
    engine::VirtualCamera* mine = cam();
    // The brain is redirected only if it was showing this wrapper's camera; any other target is
    // left alone.
    if (brain && mine && brain->targetCam.get() == mine) brain->targetCam = link.cam();
    gameObject().SetActive(false);
}

void LevelSelectScrollWrapper::Update() {
    engine::Spline* spline = cameraSpline.get();
    if (!spline || TimeMan::isPaused()) return;
    const float dt = engine::Time::deltaTime;

    // Pointer, in screen widths on both axes.
    const bool touching = engine::Input::GetMouseButton(0);
    const engine::Vector2 mouse = engine::Input::mousePosition();
    // Dividing both axes by the width keeps equal pixel distances equal, and the lower bound of 1
    // avoids a division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const Vector3 p{mouse.x / width, mouse.y / width, 0};
    Vector3 delta = (p - lastMouse) * sensitivity;
    if (invert) delta = delta * -1.f;

    // Damped input just after a hand-over.
    if (scrollDelay > 0) delta = delta * 0.1f;
    scrollDelay -= dt;

    // Before the start margin the drag stiffens and, pulled far enough, hands over to the spline below;
    // released, the camera springs back.
    const float length = spline->length();
    if (dist < kMargin) {
        if (touching) {
            const float over = kMargin - dist;
            // At dist 2.25 the pull is 0.75, half of 1.5, so the drag keeps 0.55 of its strength.
            delta = delta * Mathf::Lerp(1, 0.1f, Mathf::Abs(over) / 1.5f);
            if (over > 1 && bottomLink) {
                HandOver(*bottomLink, bottomLink->cameraSpline ? bottomLink->cameraSpline->length() - kMargin : kMargin, p);
                // Leaves this wrapper resting on its margin, not still pulled past the hand-over
                // point.
                dist = kMargin;
                return;
            }
        } else {
            // The exponent makes the decay independent of frame rate: 0.7 for a 1/60 s frame, 0.49
            // for a 1/30 s one.
            velocity *= std::pow(0.7f, dt * 60);
            dist = Mathf::Lerp(dist, kMargin, dt * 5);
        }
    }

    // Past the end margin the same, handing over to the spline above.
    if (dist > length - kMargin) {
        if (touching) {
            // Negative here: with length 20 and dist 18.5 it is -1.5, enough to hand over.
            const float over = (length - kMargin) - dist;
            delta = delta * Mathf::Lerp(1, 0.1f, Mathf::Abs(over) / 1.5f);
            if (over < -1 && topLink) {
                HandOver(*topLink, kMargin, p);
                dist = length - kMargin;
                return;
            }
        } else {
            velocity *= std::pow(0.7f, dt * 60);
            dist = Mathf::Lerp(dist, length - kMargin, dt * 5);
        }
    }

    // Momentum: follow the drag (quickly when it speeds up), coast when released.
    if (touching && wasTouching) {
        // The first frame of a press is left out, because the pointer may have jumped to a new
        // place. A delta of 0.4 lifts a velocity of 0.1 to 0.385 at once, while slower drags blend
        // in by a quarter.
        velocity = Mathf::Lerp(velocity, delta.y, Mathf::Abs(delta.y) > Mathf::Abs(velocity) ? 0.95f : 0.25f);
    } else {
        velocity *= std::pow(dragCo, dt * 60);
    }

    dist = std::clamp(dist + velocity, 0.f, length);
    Place();

    // Recorded without a touch too, so the next delta spans one frame.
    lastMouse = {p.x, p.y, 0};
    wasTouching = touching;
}
