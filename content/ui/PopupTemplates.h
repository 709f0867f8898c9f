#pragma once
// Pop-up windows: the general question and message, the three notice looks and the tutorials.
namespace content {

void RegisterPopupTemplates();

} // namespace content
