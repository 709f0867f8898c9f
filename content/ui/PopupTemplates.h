#pragma once
// Pop-up windows: the general question and message, the three notice looks and the tutorials.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content {

void RegisterPopupTemplates();
// A tutorial page named _name with its heading and body, an OK and a close button; the text a
// caller passes is not written into it.
engine::GameObject* BuildTutorialPopup(engine::Transform* _parent, const std::string& _name,
                                       const std::string& _heading, const std::string& _body);

} // namespace content
