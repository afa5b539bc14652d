#pragma once

#include <QString>
#include <QTemporaryDir>

class QWidget;

// Lets pending events run, then saves a picture of the window as out_dir/file_name.
void save_shot(QWidget* window, const QString& out_dir, const QString& file_name);

// A program folder of the shots' own, with the texts shipped beside the tool copied in, set as the
// program folder with the shared paths built from it; so a running copy of the program neither
// refuses the shots nor has its files touched by them. The previous folder comes back at the end.
class ShotProgramFolder {
public:
    ShotProgramFolder();
    ~ShotProgramFolder();
    ShotProgramFolder(const ShotProgramFolder&) = delete;
    ShotProgramFolder& operator=(const ShotProgramFolder&) = delete;

    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};
