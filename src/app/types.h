#pragma once

namespace App {

/// Makes the classes of every layer known to content.
void RegisterTypes();

}  // namespace App
