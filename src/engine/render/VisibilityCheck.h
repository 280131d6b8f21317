#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"

namespace engine {

class ModelRenderer;

/// Tells when its object comes into the view of any camera and when it leaves, whether or not anything is
/// drawn. It goes by the first model on or below the object; without one, by the object's position.
class VisibilityCheck final : public Roster<VisibilityCheck> {
public:
    Signal<> onVisible;
    /// Also raised when a visible object is switched off.
    Signal<> onInvisible;

    bool IsVisible() const { return _visible; }

    /// For the application, once the cameras have moved.
    static void UpdateAll();

private:
    void OnStart() override;
    void OnDisable() override;

    Sphere Extent() const;
    void SetVisible(bool visible);

    Ref<ModelRenderer> _model;
    bool _visible = false;
};

} // namespace engine
