#pragma once

#include "game/framework/UIBaseType.h"

// A full-screen HUD part that screens can hide or show (and whose top part they can switch) while they
// are open; registered with UISystem.
class IScreenAction {
public:
    virtual ~IScreenAction() = default;
    // Whether this action answers for a HUD type.
    virtual bool HasHUDType(UIHUDType type) const = 0;
    virtual void ScreenAction(bool value) = 0;
    virtual void ScreenTopOn(bool value) = 0;
    virtual bool IsScreenAction() const = 0;
    virtual bool IsScreenTopOn() const = 0;
};
