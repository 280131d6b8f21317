#pragma once

#include "engine/scene/SceneObject.h"

/// Each builds one page on a canvas. main.cpp lists them.
namespace game::gallery {

void BuildWidgetsPage(engine::SceneObject& canvas);
void BuildPopupPage(engine::SceneObject& canvas);
void BuildShopPage(engine::SceneObject& canvas);
void BuildRankingPage(engine::SceneObject& canvas);
void BuildTextPage(engine::SceneObject& canvas);
void BuildKitPage(engine::SceneObject& canvas);

} // namespace game::gallery
