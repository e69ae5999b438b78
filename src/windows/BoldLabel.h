#pragma once

#include <QLabel>

namespace th {

// An empty label in bold, named for tests and style sheets.
inline QLabel* boldLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace th
