/*
 * Moves parts of a model in endless loops. Play resolves a part's name to scene objects and stores
 * a track for each, and every update poses all tracks from one shared clock. A pose depends on the
 * phase alone and is never added to the last one, so uneven frames cause no drift.
 */
#include "match/core/skins/SkinAnimator.h"

#include "engine/core/Assets.h"
#include "engine/core/Collections.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;
using enum SkinMotion::Kind;

namespace {

constexpr float BLINK_SECONDS = 0.18f;
/// Of their height, when shut.
constexpr float SHUT_EYES = 0.1f;

// Copies are numbered from 2: "eye", "eye2", "eye3". The search ends at the first gap in the
// numbers.
std::vector<SceneObject*> CopiesOf(ModelRenderer& renderer, const std::string& name) {
    std::vector<SceneObject*> copies;
    for (SceneObject* copy = renderer.Part(name); copy;) {
        copies.push_back(copy);
        copy = renderer.Part(name + std::to_string(copies.size() + 1));
    }
    if (copies.empty()) {
        throw AssetError("skins", renderer.GetModel().Name(), "the model has no part '" + name + "'");
    }
    return copies;
}

/// Eyes close at the end of each round.
float Openness(float phase, float seconds) {
    // In a round of 2 seconds the eyes start to shut at 1.82, are down to 0.1 of their height at
    // 1.91 and are open again at 2.
    const float shutting = InverseLerp(seconds - BLINK_SECONDS, seconds, phase * seconds);
    return Lerp(1.0f, SHUT_EYES, std::sin(PI * shutting));
}

} // namespace

void SkinAnimator::Play(ModelRenderer& renderer, const SkinMotion& motion) {
    const std::vector<SceneObject*> copies = CopiesOf(renderer, motion.part);
    // The two of a pair move as mirror images; more than two take turns.
    const bool isPair = copies.size() == 2;
    for (int i = 0; i < CountOf(copies); ++i) {
        Track& track = _tracks.emplace_back(motion, *copies[i], copies[i]->LocalPosition());
        // Three copies start at 0, 1/3 and 2/3 of a round.
        track.lead = isPair ? 0 : static_cast<float>(i) / static_cast<float>(copies.size());
        if (isPair && i == 1) {
            // Mirrored left to right, a rotation keeps its x axis and flips the other two, while a
            // shift flips x alone. The other kinds look the same on both sides.
            const bool turns = motion.kind == Spin || motion.kind == Swing;
            track.motion.axis *= turns ? Vec3(1, -1, -1) : Vec3(motion.kind == Slide ? -1 : 1, 1, 1);
        }
    }
}

void SkinAnimator::OnUpdate() {
    _elapsed += Time::Delta();
    for (const Track& track : _tracks) {
        Pose(track, glm::fract(_elapsed / track.motion.seconds + track.lead));
    }
}

void SkinAnimator::Pose(const Track& track, float phase) {
    const SkinMotion& motion = track.motion;
    const float wave = motion.amount * std::sin(2 * PI * phase);
    switch (motion.kind) {
    case Spin:
        // The angle drops back to 0 after each round, which shows unless the amount, such as 360,
        // brings the part to a matching pose.
        return track.part->SetLocalRotation(FromEuler(motion.axis * motion.amount * phase));
    case Swing:
        return track.part->SetLocalRotation(FromEuler(motion.axis * wave));
    case Slide:
        return track.part->SetLocalPosition(track.pivot + motion.axis * wave);
    case Stretch:
        return track.part->SetLocalScale(1.0f + motion.axis * wave);
    case Pulse:
        return track.part->SetLocalScale(1 + wave);
    case Blink:
        return track.part->SetLocalScale({1, Vec2(Openness(phase, motion.seconds))});
    }
}

} // namespace game
