// The stock browser on a list of 100,000 items: opening it until it is shown, and moving to the
// next item with its picture, each against a plain table view over the same rows with a label
// showing the same picture. The ratios are printed at the end of the run.

#include "WidgetBenchMain.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/stock/DataPacketWriter.h"
#include "core/stock/Sklad.h"
#include "ui/controls/ZTGrid.h"
#include "ui/windows/BasicMsg_f.h"
#include "ui/windows/Skl_f.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int ItemCount = 100000;
constexpr int StripCount = 10000; // a second group; the browser opens on the boards

QByteArray Picture(int i)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i % 360, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The program folder with Data.dat and a Stock.dat of ItemCount items, and the data module on it.
struct Program {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
    QVector<QByteArray> pictures; // a few distinct pictures, repeated

    Program()
    {
        const QString path = dir.path() + u'/';
        const QString error = CreateDataFile(path + QStringLiteral("Data.dat"), DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        for (int i = 0; i < 16; ++i)
            pictures << Picture(i * 23);
        TDataPacketWriter w;
        AddStockColumns(w);
        for (int i = 0; i < ItemCount; ++i) {
            const bool strip = i >= ItemCount - StripCount;
            w.addRow({strip ? QStringLiteral("Hrany") : QStringLiteral("Dosky"), strip ? 3 : 1,
                      QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Doska číslo %1").arg(i),
                      QStringLiteral("Popis položky %1").arg(i), strip ? 200 : 1800, (i * 2654435761u) & 0xFFFFFF, 10.0,
                      9.0, pictures.at(i % pictures.size())});
        }
        QFile f(path + QStringLiteral("Stock.dat"));
        if (!f.open(QIODevice::WriteOnly) || f.write(w.toCompact()) < 0) qFatal("cannot write Stock.dat");
        f.close();
        tab = std::make_unique<TTab>(path);
        if (tab->Terminated() || !CheckSklad(true)) qFatal("cannot start");
    }
};

Program &program()
{
    static Program p;
    return p;
}

// The rows the browser shows, as plain texts, for the plain view.
class PlainModel : public QAbstractTableModel
{
public:
    explicit PlainModel(TDataSet *s)
    {
        for (int r = 0; r < s->recordCount(); ++r)
            rows << QStringList{s->valueAt(r, QStringLiteral("Kod")).toString(),
                                s->valueAt(r, QStringLiteral("Nazov")).toString(),
                                s->displayText(r, s->fieldIndex(QStringLiteral("WT")))};
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows.at(index.row()).at(index.column())) : QVariant();
    }
    QVector<QStringList> rows;
};

// A plain table view of the same rows beside a label with the current row's picture.
struct PlainWindow : QWidget {
    QTableView *view = new QTableView(this);
    QLabel *picture = new QLabel(this);
    const QVector<QByteArray> &pictures;
    PlainWindow(QAbstractItemModel *model, const QVector<QByteArray> &p) : pictures(p)
    {
        auto *l = new QHBoxLayout(this);
        l->addWidget(picture);
        l->addWidget(view, 1);
        picture->setFixedSize(133, 100);
        view->setModel(model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        resize(784, 491);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
            QPixmap pm;
            pm.loadFromData(pictures.at(i.row() % pictures.size()));
            picture->setPixmap(pm);
        });
    }
};

void Show(QWidget &w)
{
    w.show();
    while (!w.isVisible() || !w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Down(QWidget *view)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
}

// Opening: the browser as SelectStock prepares it, shown and painted once.
void BM_StockBrowser_Open(benchmark::State &state)
{
    Program &p = program();
    for (auto _ : state) {
        Tab->SSk->setFilter(QString(), QVariant());
        Tab->SSk->refresh();
        Tab->SSk->first();
        Tab->S->first();
        TSkl skl;
        skl.setSelectMode();
        Show(skl);
        skl.TimTimer();
        skl.grab();
        state.PauseTiming();
        skl.reject();
        state.ResumeTiming();
    }
    (void)p;
}
BENCHMARK(BM_StockBrowser_Open)->Unit(benchmark::kMillisecond);

void BM_PlainTableView_Open(benchmark::State &state)
{
    Program &p = program();
    Tab->SSk->first();
    PlainModel model(Tab->S); // rows held in memory, as the stock tables hold them
    for (auto _ : state) {
        PlainWindow w(&model, p.pictures);
        Show(w);
        w.view->setCurrentIndex(model.index(0, 0));
        w.grab();
    }
}
BENCHMARK(BM_PlainTableView_Open)->Unit(benchmark::kMillisecond);

// Moving: one Down key in the items grid, the picture timer's tick, one paint of the window.
void BM_StockBrowser_NextItem(benchmark::State &state)
{
    program();
    Tab->SSk->first();
    Tab->S->first();
    TSkl skl;
    Show(skl);
    TZTDBGrid *gs = skl.findChild<TZTDBGrid *>(QStringLiteral("GS"));
    gs->setFocus();
    for (auto _ : state) {
        if (Tab->S->recNo() + 1 >= Tab->S->recordCount()) Tab->S->first();
        Down(gs);
        skl.TimTimer();
        skl.grab();
    }
    skl.reject();
}
BENCHMARK(BM_StockBrowser_NextItem)->Unit(benchmark::kMicrosecond);

void BM_PlainTableView_NextItem(benchmark::State &state)
{
    Program &p = program();
    Tab->SSk->first();
    PlainModel model(Tab->S);
    PlainWindow w(&model, p.pictures);
    Show(w);
    w.view->setFocus();
    w.view->setCurrentIndex(model.index(0, 0));
    for (auto _ : state) {
        if (w.view->currentIndex().row() + 1 >= model.rowCount()) w.view->setCurrentIndex(model.index(0, 0));
        Down(w.view);
        w.grab();
    }
}
BENCHMARK(BM_PlainTableView_NextItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv,
                               {{"BM_StockBrowser_Open", "BM_PlainTableView_Open"},
                                {"BM_StockBrowser_NextItem", "BM_PlainTableView_NextItem"}});
}
