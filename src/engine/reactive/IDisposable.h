#pragma once

namespace eng {

// Anything that can be ended once: a subscription, a group of them, a timer.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Ends it. Calling again does nothing.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

} // namespace eng
