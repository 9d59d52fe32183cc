#pragma once

/// Makes the utility components known to content.
void RegisterUtilityTypes();
