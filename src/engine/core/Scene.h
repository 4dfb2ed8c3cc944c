#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A set of root objects loaded together. The engine owns its scenes; a scene owns its roots.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool IsLoaded() const { return loaded_; }

private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = true;
};

} // namespace eng
