#include "exercises/Recall.h"

#include "platform/Basic.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace recall {

QString taunt(int k)
{
    static const std::array<QString, 5> Taunts = {
        QStringLiteral("Не жульничай!"),     QStringLiteral("Думаешь самый шустрый!?"),
        QStringLiteral("Ах ты жулик!"),      QStringLiteral("Жульничать нехорошо!"),
        QStringLiteral("Хватит мухлевать!"),
    };
    return Taunts.at(static_cast<std::size_t>(std::clamp(k, 1, 5) - 1));
}

QString draw_taunt(const rnd::Source& random)
{
    return taunt(static_cast<int>(std::floor(5.0 * random())) + 1);
}

QStringList name_choices(const QStringList& file_lines)
{
    QStringList choices;
    choices.reserve(file_lines.size() + 1);
    for (const QString& line : file_lines)
        choices.append(basic::trim_spaces(line));
    choices.append(QString());

    // A sorted list orders its entries alphabetically without regard to case, as a reader of
    // Russian names expects (Ё beside Е), whatever the system's own locale.
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(choices.begin(), choices.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return choices;
}

} // namespace recall
