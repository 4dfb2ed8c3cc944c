/*
 * Both hooks log the object's name at info level, in call order.
 */
#include "game/ui_common/ObjectActiveFollowComponent.h"

#include "engine/base/Log.h"

void ObjectActiveFollowComponent::OnEnable() {
    eng::Log::Info(Name() + " is active true");
}

void ObjectActiveFollowComponent::OnDisable() {
    eng::Log::Info(Name() + " is active false");
}
