#pragma once

namespace ServiceSystem {

/// Makes the services' classes known to content.
void RegisterTypes();

}  // namespace ServiceSystem
