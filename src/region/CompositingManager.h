#pragma once

namespace region {

// True when an X11 compositing manager owns _NET_WM_CM_S<screen> on the display Qt runs on, so
// that a translucent window is blended with the screen beneath. False on any other platform and
// when the display cannot be asked. Main thread only.
bool compositingManagerRuns();

}  // namespace region
