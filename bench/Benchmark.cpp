// SPDX-License-Identifier: MIT
// Velmora's benchmarks. Every figure is measured in the same run as its baseline and printed as a
// ratio beside it, since these machines are noisy. Run it through bench/run.sh, which builds it
// and gives it a display. It runs its own measurements in child processes of itself
// ("--child MODE") so that each one starts from a fresh process.
#include "BenchSupport.h"
#include "qtsupport/FontSubstitutions.h"
#include "sheetwindow/WorksheetWindow.h"
#include "drillwindow/PictureDecoding.h"
#include "worksheets/SheetPresets.h"
#include "worksheets/qt/QtPrintCanvas.h"
#include "worksheets/qt/SheetPdfs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <cstdlib>

namespace {

std::vector<Row> pictures()
{
    std::vector<QString> files;
    // The pictures of a screen at 100 %; those for 200 % are decoded only on such a screen.
    for (QDirIterator it(QStringLiteral(":/pictures"), QDir::Files); it.hasNext();)
        files.push_back(it.next());
    std::vector<double> decoding, reading;
    volatile qsizetype sink = 0;  // keeps the work from being optimised away
    for (int round = 0; round < 101; ++round) {
        auto start = Clock::now();
        for (const QString& f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            sink = sink + file.readAll().size();
        }
        reading.push_back(millisecondsSince(start));
        start = Clock::now();
        for (const QString& f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            const QImage image = f.endsWith(QStringLiteral(".bmp")) ? QImage(f, "BMP") : decodeJpeg(file.readAll());
            sink = sink + image.width();
        }
        decoding.push_back(millisecondsSince(start));
    }
    const double d = median(decoding), r = median(reading);
    return {{"decoding all " + std::to_string(files.size()) + " pictures", fixed(d, 2) + " ms", fixed(r, 3) + " ms (reading the bytes)",
             fixed(d / r, 1), "< 5 ms", d < 5}};
}

std::vector<Row> presets()
{
    QTemporaryDir dir;
    const std::pair<const char*, bool (SheetPresets::*)()> all[]{
        {"times-tables", &SheetPresets::PresetBlankTimesTables},
        {"exact-division", &SheetPresets::PresetExactDivision},
        {"remainder-division", &SheetPresets::PresetRemainderDivision},
        {"hard-division", &SheetPresets::PresetHardDivision},
    };
    // The baseline: two PDF jobs on the same printer with nothing drawn.
    std::vector<double> empty;
    for (int i = 0; i < 9; ++i) {
        QtPrintCanvas canvas;
        QFile first(dir.filePath(QStringLiteral("e.pdf"))), second(dir.filePath(QStringLiteral("e2.pdf")));
        first.open(QIODevice::WriteOnly);
        second.open(QIODevice::WriteOnly);
        canvas.printToPdf({&first, &second});
        const auto start = Clock::now();
        canvas.BeginDoc();
        canvas.EndDoc();
        canvas.BeginDoc();
        canvas.EndDoc();
        empty.push_back(millisecondsSince(start));
    }
    const double baseline = median(empty);
    std::vector<Row> rows;
    for (auto [name, preset] : all) {
        std::vector<double> times;
        const QString sheet = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        const QString answers = dir.filePath(QString::fromLatin1(name) + QStringLiteral("-answers.pdf"));
        for (int i = 0; i < 9; ++i) {
            ProblemStores stores;
            WorksheetState state;
            RandomSource random(static_cast<std::uint32_t>(i));
            QtPrintCanvas canvas;
            QFile sheetFile(sheet), answersFile(answers);
            sheetFile.open(QIODevice::WriteOnly);
            answersFile.open(QIODevice::WriteOnly);
            canvas.printToPdf({&sheetFile, &answersFile});
            SheetPresets sheetPresets(stores, state, random, canvas);
            sheetPresets.setup().startWithEveryTable();
            sheetPresets.setup().setAnswerSheet(true);
            const auto start = Clock::now();
            (sheetPresets.*preset)();
            times.push_back(millisecondsSince(start));
            sheetFile.close();
        }
        const double t = median(times);
        rows.push_back({std::string("preset ") + name + " with answers to PDF (" + std::to_string(QFileInfo(sheet).size() / 1024) +
                            " + " + std::to_string(QFileInfo(answers).size() / 1024) + " KiB)",
                        fixed(t, 1) + " ms", fixed(baseline, 1) + " ms (two empty PDFs)", fixed(t / baseline, 1), "< 250 ms", t < 250});
    }
    return rows;
}

// The worksheet window's preview drawn again after a change: the sheet and its answer sheet,
// against drawing the same two pages into PDF files.
Row previewRedraw()
{
    WorksheetWindow window;
    showAndWait(window);
    if (!QTest::qWaitFor([&window] { return window.preview() && window.preview()->isVisible(); }))
        std::fprintf(stderr, "velmora-bench: the preview never came\n");
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("答え"))
            box->click();
    std::vector<double> redraws, pdfs;
    QTemporaryDir dir;
    for (int i = 0; i < 21; ++i) {
        auto start = Clock::now();
        window.drawNewSeed();  // a change: the preview is drawn again at once
        redraws.push_back(millisecondsSince(start));
        std::string error;
        start = Clock::now();
        writeSheetPdfs(window.choice(), dir.filePath(QStringLiteral("s.pdf")).toStdString(), error);
        pdfs.push_back(millisecondsSince(start));
    }
    const double r = median(redraws), p = median(pdfs);
    return {"preview of the times tables with answers drawn again after a change (median of 21)", fixed(r, 1) + " ms",
            fixed(p, 1) + " ms (the same sheets to PDF)", fixed(r / p, 2), "< 100 ms", r < 100};
}

