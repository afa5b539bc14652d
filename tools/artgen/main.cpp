// velmora_artgen SHEET_FOLDER [PICTURES_FOLDER]
// Draws every picture of the program into PICTURES_FOLDER (the repository's pictures/ unless
// given), writes pictures.qrc listing them, and writes contact sheets of them into SHEET_FOLDER.

#include "Cards.h"
#include "ContactSheet.h"
#include "Emoji.h"
#include "Faces.h"
#include "Preview.h"
#include "WindowArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The idle page's help section, as the main window will show it.
QString idle_text()
{
    // The path is built from the source folder fixed at compile time, so the tool reads the help
    // text of that tree wherever it is started. A file that cannot be opened gives an empty
    // string, and main passes that on to the preview without reporting an error.
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tools/texts/src/help.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Both searches compare whole lines, so a marker with extra spaces around it does not count.
    // The second search begins at the first marker, which skips an END. line that closes an
    // earlier section. If the first marker is missing, start is -1 and Qt searches from the last
    // line, but the test on start below discards that result.
    const qsizetype start = lines.indexOf(QStringLiteral("Перед началом упражнения"));
    const qsizetype end = lines.indexOf(QStringLiteral("END."), start);
    return start < 0 || end < 0 ? QString() : lines.mid(start + 1, end - start - 1).join(QLatin1Char('\n'));
}

// Keeps the order of the pictures and replaces an earlier list. The paths are written relative to
// the folder holding the list, which is where the Qt resource compiler looks for them, and they go
// into the XML unescaped, so a picture path must not contain & or <.
bool write_resource_list(const QString& folder, const art::Pictures& pictures)
{
    QFile file(QDir(folder).filePath(QStringLiteral("pictures.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/pictures\">\n";
    for (const art::Picture& picture : pictures)
        out << "        <file>" << picture.path << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return file.error() == QFile::NoError;
}

// Turns one glyph, which may be a sequence of several characters, into text such as "U+00A9
// U+FE0F" for the notice table.
QString code_points(const QString& text)
{
    QStringList points;
    // Conversion to UTF-32 joins surrogate pairs, so a character beyond U+FFFF gives one entry
    // instead of two. Padding only lengthens: A9 becomes 00A9, while the five digits of 1F600 stay
    // whole.
    for (const char32_t point : text.toUcs4())
        points.append(QStringLiteral("U+") +
                      QString::number(uint(point), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return points.join(QLatin1Char(' '));
}

// The notice of where every picture comes from, written with the pictures so it never falls
// out of step with them.
bool write_notice(const QString& folder, const art::Pictures& pictures)
{
    QFile file(QDir(folder).filePath(QStringLiteral("NOTICE.md")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "# Pictures: sources and licences\n\n"
           "Every picture in this folder is written by the art generator `tools/artgen` "
           "(`velmora_artgen`) from two kinds of material:\n\n"
           "- **Noto Color Emoji** glyphs (Debian package `fonts-noto-color-emoji`, version 2.042), "
           "Copyright 2013-2017 Google Inc. and Arjen Nienhuis, licensed under the SIL Open Font License, Version 1.1 "
           "(https://openfontlicense.org). The generator renders the glyphs at the font's own bitmap "
           "size, then crops, scales and, for the logo, recolours them. The pictures are not a font "
           "and contain no font software; this notice records their origin.\n"
           "- **Drawings** made by the generator with QPainter: backdrops, frames, card backs, the window "
           "art, the result marks, the progress bar, the logos and the bullet. They are the project's own "
           "work. The program's name on the loading screen is set in DejaVu Sans Bold (Debian package "
           "`fonts-dejavu-core`, Bitstream Vera and DejaVu licence, which allows this use).\n\n"
           "The build uses only the PNG files committed here; it needs neither font.\n\n"
           "| picture | made from |\n|---|---|\n";
    // Each picture gets one table row. Code points within a glyph are separated by spaces and
    // glyphs by commas, so a sequence can be told from two separate glyphs. A picture with no
    // glyphs is listed as drawn.
    for (const art::Picture& picture : pictures) {
        QStringList parts;
        for (const QString& glyph : picture.glyphs)
            parts.append(code_points(glyph));
        out << "| `" << picture.path << "` | "
            << (parts.isEmpty() ? QStringLiteral("drawn")
                                : QStringLiteral("Noto Color Emoji ") + parts.join(QStringLiteral(", ")) +
                                      QStringLiteral("; drawn frame"))
            << " |\n";
    }
    return file.error() == QFile::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform plugin is chosen while the application object is constructed, so this must come
    // first. It replaces a value already in the environment, and the tool then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: velmora_artgen SHEET_FOLDER [PICTURES_FOLDER]\n");
        return 2;
    }
    const QString sheet_folder = arguments.at(1);
    const QString pictures_folder =
        arguments.size() > 2 ? arguments.at(2) : QStringLiteral(VELMORA_SOURCE_DIR "/pictures");
    // The font has to be loaded before the drawing calls below, since pictures made from glyphs
    // depend on it.
    if (!emoji::load_font()) {
        std::fprintf(stderr, "velmora_artgen: the Noto Color Emoji font is missing "
                             "(apt-get install fonts-noto-color-emoji)\n");
        return 1;
    }

    // The order built here, faces, then cards, then windows, is the order of the resource list,
    // the notice and the input to the sheets. The loop variable is a copy, so moving its pictures
    // out is allowed although the elements of an initializer list are const.
    art::Pictures pictures = faces::draw();
    for (art::Pictures part : {cards::draw(), window_art::draw()})
        std::move(part.begin(), part.end(), std::back_inserter(pictures));

    // Stops at the first picture that is empty or cannot be saved. Files saved before it stay on
    // disk, and the resource list and notice are not reached, so they keep their earlier contents.
    for (const art::Picture& picture : pictures) {
        if (picture.image.isNull()) {
            std::fprintf(stderr, "velmora_artgen: could not draw %s\n", qPrintable(picture.path));
            return 1;
        }
        const QString target = QDir(pictures_folder).filePath(picture.path);
        // A picture path may contain subfolders, and saving an image does not create them.
        QDir().mkpath(QFileInfo(target).path());
        if (!picture.image.save(target, "PNG")) {
            std::fprintf(stderr, "velmora_artgen: could not write %s\n", qPrintable(target));
            return 1;
        }
    }
    if (!write_resource_list(pictures_folder, pictures) || !write_notice(pictures_folder, pictures)) {
        std::fprintf(stderr, "velmora_artgen: could not write pictures.qrc or NOTICE.md\n");
        return 1;
    }

    QDir().mkpath(sheet_folder);
    // The && chain stops at the first failed save, so the later sheets are then not drawn. The
    // pictures, list and notice are already in place by this time.
    const bool sheets =
        contact_sheet::draw(pictures, 1).save(QDir(sheet_folder).filePath(QStringLiteral("contact_sheet.png"))) &&
        contact_sheet::draw(pictures, 2).save(QDir(sheet_folder).filePath(QStringLiteral("contact_sheet_2x.png"))) &&
        preview::draw(pictures, idle_text()).save(QDir(sheet_folder).filePath(QStringLiteral("preview.png")));
    if (!sheets) {
        std::fprintf(stderr, "velmora_artgen: could not write the contact sheets\n");
        return 1;
    }
    std::printf("%d pictures written to %s\n", int(pictures.size()), qPrintable(pictures_folder));
    return 0;
}
