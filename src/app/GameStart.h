// Starting, restarting and ending the game.
#pragma once

namespace app::GameStart {

void startup();
// Creates the managers and asks for the loading scene.
void doStart();

// Asks for a restart, at any time: jobs, listeners and native replies stop at once, and when the frame is
// over every manager, scene and window is built anew. The store, the files and the native side stay as they
// are.
void restart();
bool isRestartDue();
// Frees everything that `doStart` made. Only between frames.
void shutDown();

// Ends the game after this frame, whose saves are still written.
void exit();

void doClean();
// Gives freed memory back to the system, and with DEBUG_MEM logs how much is in use.
void clearMemory(bool isTextureOnly = false);
void logout();

}  // namespace app::GameStart
