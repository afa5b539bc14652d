#pragma once

#include <QString>

// What the program learns of itself from the platform.
namespace application {

// The folder that holds the executable, without a trailing separator. Tests set their own.
QString program_folder();
void set_program_folder(const QString& folder);

// Whether another copy of the program runs from the same program folder, by whatever path, for
// this user. The first call takes a lock that the process holds until it ends; a crashed copy
// leaves no lock behind.
bool previous_instance_running();

// The folder that the user's lock folders lie in is /tmp, whatever the environment says; a test sets
// a folder of its own (empty for /tmp again). A change lets go of the lock held.
void set_lock_root(const QString& folder);

// The lock file that previous_instance_running() takes for the current program folder; empty when
// there is no private folder for it.
QString instance_lock_path();

} // namespace application
