#pragma once
// Procedural stand-ins for every preloaded resource path: simple templates and drawn textures.
// Paths that already have a builder keep it, so a dressed template registered elsewhere wins.
namespace content {

void RegisterResourceStandIns();

} // namespace content
