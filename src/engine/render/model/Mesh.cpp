/*
 * Keeps a tint's shade as a grey colour beside the flag.
 */
#include "engine/render/model/Mesh.h"

namespace engine {

Paint Paint::Tint(float shade) {
    Paint paint(Color{shade, shade, shade});
    paint.tinted = true;
    return paint;
}

} // namespace engine
