#pragma once
// Everything the sound, effect, pop-up and UI-effect services take from content/: the pop-up and
// widget templates, the effect templates, the sound clips and the text tables.
namespace content {

// Safe to call more than once.
void RegisterCoreServiceContent();

} // namespace content
