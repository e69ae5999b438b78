#pragma once

#include <QFrame>

class QPushButton;
class QTableWidget;

namespace th {

class AutoChatTables;
class FileWriter;

// The main window's overlay that edits the AutoChat messages: the four main rows (the button
// names editable and kept unique) and the twenty letter rows, each message at most
// AutoChatTables::messageLimit characters. "Save" writes both files of the list folder;
// "Cancel" reads them back, dropping the edits.
class AutoChatPanel : public QFrame {
    Q_OBJECT

public:
    AutoChatPanel(AutoChatTables& tables, FileWriter& files, QWidget* parent = nullptr);

    // Shows the tables in the editors; `listFolder` is where "Save" and "Cancel" go.
    void open(const QString& listFolder);
    void save();
    void cancel();

signals:
    void opened();
    void closed();
    // The tables were saved or read back: the buttons should follow.
    void tablesChanged();

private:
    void fillEditors();
    void dismiss();

    AutoChatTables& tables_;
    FileWriter& files_;
    QString listFolder_;
    QTableWidget* mainEditor_ = nullptr;
    QTableWidget* letterEditor_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace th
