#pragma once
// The ending pictures "Texture/ending/ending0N" as painted stand-ins: the rescue plane over the sea,
// the player with the fallen dinosaur, the beasts' eyes in the night forest, the days-limit sword.
namespace content {

// Registers the pictures that have no painter yet.
void RegisterEndingPictures();

} // namespace content