// A class set of 40 different sheets with their answers, two PDFs of 40 pages, against one sheet
// and its answers written the same way in the same run.
Row classSet()
{
    QTemporaryDir dir;
    SheetChoice choice;
    choice.answers = true;
    choice.seed = 1;
    std::vector<double> one, forty;
    for (int i = 0; i < 7; ++i) {
        std::string error;
        choice.sheets = 1;
        auto start = Clock::now();
        writeSheetPdfs(choice, dir.filePath(QStringLiteral("one.pdf")).toStdString(), error);
        one.push_back(millisecondsSince(start));
        choice.sheets = 40;
        start = Clock::now();
        if (!writeSheetPdfs(choice, dir.filePath(QStringLiteral("class.pdf")).toStdString(), error))
            std::fprintf(stderr, "velmora-bench: %s\n", error.c_str());
        forty.push_back(millisecondsSince(start));
    }
    const double f = median(forty), o = median(one);
    return {"class set of 40 times-tables sheets with answers to PDF (median of 7)", fixed(f, 1) + " ms",
            fixed(o, 1) + " ms (one sheet with answers)", fixed(f / o, 1), "< 1000 ms", f < 1000};
}

int parent()
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString velmora = QStringLiteral(VELMORA_BINARY);
    const QString bare = QStringLiteral(BARE_WINDOW_BINARY);
    const QString label = QStringLiteral(LABEL_WINDOW_BINARY);
    std::vector<Row> rows;

    for (Row& r : startUpRows({velmora, bare, label}, 15))
        rows.push_back(r);
    rows.push_back(previewRedraw());

    std::vector<double> drillPeak, barePeak, labelPeak;
    for (int i = 0; i < 3; ++i) {
        drillPeak.push_back(runChild(self, {"--child", "drill-memory"})["peak-kb"] / 1024.0);
        barePeak.push_back(runChild(self, {"--child", "bare-memory"})["peak-kb"] / 1024.0);
        labelPeak.push_back(runChild(self, {"--child", "label-memory"})["peak-kb"] / 1024.0);
    }
    const double m = median(drillPeak), mb = median(barePeak), ml = median(labelPeak);
    rows.push_back({"peak memory after a 100-problem drill", fixed(m, 1) + " MiB",
                    fixed(mb, 1) + " MiB bare / " + fixed(ml, 1) + " MiB Japanese label",
                    "+" + fixed(m - mb, 1) + " / +" + fixed(m - ml, 1) + " MiB", "≤ Japanese label + 8 MiB", m <= ml + 8});

    auto latency = runChild(self, {"--child", "drill-latency"});
    auto bareLatency = runChild(self, {"--child", "bare-latency"});
    rows.push_back({"key to end of repaint, median of 1000", fixed(latency["median-ms"], 3) + " ms",
                    fixed(bareLatency["median-ms"], 3) + " ms (a label in a bare window)",
                    fixed(latency["median-ms"] / bareLatency["median-ms"], 1), "< 2 ms", latency["median-ms"] < 2});
    rows.push_back({"key to end of repaint, 99th percentile", fixed(latency["p99-ms"], 3) + " ms", fixed(bareLatency["p99-ms"], 3) + " ms",
                    fixed(latency["p99-ms"] / bareLatency["p99-ms"], 1), "< 8 ms", latency["p99-ms"] < 8});
    // The product to find: its keys beside the factor form's, in the same run.
    auto product = runChild(self, {"--child", "product-latency"});
    rows.push_back({"key to end of repaint with the product to find (こたえをもとめる), median of 1000", fixed(product["median-ms"], 3) + " ms",
                    fixed(latency["median-ms"], 3) + " ms (a factor to find, the row above)",
                    fixed(product["median-ms"] / latency["median-ms"], 1), "< 2 ms", product["median-ms"] < 2});
    // 100マス: the same keys into the grid's cells, against the drill's in the same run.
    auto grid = runChild(self, {"--child", "grid-latency"});
    rows.push_back({"key to end of repaint in 100マス, median of 1000", fixed(grid["median-ms"], 3) + " ms",
                    fixed(latency["median-ms"], 3) + " ms (the drill, the row above)", fixed(grid["median-ms"] / latency["median-ms"], 1),
                    "< 2 ms", grid["median-ms"] < 2});
    // 「こえ」 ticked: each right answer's reading asked of the voice, which never holds the keys.
    auto voiced = runChild(self, {"--child", "voice-latency"});
    auto quiet = runChild(self, {"--child", "quiet-latency"});
    rows.push_back({"key to end of repaint with 「こえ」 on, median of 1000", fixed(voiced["median-ms"], 3) + " ms",
                    fixed(quiet["median-ms"], 3) + " ms (「こえ」 off)", fixed(voiced["median-ms"] / quiet["median-ms"], 1),
                    "within 1.5× of off", voiced["median-ms"] <= 1.5 * quiet["median-ms"]});
    // The whole content scaled to the screen: the same keys, against the figure at factor 1.
    auto full = runChild(self, {"--child", "drill-latency-fullscreen"});
    const std::string screen = std::to_string(int(full["width"])) + "×" + std::to_string(int(full["height"]));
    rows.push_back({"key to end of repaint full screen " + screen + ", median of 1000", fixed(full["median-ms"], 3) + " ms",
                    fixed(latency["median-ms"], 3) + " ms (at factor 1)", fixed(full["median-ms"] / latency["median-ms"], 1),
                    "within 2× of factor 1", full["median-ms"] <= 2 * latency["median-ms"]});

    // Nothing waits on the record on the window's thread: keys while another window holds it.
    auto held = runChild(self, {"--child", "held-record-latency"});
    const bool allKept = held["held"] == 1 && held["kept"] == held["answers"];
    rows.push_back({"key to end of repaint while another window holds the record for 3 s, longest of " +
                        std::to_string(int(held["answers"])) + " answers (every one kept: " + (allKept ? "yes" : "no") + ")",
                    fixed(held["held-max-ms"], 1) + " ms", fixed(held["free-max-ms"], 1) + " ms (the same keys, the record free)",
                    fixed(held["held-max-ms"] / held["free-max-ms"], 1), "< 100 ms", allKept && held["held-max-ms"] < 100});
    // Nothing that can wait on the print service runs on the window's thread.
    auto stalled = runChild(self, {"--child", "stalled-print-service"});
    rows.push_back({"worksheet window beside a print service that stalls after its first answer: longest gap between "
                    "key presses every 100 ms over 5 s",
                    fixed(stalled["longest-gap-ms"], 0) + " ms", "100 ms (the presses' own interval)",
                    fixed(stalled["longest-gap-ms"] / 100, 2), "< 200 ms", stalled["longest-gap-ms"] < 200});

    for (Row& r : recordRows(velmora, 15))
        rows.push_back(r);
    for (Row& r : classRows(self))
        rows.push_back(r);
    for (Row& r : pictures())
        rows.push_back(r);
    for (Row& r : presets())
        rows.push_back(r);
    rows.push_back(classSet());

    if (!qEnvironmentVariableIsSet("VELMORA_BENCH_QUICK")) {
        auto clock = runChild(self, {"--child", "clock"});
        const double drill = clock["drill-seconds"], wall = clock["wall-seconds"];
        rows.push_back({"drill clock over a 60-second drill", fixed(drill, 1) + " s", fixed(wall, 2) + " s (wall clock)",
                        fixed(drill / wall, 3), "within 0.2 s", std::abs(drill - wall) <= 0.2});
    }
    printTable(rows);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--child"))
        return runBenchChild(args[2]);
    // Some rows alone, for a quick look: --only class (a class's folder read), start-up, days.
    if (args.size() == 3 && args[1] == QLatin1String("--only")) {
        const QString self = QCoreApplication::applicationFilePath();
        const std::map<QString, std::function<std::vector<Row>()>> some{
            {QStringLiteral("class"), [&] { return classRows(self); }},
            {QStringLiteral("start-up"),
             [] { return startUpRows({QStringLiteral(VELMORA_BINARY), QStringLiteral(BARE_WINDOW_BINARY), QStringLiteral(LABEL_WINDOW_BINARY)}, 15); }},
            {QStringLiteral("days"), [] { return daysRows(); }},
        };
        const auto rows = some.find(args[2]);
        if (rows == some.end())
            return 2;
        printTable(rows->second());
        return 0;
    }
    return parent();
}
