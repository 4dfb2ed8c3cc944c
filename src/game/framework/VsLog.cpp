/*
 * Passes each message unchanged to the engine log, with one function per severity level.
 */
#include "game/framework/VsLog.h"

#include "engine/base/Log.h"

void VsLog::Log(std::string_view message) {
    eng::Log::Info(message);
}

void VsLog::LogWarning(std::string_view message) {
    eng::Log::Warning(message);
}

void VsLog::LogError(std::string_view message) {
    eng::Log::Error(message);
}
