#pragma once

#include "platform/RestartLauncher.h"

class SingleInstanceLock;

// The names of the groups the program keeps in its settings files, for
// the check that names a damaged group header again. Before the first
// settings file is read.
void registerSettingsGroups();

// Before the application object exists: the program takes neither the
// desktop's colours nor its font settings, counts 96 dots per inch, and
// leaves OpenGL unloaded under X11 (unless the user chose otherwise).
void prepareApplication();

// After it exists: the program's fonts and style. Tests that measure what a
// user sees start the same way.
void applyApplicationLook();

// The interface language number plus one; 0 abandons the start. Takes over
// the settings of an earlier installation, or asks on the very first run.
int readLanguageSetting();

// Renames the earlier installation's database names and folders inside the
// main settings file.
void migrateCapillaroscopySettings();

// Installs the program's and Qt's translators for a language number
// (nothing for English and for numbers out of range). Returns how many
// translators were installed.
int installTranslators(int language);

// After the event loop: on the restart code, releases the lock and starts
// the program again. Returns true when a restart was launched.
bool restartIfAsked(int exitCode, SingleInstanceLock &lock);

// A few seconds in silence, an earlier copy that is still ending usually
// has ended (main() waits that long before the application exists).
constexpr int quietWaitForEndingCopyMs = 3000;

// Past that, a notice says the program is still closing and the start goes
// on by itself once the earlier copy has let the lock go. False when the
// user cancelled, or a copy that runs holds the lock now.
bool waitForEndingCopy(SingleInstanceLock &lock);
