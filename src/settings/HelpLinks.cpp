/*
 * Lists the help pages of the program folder and sorts a clicked link into a page to show, a place
 * on the current page, an address for the desktop, or a refusal. followHelpLink tries its cases in
 * a fixed order: old drive links, bare fragments, then the link resolved against the current page,
 * first as a local help page and last as an outside address. Page targets are cleaned and must
 * pass inside and isPage.
 */
#include "settings/HelpLinks.h"

#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace th {

namespace {

// "C:\" and the 13-character installation folder the pages were first written for.
constexpr qsizetype oldHomeLength = 16;

bool isPage(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

// Inside the program folder once "..", doubled slashes and, for a file that exists, symbolic
// links are resolved. A missing page inside still counts: the window reports it as missing.
bool inside(const QString& path, const QString& programFolder) {
    // The added slash keeps a sibling such as /opt/help-old from passing for /opt/help. The path
    // must already be cleaned, since a leftover ".." would get through this plain text comparison.
    if (!path.startsWith(QDir::cleanPath(programFolder) + QLatin1Char('/'))) {
        return false;
    }
    return !QFileInfo::exists(path) || isOpenableAddress(QUrl::fromLocalFile(path), programFolder);
}

} // namespace

QString helpPage(const QString& programFolder, const QString& name) {
    return QDir(programFolder).filePath(QStringLiteral("HelpProject/") + name);
}

QList<HelpPageEntry> helpPages(const QString& programFolder) {
    static const QRegularExpression titleTag(QStringLiteral("<title>([^<]*)</title>"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("HelpProject")));
    QList<HelpPageEntry> pages;
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(file.filePath());
        // A title counts only when it is complete within the first 4096 bytes. A page that cannot
        // be opened is still listed, under its file name.
        const QString head =
            page.open(QIODevice::ReadOnly) ? QString::fromLatin1(page.read(4096)) : QString();
        const QRegularExpressionMatch title = titleTag.match(head);
        pages.append(
            {title.hasMatch() ? title.captured(1).trimmed() : file.fileName(), file.filePath()});
    }
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        const bool aIndex = QFileInfo(a.path).fileName() == QLatin1String("index.html");
        const bool bIndex = QFileInfo(b.path).fileName() == QLatin1String("index.html");
        if (aIndex != bIndex) {
            return aIndex;
        }
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return pages;
}

HelpLink followHelpLink(const QUrl& link, const QUrl& currentPage, const QString& programFolder) {
    const QString raw = QUrl::fromPercentEncoding(link.toEncoded());
    const QString drive = raw.left(3).toLower();
    if (drive == QLatin1String("c:\\") || drive == QLatin1String("c:/")) {
        // The rest keeps its leading separator, as in "\HelpProject\Options.html"; cleanPath later
        // merges the doubled slash.
        QString rest = raw.mid(oldHomeLength);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = QDir::cleanPath(programFolder + QLatin1Char('/') + rest);
        if (inside(path, programFolder) && isPage(path)) {
            return {HelpLink::Kind::Page, QUrl::fromLocalFile(path)};
        }
        return {};
    }
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        return {HelpLink::Kind::Anchor, link};
    }
    const QUrl resolved = currentPage.resolved(link);
    if (resolved.isLocalFile()) {
        const QString path = QDir::cleanPath(resolved.toLocalFile());
        if (inside(path, programFolder) && isPage(path)) {
            QUrl page = QUrl::fromLocalFile(path);
            // toLocalFile drops the fragment, so it is put back for the window to find the place
            // on the page.
            page.setFragment(resolved.fragment());
            return {HelpLink::Kind::Page, page};
        }
    }
    // Local files that are not help pages also arrive here.
    if (isOpenableAddress(resolved, programFolder)) {
        return {HelpLink::Kind::External, resolved};
    }
    return {};
}

} // namespace th
