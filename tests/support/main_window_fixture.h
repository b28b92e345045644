#pragma once

#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_refs.h"
#include "program_services.h"
#include "shared_lists.h"
#include "web_strip.h"

// The main window as the program loads it, with the program's services (its typefaces
// among them) and its shared lists, shown; the strip stays plain white, as the web engine
// is slow to start and nothing here looks at its page. Null when the load failed.
inline LoadedWindow* LoadMainWindow() {
    WebStrip::SetEngineAllowed(false);
    SetUpProgramServices();
    CreateSharedLists();
    if (!LoadWindow(MainWindowDescription(), nullptr, false)) return nullptr;
    return LoadedWindow::Find(kMainWindowNumber);
}

// Undoes LoadMainWindow, with any window still open over the main window.
inline void UnloadMainWindow() {
    for (LoadedWindow* window : LoadedWindow::All())
        delete window;
    ReleaseSharedLists();
}

// The main window for one scope, as a benchmark or a program of its own uses it.
struct MainWindowFixture {
    MainWindowFixture() : window(LoadMainWindow()) {}
    ~MainWindowFixture() { UnloadMainWindow(); }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    LoadedWindow* const window;
};
