#include "windows/VoyageReportWindow.h"

#include "booty/VoyageReport.h"
#include "core/Context.h"
#include "core/TextFile.h"
#include "windows/SideWindowLook.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace th {

namespace {

const QColor wonColour(0x2e, 0x7d, 0x32);
const QColor lostColour(0xc6, 0x28, 0x28);
const QColor greedyColour(0xb8, 0x86, 0x0b);
const QColor aboardColour(0x42, 0x8b, 0xdb);

QChartView* chartView(QWidget* parent, const char* name) {
    auto* view = new QChartView(parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 260);
    return view;
}

// A fresh chart in the window's dark look, with its title.
QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Upright bars over the category labels, a value axis from 0.
void addBars(QChart* chart, const QStringList& labels, const QList<QBarSet*>& sets, qreal highest) {
    // Stacked: a battle's one bar stands in the middle of its place, whichever set holds it.
    auto* series = new QStackedBarSeries;
    for (QBarSet* set : sets) {
        series->append(set);
    }
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(0, std::max<qreal>(1, highest));
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->applyNiceNumbers();
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

} // namespace

VoyageReportWindow::VoyageReportWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    lookLikeSideWindow(*this, "VoyageReportWindow", QStringLiteral("TH Voyage Report"));
    resize(980, 660);
    auto* layout = new QVBoxLayout(this);
    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setWordWrap(true);
    layout->addWidget(totals_);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("battles"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setColumnCount(10);
    table_->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Start"),
                                       QStringLiteral("End"), QStringLiteral("Enemy"),
                                       QStringLiteral("Result"), QStringLiteral("Plunder"),
                                       QStringLiteral("Goods"), QStringLiteral("Greedy hits"),
                                       QStringLiteral("Aboard"), QStringLiteral("Score")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(8, QHeaderView::Stretch);
    table_->setStyleSheet(
        QStringLiteral("QTableWidget { background: #1e1e1e; color: white; gridline-color: #444; }"
                       "QHeaderView::section { background: #333; color: white; padding: 2px; }"));
    layout->addWidget(table_, 2);

    buildCharts();
    auto* charts = new QHBoxLayout;
    charts->addWidget(plunder_);
    charts->addWidget(greedies_);
    charts->addWidget(aboard_);
    layout->addLayout(charts, 3);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Export HTML..."), "exportHtml"), &QPushButton::clicked, this,
            [this] {
                const QString path = QFileDialog::getSaveFileName(
                    this, QStringLiteral("Export the voyage report"),
                    QDir::home().filePath(QStringLiteral("voyage.html")),
                    QStringLiteral("HTML pages (*.html)"));
                if (!path.isEmpty()) {
                    exportHtml(path);
                }
            });
    connect(
        button(QStringLiteral("Export CSV..."), "exportCsv"), &QPushButton::clicked, this, [this] {
            const QString path =
                QFileDialog::getSaveFileName(this, QStringLiteral("Export the voyage's battles"),
                                             QDir::home().filePath(QStringLiteral("voyage.csv")),
                                             QStringLiteral("CSV files (*.csv)"));
            if (!path.isEmpty()) {
                exportCsv(path);
            }
        });
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    buttons->addWidget(status_, 1);
    channel_ = new QComboBox(this);
    channel_->setObjectName(QStringLiteral("channel"));
    channel_->addItems({QStringLiteral("Vessel chat"), QStringLiteral("Officer chat")});
    channel_->setToolTip(QStringLiteral("Where \"Copy to chat\" says the summary."));
    buttons->addWidget(channel_);
    QPushButton* copy = button(QStringLiteral("Copy to chat"), "copyToChat");
    copy->setToolTip(QStringLiteral("Say the last battle's greedy hits in the game."));
    connect(copy, &QPushButton::clicked, this, &VoyageReportWindow::copyToChat);
    connect(button(QStringLiteral("Close"), "close"), &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons);

    ctx_.ledger.view = this;
    ledgerChanged();
}

VoyageReportWindow::~VoyageReportWindow() {
    if (ctx_.ledger.view == this) {
        ctx_.ledger.view = nullptr;
    }
}

void VoyageReportWindow::buildCharts() {
    plunder_ = chartView(this, "plunderChart");
    greedies_ = chartView(this, "greedyChart");
    aboard_ = chartView(this, "aboardChart");
}

void VoyageReportWindow::ledgerChanged() {
    const voyagereport::Totals t = voyagereport::totals(ctx_.ledger);
    const QLocale english(QLocale::English);
    totals_->setText(
        QStringLiteral("%1 - Battles: %2 (won %3, lost %4, disengaged %5). Plundered: %6 PoE "
                       "and %7 units of goods; lost to the enemy: %8 PoE. Greedy hits: %9.%10")
            .arg(voyagereport::title(ctx_.identity.name, ctx_.identity.ocean))
            .arg(t.battles)
            .arg(t.won)
            .arg(t.lost)
            .arg(t.disengaged)
            .arg(english.toString(t.plunderWon))
            .arg(t.goods)
            .arg(english.toString(t.plunderLost))
            .arg(t.greedies)
            .arg(ctx_.ledger.current ? QStringLiteral(" A battle is being fought.") : QString()));
    fillTable();
    drawPlunder();
    drawGreedies();
    drawAboard();
}

