#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QComboBox;
class QLabel;
class QTextBrowser;
class QToolButton;

namespace th {

class Shell;

// "Tallyhand Help": the program folder's help pages in a text browser, with back and forward, a
// page list and links between pages. Web and mail links go to the desktop through the shell's
// address rules; scripts and files outside the program folder are refused.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(QString programFolder, Shell& shell, QWidget* parent = nullptr);

    // Shows a page file; a missing one shows "Can't locate file: " and its path.
    void showPage(const QString& path);
    // The page shown.
    QUrl page() const;
    // Follows a link as a click on it does.
    void follow(const QUrl& link);

private:
    // The page list follows the page shown.
    void pageShown(const QUrl& page);

    QString folder_;
    Shell& shell_;
    QTextBrowser* viewer_;
    QToolButton* back_;
    QToolButton* forward_;
    QComboBox* pages_;
    QLabel* note_;
};

// At most one help window, shared by every window that opens it.
class HelpDesk : public QObject {
    Q_OBJECT
public:
    HelpDesk(QString programFolder, Shell& shell)
        : folder_(std::move(programFolder)), shell_(shell) {}
    ~HelpDesk() override;

    // The help window, made and shown on the first page when none is open.
    HelpWindow* open();
    // The help window showing a page file.
    HelpWindow* openOn(const QString& page);
    HelpWindow* window() const { return window_; }

private:
    QString folder_;
    Shell& shell_;
    QPointer<HelpWindow> window_;
};

} // namespace th
