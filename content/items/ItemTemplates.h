#pragma once
// The item and weapon templates: procedural stand-ins for the models, with the values the editor
// held on each template's item component (kind, pick-up reach, what eating does).
namespace content {

// Registers the builder of every item and weapon template path.
void RegisterItemTemplates();

} // namespace content
