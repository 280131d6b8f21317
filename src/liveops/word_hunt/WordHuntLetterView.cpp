#include "liveops/word_hunt/WordHuntLetterView.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/text/Fonts.h"
#include "liveops/word_hunt/WordHuntLetterMesh.h"
#include "match/core/objects/FallingObject.h"

namespace game {

using namespace engine;

namespace {

constexpr CollectibleSizing SIZING{.scaleWithPlayer = false};
/// Toy colours that stand out from every map's ground, one a letter.
constexpr std::array LETTER_COLORS{Color::Hex(0xFF4F7B), Color::Hex(0x2FA8FF), Color::Hex(0xFFB31A),
                                   Color::Hex(0x8E5BFF), Color::Hex(0x22C55E), Color::Hex(0xFF7A1A)};
constexpr Color SPARKLE = Color::Hex(0xFFF2A8);
/// Of the gentle bob, in the letter's own units and radians a second.
constexpr float BOB = 0.04f;
constexpr float BOB_SPEED = 2.2f;
/// In world units.
constexpr float BODY_HEIGHT = 1.2f;

/// In font sizes from the pen; none for a character that the font lacks.
std::vector<Contour> OutlineOf(char letter) {
    Fonts& fonts = Fonts::Get();
    const std::vector<ShapedGlyph> glyphs =
        fonts.Shape(Face::Latin, std::u32string(1, static_cast<char32_t>(letter)));
    return glyphs.empty() ? std::vector<Contour>{} : fonts.Outline(glyphs[0].id);
}

} // namespace

WordHuntLetterView::WordHuntLetterView() : CollectibleView(SIZING) {}

bool WordHuntLetterView::SetLetter(char letter) {
    _letter = letter;
    const Color color = LETTER_COLORS[static_cast<unsigned char>(letter) % LETTER_COLORS.size()];
    const SharedModel model =
        WordHuntLetterMesh::Build(OutlineOf(letter), color, std::string("letter ") + letter);
    if (!model) {
        return false;
    }
    _meshSize = model->GetMesh(0).bounds.Size();
    _fallingObject = MakePickupBody(TAG, _meshSize);
    // After the body, so that it takes the layer that the match's camera draws.
    _text = Object().CreateChild("text");
    _text->Add<ModelRenderer>(model);
    AddParticles();
    return true;
}

// In the letter's own units, so that the sparkles and the ring grow with it.
void WordHuntLetterView::AddParticles() {
    const float across = std::max(_meshSize.x, _meshSize.z);
    const ParticleEffect sparkles{.rate = 9,
                                  .local = true,
                                  .radius = {0, across * 0.55f},
                                  .spread = {0, 20},
                                  .speed = {0.15f, 0.45f},
                                  .lifetime = {0.8f, 1.4f},
                                  .spin = {-180, 180},
                                  .shape = ParticleShape::Star,
                                  .size = {across * 0.08f, across * 0.16f},
                                  .colors = {SPARKLE, WHITE}};
    _text->CreateChild("sparkles").Add<ParticleEmitter>(sparkles).Object().SetLocalPosition(UP * 0.25f);
    const ParticleEffect ring{.rate = 0.8f,
                              .local = true,
                              .spread = {0, 0},
                              .speed = {0.1f, 0.1f},
                              .lifetime = {1.6f, 1.6f},
                              .shape = ParticleShape::Ring,
                              .size = {across * 1.2f, across * 1.2f},
                              .endScale = 1.5f,
                              .colors = {WHITE.WithAlpha(0.8f)}};
    _text->CreateChild("ring").Add<ParticleEmitter>(ring).Object().SetLocalPosition(UP * 0.1f);
}

Vec3 WordHuntLetterView::Size() const {
    return _meshSize * Object().LocalScale().x;
}

void WordHuntLetterView::SetLetterScale(float scale) {
    SetScaleTo(scale, false);
    // It lies flat, so it never stands between the camera and a hole: its body stays lower than what the
    // camera looks through, however thick the letter grows.
    const Vec3 body{_meshSize.x, std::min(_meshSize.y, BODY_HEIGHT / std::max(scale, 1e-3f)), _meshSize.z};
    if (auto* collider = Object().Get<Collider>()) {
        collider->SetShape(ColliderShape::Box(body, UP * (body.y / 2)));
    }
    if (_fallingObject) {
        const Vec3 half = Size() / 2.0f;
        _fallingObject->RecalculateSize(Bounds{-half, half});
    }
}

void WordHuntLetterView::OnUpdate() {
    if (!_text) {
        return;
    }
    _text->SetLocalPosition(UP * (BOB * (1 + std::sin(BOB_SPEED * Time::Now()))));
}

} // namespace game
