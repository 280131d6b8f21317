/*
 * Keeps a list of up to eight objects inside a trigger field and draws them towards the hole each
 * frame. The trigger's Entered and Stayed signals add to the list, Left takes away, and OnUpdate
 * drops what can no longer be pulled before it moves the rest.
 */
#include "match/core/powerups/PowerUpMagnet.h"

#include "engine/core/Collections.h"
#include "engine/physics/Trigger.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

constexpr float REACH = 3.3f;
/// The pull would fade to nothing this many hole diameters away.
constexpr float FALLOFF = 3;
/// World units a second.
constexpr float MAGNET_FORCE = 13;
constexpr int CAPACITY = 8;
/// A thing whose foot is deeper than this is on its way down, and pulling would only hold it up.
constexpr float SUNK = -0.3f;

bool IsBeyondPulling(const Ref<FallingObject>& fo) {
    return !fo || !fo->IsRunning() || fo->Object().Position().y < SUNK;
}

} // namespace

void PowerUpMagnet::Build() {
    FieldPowerUp::Build();

    Trigger& field = AddField(REACH);
    field.Entered.Connect(this, &PowerUpMagnet::Catch);
    field.Stayed.Connect(this, &PowerUpMagnet::Catch);
    field.Left.Connect(this, &PowerUpMagnet::LetGo);

    PowerUpLook::AddWaves(*_visual, REACH, 1.2f, 0.9f, WHITE.WithAlpha(0.8f));
    const ParticleEffect filings{.rate = 40,
                                 .local = true,
                                 .radius = {REACH - 0.4f, REACH},
                                 .spread = {90, 90},
                                 .speed = {-4, -3},
                                 .lifetime = {0.45f, 0.6f},
                                 .size = {0.12f, 0.2f},
                                 .endScale = 0.5f,
                                 .colors = {OwnColor(), Color::Hex(0x55B8FF), WHITE}};
    _visual->AddChild<ParticleEmitter>("Filings", filings).Object().SetLocalPosition(UP * 0.2f);
}

void PowerUpMagnet::Begin() {
    _attractedObjects.clear();
    FieldPowerUp::Begin();
}

void PowerUpMagnet::Catch(Collider& collider) {
    // A thing turned away by a full list gets another chance through Stayed once a place is free.
    if (CountOf(_attractedObjects) >= CAPACITY) {
        return;
    }
    const Ref<FallingObject> fo = Affected(collider);
    // Stayed can report a thing that is already listed, and a second entry would pull it twice in
    // a frame.
    if (!IsBeyondPulling(fo) && !Contains(_attractedObjects, fo)) {
        _attractedObjects.push_back(fo);
    }
}

void PowerUpMagnet::LetGo(Collider& collider) {
    std::erase(_attractedObjects, collider.Object().GetInParents<FallingObject>());
}

void PowerUpMagnet::OnUpdate() {
    // Must come before the loop, which reads through each entry without a null test.
    std::erase_if(_attractedObjects, IsBeyondPulling);
    const Vec3 center = Object().Position();
    for (const auto& fo : _attractedObjects) {
        if (!fo->CanBeTransparent()) {
            // With a hole 2 across, a thing 1.5 away has a share of 1.5 / 6 = 0.25 and is pulled
            // at 0.75 * 13 = 9.75 units a second. The absolute value keeps the step from turning
            // negative beyond 6.
            const float share = glm::distance(center, fo->Object().Position()) / (FALLOFF * _hole->Size());
            fo->Attract(center, std::abs(1 - share) * MAGNET_FORCE * Time::Delta());
        }
    }
}

} // namespace game
