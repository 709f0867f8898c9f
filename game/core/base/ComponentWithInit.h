#pragma once
// A scene component with a one-time set-up that runs on first need rather than at creation.
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

class ComponentWithInit : public engine::Component {
public:
    // Runs Init once; a call made from inside Init would run it again, as the flag is set after.
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }
    bool IsInitialized() const { return _isInitialized; }

    virtual void Init() {}

protected:
    void Awake() override {}

    bool _isInitialized = false;
};

// Readable name of a type for developer lines ("TouchEventHandler", not a mangled symbol).
std::string ReadableTypeName(const std::type_info& _type);
