#pragma once

namespace game {

struct HomePlaces;

void AddCharacters(HomePlaces& places);

} // namespace game
