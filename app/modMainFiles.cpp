#include "app/modMain.h"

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
    HelpWorkPath = HelpPath + QStringLiteral("_decode");
    const auto stored = fso::read_all(HelpPath);
    if (!stored) {
        // Nothing to copy: a missing file is left to the lookups to report; an unreadable one is
        // reported here, once.
        if (fso::file_exists(HelpPath))
            code_file(HelpPath, false);
        return;
    }
    // The stored file is coded exactly when it holds a reversed terminator.
    bool stored_coded = stored->contains(QLatin1String(".DNE"));
    if (!stored_coded) {
        const CodeResult result = reverse_file(HelpPath, false);
        if (result != CodeResult::Done)
            message_box(code_file_message(result, HelpPath), MsgButtons::Ok, MsgIcon::Critical,
                        QStringLiteral("Ошибка"));
        stored_coded = result == CodeResult::Done;
    }
    if (stored_coded) {
        fso::copy_file(HelpPath, HelpWorkPath);
        code_file(HelpWorkPath, false);
    } else {
        // The stored file could not be coded and is still plain: the working copy is that text.
        fso::write_all(HelpWorkPath, *stored);
    }
}

void delete_help_work_copy()
{
    if (!HelpWorkPath.isEmpty())
        fso::delete_file(HelpWorkPath);
}

} // namespace modMain
