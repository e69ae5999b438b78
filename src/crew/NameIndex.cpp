#include "crew/NameIndex.h"

#include "crew/ListEntries.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace th::lists {

namespace {

// Below this many entries a walk costs less than making an index.
constexpr qsizetype indexedSize = 64;
// How many lists one thread keeps an index for before it starts afresh.
constexpr std::size_t indexesKept = 16;

QStringView namePart(const QString& entry) {
    const qsizetype blank = entry.indexOf(QLatin1Char(' '));
    return blank < 0 ? QStringView(entry) : QStringView(entry).left(blank);
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

template <typename Key> void NameIndex::Chains<Key>::add(const Key& key, qsizetype i) {
    const auto known = last.find(key);
    if (known == last.end()) {
        last.insert(key, i);
    } else {
        previous[i] = std::exchange(*known, i);
    }
}

template <typename Key> QList<qsizetype> NameIndex::Chains<Key>::walk(const Key& key) const {
    QList<qsizetype> found;
    for (qsizetype i = last.value(key, -1); i >= 0; i = previous[i]) {
        found.prepend(i);
    }
    return found;
}

NameIndex::NameIndex(const QStringList& list) : list_(list) {
    exact_.previous.fill(-1, list_.size());
    folded_.previous.fill(-1, list_.size());
    exact_.last.reserve(list_.size());
    folded_.last.reserve(list_.size());
    for (qsizetype i = 0; i < list_.size(); ++i) {
        const QStringView part = namePart(list_[i]);
        exact_.add(part, i);
        if (isAscii(part)) {
            folded_.add(AsciiFolded{part}, i);
        } else {
            wide_ << i;
        }
    }
}

std::optional<QList<qsizetype>> NameIndex::matches(const QString& name,
                                                   Qt::CaseSensitivity cs) const {
    if (cs == Qt::CaseSensitive) {
        return exact_.walk(QStringView(name));
    }
    if (!isAscii(name)) {
        return std::nullopt;
    }
    // An ASCII name matches an ASCII name part ignoring case only when they agree letter for
    // letter; a wider name part may still fold to it, so those entries are compared in full.
    QList<qsizetype> found = folded_.walk(AsciiFolded{QStringView(name)});
    for (qsizetype i : wide_) {
        if (nameMatches(list_[i], name, cs)) {
            found.insert(std::upper_bound(found.begin(), found.end(), i), i);
        }
    }
    return found;
}

const NameIndex* nameIndex(const QStringList& list) {
    if (list.size() < indexedSize) {
        return nullptr;
    }
    thread_local std::vector<std::pair<const QStringList*, std::unique_ptr<NameIndex>>> kept;
    auto it = std::find_if(kept.begin(), kept.end(),
                           [&](const auto& entry) { return entry.first == &list; });
    if (it == kept.end()) {
        if (kept.size() >= indexesKept) {
            kept.clear();
        }
        kept.emplace_back(&list, nullptr);
        it = kept.end() - 1;
    }
    if (!it->second || !it->second->isFor(list)) {
        it->second = std::make_unique<NameIndex>(list);
    }
    return it->second.get();
}

} // namespace th::lists
