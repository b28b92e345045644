#pragma once

// Sends `window` the window manager's ping and waits for the client's answer, which it
// sends from its event loop once it has read every event queued before the ping. False
// when the window is gone or no answer came in time.
bool PingWindow(unsigned long window, int timeoutMs);
