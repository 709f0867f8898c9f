#pragma once
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref<T> can point at (scene objects and components).
class Scene;

class Object {
public:
    Object() : m_life(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { m_life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    bool IsAlive() const { return m_life->alive; }

protected:
    friend class Scene;
    void MarkDead() { m_life->alive = false; }

private:
    std::shared_ptr<LifeToken> m_life;
};

} // namespace engine