void VoyageReportWindow::fillTable() {
    const VoyageLedger& l = ctx_.ledger;
    table_->setRowCount(int(l.battles.size()));
    const QLocale english(QLocale::English);
    for (int i = 0; i < int(l.battles.size()); ++i) {
        const BattleRecord& b = l.battles[i];
        QStringList greedy;
        for (auto it = b.greedies.cbegin(); it != b.greedies.cend(); ++it) {
            greedy << it.key() + QLatin1Char(' ') + QString::number(it.value());
        }
        const QStringList cells{QString::number(i + 1),
                                b.start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                b.end.toString(QStringLiteral("HH:mm:ss")),
                                b.enemy,
                                voyagereport::resultText(b.result),
                                english.toString(b.plunder),
                                QString::number(b.goods),
                                greedy.join(QStringLiteral(", ")),
                                QString::number(b.aboard.size()) + QStringLiteral(": ") +
                                    b.aboard.join(QStringLiteral(", ")),
                                b.score};
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0 || c == 5 || c == 6) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(i, c, item);
        }
    }
}

void VoyageReportWindow::drawPlunder() {
    const VoyageLedger& l = ctx_.ledger;
    QChart* chart = newChart(QStringLiteral("Plunder per battle (PoE)"));
    // Won and lost battles in a colour each: a set per result, a battle's bar in its own set.
    auto* won = new QBarSet(QStringLiteral("Won"));
    auto* lost = new QBarSet(QStringLiteral("Lost"));
    won->setColor(wonColour);
    lost->setColor(lostColour);
    QStringList labels;
    qint64 highest = 0;
    for (qsizetype i = 0; i < l.battles.size(); ++i) {
        const BattleRecord& b = l.battles[i];
        labels << QString::number(i + 1);
        const bool isWon = b.result == BattleRecord::Result::Won;
        *won << (isWon ? qreal(b.plunder) : 0);
        *lost << (isWon ? 0 : qreal(b.plunder));
        highest = std::max(highest, b.plunder);
    }
    addBars(chart, labels, {won, lost}, qreal(highest));
    chart->legend()->show();
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = plunder_->chart();
    plunder_->setChart(chart);
    delete old;
}

void VoyageReportWindow::drawGreedies() {
    QChart* chart = newChart(QStringLiteral("Greedy hits per pirate"));
    auto* hits = new QBarSet(QStringLiteral("Greedy hits"));
    hits->setColor(greedyColour);
    QStringList labels;
    int highest = 0;
    for (const auto& [pirate, count] : voyagereport::greediesByPirate(ctx_.ledger)) {
        labels << pirate;
        *hits << count;
        highest = std::max(highest, count);
    }
    addBars(chart, labels, {hits}, highest);
    QChart* old = greedies_->chart();
    greedies_->setChart(chart);
    delete old;
}

void VoyageReportWindow::drawAboard() {
    const VoyageLedger& l = ctx_.ledger;
    QChart* chart = newChart(QStringLiteral("Pirates aboard per battle"));
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    line->setColor(aboardColour);
    points->setColor(aboardColour);
    points->setMarkerSize(8);
    qsizetype highest = 0;
    for (qsizetype i = 0; i < l.battles.size(); ++i) {
        const qsizetype aboard = l.battles[i].aboard.size();
        line->append(qreal(i + 1), qreal(aboard));
        points->append(qreal(i + 1), qreal(aboard));
        highest = std::max(highest, aboard);
    }
    chart->addSeries(line);
    chart->addSeries(points);
    auto* battles = new QValueAxis;
    battles->setRange(0.5, std::max<qreal>(1.5, qreal(l.battles.size()) + 0.5));
    battles->setLabelFormat(QStringLiteral("%.0f"));
    battles->setTickType(QValueAxis::TicksDynamic);
    battles->setTickAnchor(1);
    battles->setTickInterval(std::max<qreal>(1, qreal(l.battles.size() / 8 + 1)));
    battles->setTitleText(QStringLiteral("Battle"));
    auto* pirates = new QValueAxis;
    pirates->setRange(0, qreal(highest) + 1);
    pirates->setLabelFormat(QStringLiteral("%.0f"));
    pirates->applyNiceNumbers();
    chart->addAxis(battles, Qt::AlignBottom);
    chart->addAxis(pirates, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(points)}) {
        series->attachAxis(battles);
        series->attachAxis(pirates);
    }
    QChart* old = aboard_->chart();
    aboard_->setChart(chart);
    delete old;
}

bool VoyageReportWindow::exportHtml(const QString& path) {
    const Result<> written = voyagereport::writeHtml(
        ctx_.ledger, path, voyagereport::title(ctx_.identity.name, ctx_.identity.ocean));
    say(written ? QStringLiteral("Saved ") + QDir::toNativeSeparators(path)
                : textfile::writeFailure(path, written.reason()));
    return bool(written);
}

bool VoyageReportWindow::exportCsv(const QString& path) {
    const Result<> written = voyagereport::writeCsv(ctx_.ledger, path);
    say(written ? QStringLiteral("Saved ") + QDir::toNativeSeparators(path)
                : textfile::writeFailure(path, written.reason()));
    return bool(written);
}

void VoyageReportWindow::copyToChat() {
    const auto channel = channel_->currentIndex() == 0 ? voyagereport::Channel::Vessel
                                                       : voyagereport::Channel::Officer;
    say(voyagereport::copyToChat(ctx_, channel)
            ? QStringLiteral("Queued: ") + voyagereport::lastBattleSummary(ctx_.ledger)
            : QStringLiteral("Nothing to copy: no battle yet, or the chat queue is full."));
}

void VoyageReportWindow::say(const QString& text) {
    status_->setText(text);
}

} // namespace th
