#include "app/modMainFiles.h"

#include "platform/FileWrite.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace modMain {

void code_file(const QString& path, bool reserve)
{
    const CodeResult result = reverse_file(path, reserve);
    if (result != CodeResult::Done)
        message_box(code_file_message(result, path), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
}

void prepare_help_files()
{
    HelpWorkPath = help_work_path();
    const auto stored = fso::read_all(HelpPath, LargestHelpFile);
    if (!stored) {
        // Nothing to copy: a missing file is left to the lookups to report; an unreadable one is
        // reported here, once.
        if (fso::file_exists(HelpPath))
            code_file(HelpPath, false);
        return;
    }
    // The stored file is coded exactly when it holds a reversed terminator.
    const bool stored_coded = stored->contains(QLatin1String(".DNE"));
    QString plain = *stored;
    if (stored_coded) {
        // The code page has one byte a character, so the decoded text reverses the coded one.
        std::reverse(plain.begin(), plain.end());
    } else {
        const CodeResult result = reverse_file(HelpPath, false);
        if (result != CodeResult::Done) {
            // The stored file could not be coded and is still plain: the working copy is that text.
            message_box(code_file_message(result, HelpPath), MsgButtons::Ok, MsgIcon::Critical,
                        QStringLiteral("Ошибка"));
        }
    }
    // The working copy is written once, already decoded, as a new file of our own.
    if (!fso::write_scratch(HelpWorkPath, plain))
        message_box(work_copy_message(HelpWorkPath), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
}

void delete_help_work_copy()
{
    if (!HelpWorkPath.isEmpty())
        fso::delete_file(HelpWorkPath);
}

void remove_save_leftovers()
{
    file_write::remove_leftovers(OptionsPath);
    file_write::remove_leftovers(HelpPath);
}

} // namespace modMain
