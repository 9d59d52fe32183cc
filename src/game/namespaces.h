#pragma once

// The game is written in the words of the engine and the framework, so it uses them unqualified.

namespace Engine {}
namespace Corvane {}
namespace ServiceSystem {}

namespace VSK {
using namespace Engine;
using namespace Corvane;
using namespace ServiceSystem;
}  // namespace VSK
