#include "monitor/ChatWindowGeometry.h"

#include <QStringList>

#include <array>

namespace th {

namespace {

constexpr int stripWidth = 1016;
// The strip is taller than its tab panel (89), so the log shows eight lines rather than three;
// it still ends above the bottom of a 768-pixel screen when it stands at its designed place.
constexpr int stripHeight = 150;
constexpr int columnHeight = 573;

// Rectangles are kept as top, left, width, height.
void put(QStringList& out, const QRect& r) {
    for (int v : {r.top(), r.left(), r.width(), r.height()}) {
        out << QString::number(v) + QLatin1Char('^');
    }
}

ChatWindowGeometry strip(const QPoint& at) {
    using G = ChatWindowGeometry;
    return {QRect(at, QSize(stripWidth, stripHeight)),
            QRect(0, 0, G::tabPanelWidth, G::tabPanelHeight),
            QRect(G::tabPanelWidth, 0, stripWidth - G::tabPanelWidth, stripHeight)};
}

} // namespace

std::optional<ChatWindowGeometry> ChatWindowGeometry::parse(const QString& line) {
    if (line.isEmpty() || line == QLatin1String("XX")) {
        return std::nullopt;
    }
    const QStringList parts = line.split(QLatin1Char('^'), Qt::SkipEmptyParts);
    // Parts beyond the twelfth are ignored; fewer make the whole line unusable.
    if (parts.size() < 12) {
        return std::nullopt;
    }
    std::array<int, 12> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool ok = false;
        v[i] = parts[qsizetype(i)].trimmed().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    // QRect wants left before top but the line keeps top first, so "589^0^1016^89^" becomes left
    // 0, top 589.
    const auto rect = [&v](std::size_t at) {
        return QRect(v[at + 1], v[at], v[at + 2], v[at + 3]);
    };
    return ChatWindowGeometry{rect(0), rect(4), rect(8)};
}

QString ChatWindowGeometry::format() const {
    QStringList out;
    put(out, window);
    put(out, tabPanel);
    put(out, logPanel);
    return out.join(QString());
}

ChatWindowGeometry ChatWindowGeometry::designed() {
    return strip(QPoint(0, 589));
}

ChatWindowGeometry ChatWindowGeometry::vertical() {
    // The log panel gets the remaining 573 - 89 = 484 in height. Its left edge of 0 is what makes
    // horizontal() false.
    return {QRect(80, 40, tabPanelWidth, columnHeight), QRect(0, 0, tabPanelWidth, tabPanelHeight),
            QRect(0, tabPanelHeight, tabPanelWidth, columnHeight - tabPanelHeight)};
}

ChatWindowGeometry ChatWindowGeometry::horizontalBelow(const QPoint& mainTopLeft) {
    return strip(mainTopLeft + QPoint(0, 625));
}

} // namespace th
