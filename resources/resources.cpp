// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

namespace tarnwick {

// Nothing to do, and that is checked: qt_add_resources() on a static library compiles the
// pictures into an object file of their own that CMake links straight into every program using
// tarnwick_resources (not into the archive, where the linker would drop it for want of a
// reference), and that object registers them from its static initialiser. Q_INIT_RESOURCE
// would only be needed if they were built into the archive itself; main() calls this function
// so there is one place to put it should the build ever change.
void initResources() {}

} // namespace tarnwick
