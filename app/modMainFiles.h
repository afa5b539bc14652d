#pragma once

#include "app/modMain.h"

#include <QString>

// The routines of modMain that tell the user of a failure in a message box, and so are built with
// the windows.
namespace modMain {

// Reverses the character order of a whole text file in place; with reserve set it first copies the
// file to path + "(Reserve_Copy).txt". A missing file is reported in a message box, and so is a
// file that cannot be read or rewritten; the file is then left as it was.
void code_file(const QString& path, bool reserve);

// The help file as the main window's load leaves it: the stored file coded, and the plain working
// copy HelpWorkPath (help_work_path()) beside it. Shows code_file's message box when the stored
// file cannot be coded. A missing stored file leaves both alone; lookups then report it.
void prepare_help_files();
// Removes the working copy at the exit; a copy that is already gone is no error.
void delete_help_work_copy();
// Removes the temporary files that an interrupted save of options.ini or of the stored help file
// left beside them. Only the running copy that holds the program folder may call it.
void remove_save_leftovers();

} // namespace modMain
