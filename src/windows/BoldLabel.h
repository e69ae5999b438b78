#pragma once

#include <QLabel>

namespace th {

// An empty label in bold, named for tests and style sheets; plain text, as it shows names from
// chat and web pages.
inline QLabel* boldLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace th
