#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace th::lists {

// The entries of one long list by their name part (the text before the first blank, the whole
// entry when it has none), so that finding the entries a name matches (lists::nameMatches) does
// not walk the list. It keeps a copy of the list it was built from: a later change to the list
// parts it from that copy, which is how isFor() tells that the index is out of date.
class NameIndex {
public:
    explicit NameIndex(const QStringList& list);

    bool isFor(const QStringList& list) const { return list_.isSharedWith(list); }

    // The positions of the entries that name-match `name` (a name without blanks), in list
    // order. Nothing when the index cannot answer (a name outside ASCII, compared ignoring case):
    // the caller then walks the list.
    std::optional<QList<qsizetype>> matches(const QString& name, Qt::CaseSensitivity cs) const;

private:
    // A name part compared with ASCII letters case-blind.
    struct AsciiFolded {
        QStringView text;
        friend bool operator==(AsciiFolded a, AsciiFolded b) {
            return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
        }
        friend size_t qHash(AsciiFolded key, size_t seed = 0) {
            size_t h = seed;
            for (QChar c : key.text) {
                const char16_t u = c.unicode();
                h = h * 31 + (u >= u'A' && u <= u'Z' ? u + 32 : u);
            }
            return h;
        }
    };
    // Each key leads to its last entry; each entry to the one before it with the same key, or -1.
    template <typename Key> struct Chains {
        QHash<Key, qsizetype> last;
        QList<qsizetype> previous;
        void add(const Key& key, qsizetype i);
        QList<qsizetype> walk(const Key& key) const;
    };

    QStringList list_; // the views below point into its entries
    Chains<QStringView> exact_;
    Chains<AsciiFolded> folded_; // entries whose name part is all ASCII
    QList<qsizetype> wide_;      // and the others, walked when comparing ignoring case
};

// The index of a long list, made anew when the list changed since the last call; nothing for a
// short list, which is quicker to walk. Kept per list object for the calling thread.
const NameIndex* nameIndex(const QStringList& list);

} // namespace th::lists
