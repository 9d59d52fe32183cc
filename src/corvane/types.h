#pragma once

namespace Corvane {

/// Makes the framework's classes known to content.
void RegisterTypes();

}  // namespace Corvane
