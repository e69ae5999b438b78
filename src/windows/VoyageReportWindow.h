#pragma once

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

namespace th {

struct Context;

// "TH Voyage Report": the voyage ledger's battles as a table and as three charts (plunder per
// battle, greedy hits per pirate, pirates aboard per battle), the voyage's totals, export to an
// HTML page or the CSV file, and "Copy to chat" for the last battle's greedy hits. It draws the
// ledger after every change and leaves every rule to src/booty/VoyageReport.h.
class VoyageReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit VoyageReportWindow(Context& ctx, QWidget* parent = nullptr);

    // The export buttons, after their file dialog: false (said in the window) when the file
    // could not be written.
    bool exportHtml(const QString& path);
    bool exportCsv(const QString& path);
    // "Copy to chat" for the chosen channel.
    void copyToChat();

private:
    void ledgerChanged();
    void buildCharts();
    void fillTable();
    void drawPlunder();
    void drawGreedies();
    void drawAboard();
    void say(const QString& text);

    Context& ctx_;
    QLabel* totals_ = nullptr;
    QTableWidget* table_ = nullptr;
    QChartView* plunder_ = nullptr;
    QChartView* greedies_ = nullptr;
    QChartView* aboard_ = nullptr;
    QComboBox* channel_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace th
