#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace th {

class ChatQueue;
class FileWriter;

// The messages behind the main window's AutoChat buttons: twenty letter buttons A to T and four
// main buttons whose names (keys) the user chooses. Kept in the list folder as "ChatBtns.txt"
// (letters) and "ChatBtns2.txt" (main rows), one "key=message" a line.
class AutoChatTables {
public:
    static constexpr int letterCount = 20;
    static constexpr int mainCount = 4;
    static constexpr int messageLimit = 230;
    // Put in front of a message fired by a command typed in the game's chat box: the typing
    // first erases the command that still stands there.
    static constexpr QChar hotkeyPrefix = QLatin1Char('~');

    struct Row {
        QString key;
        QString message;
        bool operator==(const Row&) const = default;
    };

    AutoChatTables();

    // Reads both files of the folder; rows a file does not give keep empty messages (and main
    // keys "1" to "4"). Ends with refresh().
    void load(const QString& listFolder);
    // Queues both files whole on `files` ("Save"), which reports a failure.
    void save(FileWriter& files, const QString& listFolder) const;

    const std::array<Row, letterCount>& letters() const { return letters_; }
    const std::array<Row, mainCount>& mains() const { return mains_; }
    // Editing: messages are cut to messageLimit characters, as a validated cell is.
    void setLetterMessage(int index, const QString& message);
    // A key the files could not keep (see keyAccepted) leaves the row its old key; the message
    // is taken either way. False when the key was refused.
    bool setMainRow(int index, const QString& key, const QString& message);
    // Whether a main row may take `key` while the other rows hold `otherKeys`: a key holding
    // "=" would be read back split at it, and a key another row holds would fire the wrong
    // button. An empty key is taken (it gets its digit back).
    static bool keyAccepted(const QString& key, const QStringList& otherKeys);
    // An editor cell's text as it is committed: cut to messageLimit characters (a paste may be
    // longer). A key cell of the main editor (`otherKeys`: the keys the other rows hold) takes
    // nothing when the cut key is not keyAccepted.
    static std::optional<QString> committedCell(const QString& text,
                                                const std::optional<QStringList>& otherKeys);
    // Whether a cell keeping `kept` characters (its text without the selection a typed character
    // replaces) takes `typed` more: no cell grows past messageLimit while it is typed into.
    static bool takesTyping(qsizetype kept, qsizetype typed) {
        return kept + typed <= messageLimit;
    }
    // The main editor's rows when the focus leaves it: fewer than four get rows appended, each
    // keyed with the lowest number no row holds yet.
    static QList<Row> keepFourMainRows(QList<Row> rows);

    // A main row whose key was emptied gets its digit back (row 0 "1" ... row 3 "4").
    void refresh();
    // The button hints, empty for a button without a message (such a button is hidden).
    QString letterHint(int index) const;
    QString mainHint(int index) const;

    // A release on a button: prefix + message onto the queue (the buttons' delayed form); an
    // empty message says nothing. True when something was queued.
    bool sayLetter(int index, ChatQueue& queue, const QString& prefix = {}) const;
    bool sayMain(int index, ChatQueue& queue, const QString& prefix = {}) const;

    // The button a chat command fires: "/aa" ... "/tt" a letter, "'/1" ... "'/4" a main row
    // (case ignored). Nothing for any other text.
    struct Button {
        bool main = false;
        int index = 0;
    };
    static std::optional<Button> commandButton(const QString& command);
    // Fires the command's button with the hotkey prefix; true when a message was queued.
    bool runCommand(const QString& command, ChatQueue& queue) const;

private:
    std::array<Row, letterCount> letters_;
    std::array<Row, mainCount> mains_;
};

} // namespace th
