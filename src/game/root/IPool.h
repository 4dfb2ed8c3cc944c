#pragma once

#include <functional>

// A pool of ready instances of T.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    // Hands onLoad a free instance, activated: at once when one is free, else once a new one has loaded.
    virtual void Get(std::function<void(T*)> onLoad) = 0;
    // Deactivates obj and keeps it for the next Get.
    virtual void Return(T* obj) = 0;
};
