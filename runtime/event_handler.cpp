/*
 * Joins a runtime error's number and description, with a blank line between, into prompt text.
 */
#include "runtime/event_handler.h"

namespace runtime {

std::string untrappedErrorPrompt(const RuntimeError& error)
{
    return "Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.description();
}

} // namespace runtime
