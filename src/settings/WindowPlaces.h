#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace th {

// Where each side window was last, kept across runs in the program's own settings file (section
// "Windows", one "left,top,width,height" value a window), so no file of the program folder
// changes. With no file nothing is remembered.
class WindowPlaces {
public:
    explicit WindowPlaces(QString iniFile) : file_(std::move(iniFile)) {}

    // The remembered place of the window named `name`, if any and well formed.
    std::optional<QRect> place(const QString& name) const;
    void remember(const QString& name, const QRect& place) const;

private:
    QString file_;
};

} // namespace th
