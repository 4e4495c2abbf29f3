// SPDX-License-Identifier: MIT
// Velmora's benchmarks. Every figure is measured in the same run as its baseline and printed as a
// ratio beside it, since these machines are noisy. Run it through bench/run.sh, which builds it
// and gives it a display. It runs its own measurements in child processes of itself
// ("--child MODE") so that each one starts from a fresh process.
#include "BareWindow.h"
#include "problems/ProblemSets.h"
#include "window/PictureDecoding.h"
#include "worksheets/qt/SheetPdfs.h"
#include "sheetwindow/WorksheetWindow.h"
#include "window/Unit1.h"
#include "worksheets/WorksheetPanel.h"
#include "qtsupport/FontSubstitutions.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

// ---- children -------------------------------------------------------------------------------

void showAndWait(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Keys go to the active window only.
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "velmora-bench: the window was never shown and active\n");
        std::exit(1);
    }
}

void selectDrillLength(TForm1& form, int item)
{
    form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>()[item]->setChecked(true);
}

char rightDigit(const TForm1& form)
{
    return char('0' + form.stores().ProblemStore(form.drillState().CurrentProblem).Multiplier);
}

int childDrillMemory()
{
    TForm1 form(1);
    showAndWait(form);
    selectDrillLength(form, 3);
    form.StartDrill();
    for (int n = 0; n < 100; ++n) {
        form.FormKeyPress(QChar(rightDigit(form)));
        settle(1);
        for (int t = 0; t < 6; ++t)
            form.FeedbackTick();
        settle(1);
    }
    form.ClockTick();
    settle();
    std::printf("peak-kb %ld\n", peakKilobytes());
    return 0;
}

int childBareMemory()
{
    QWidget window;
    makeBareWindow(window);
    showAndWait(window);
    settle();
    std::printf("peak-kb %ld\n", peakKilobytes());
    return 0;
}

// One key event into the window, then the repaint it causes.
double timedKey(QWindow* window, char key)
{
    const auto start = Clock::now();
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
    return millisecondsSince(start);
}

// The drill at its own size, or full screen (the screen's size, 1920×1080 under bench/run.sh).
int drillLatency(bool fullScreen)
{
    TForm1 form(2);
    if (fullScreen)
        form.toggleFullScreen();
    showAndWait(form);
    if (fullScreen)
        std::printf("width %d\nheight %d\n", form.width(), form.height());
    selectDrillLength(form, 3);
    form.StartDrill();
    settle();
    std::vector<double> samples;
    while (samples.size() < 1000) {
        if (form.drillState().CurrentProblem == 100)
            form.StartDrill();  // a new drill once this one is over
        const char wrong = char('0' + (rightDigit(form) - '0' + 1) % 10);
        samples.push_back(timedKey(form.windowHandle(), wrong));
        samples.push_back(timedKey(form.windowHandle(), 'c'));
        samples.push_back(timedKey(form.windowHandle(), rightDigit(form)));
        for (int t = 0; t < 6; ++t)
            form.FeedbackTick();
        settle();
    }
    if (form.drillState().WrongCount == 0) {
        std::fprintf(stderr, "velmora-bench: the keys never reached the drill\n");
        return 1;
    }
    std::printf("median-ms %.4f\np99-ms %.4f\n", median(samples), percentile(samples, 0.99));
    return 0;
}

int childDrillLatency() { return drillLatency(false); }
int childDrillLatencyFullScreen() { return drillLatency(true); }

// The baseline: a bare window whose one label shows the key typed.
int childBareLatency()
{
    QWidget window;
    window.resize(818, 684);
    auto* label = new QLabel(&window);
    label->move(100, 100);
    showAndWait(window);
    struct Filter : QObject {
        QLabel* label;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) {
                label->setText(static_cast<QKeyEvent*>(e)->text());
                label->adjustSize();
            }
            return false;
        }
    } filter;
    filter.label = label;
    window.installEventFilter(&filter);
    std::vector<double> samples;
    for (int i = 0; i < 1000; ++i)
        samples.push_back(timedKey(window.windowHandle(), char('0' + i % 10)));
    std::printf("median-ms %.4f\np99-ms %.4f\n", median(samples), percentile(samples, 0.99));
    return 0;
}

// A 10-problem drill stretched over 60 seconds by the real timers: one right answer every six
// seconds. Prints the drill clock's reading and the wall clock's.
int childClock()
{
    TForm1 form(3);
    showAndWait(form);
    form.StartDrill();
    const auto start = Clock::now();
    double wallSeconds = 0;
    QTimer answer;
    answer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        form.FormKeyPress(QChar(rightDigit(form)));
        if (form.drillState().ClockState != ClockRunning) {
            wallSeconds = millisecondsSince(start) / 1000.0;
            answer.stop();
            // The time shows on the next clock tick.
            QTimer::singleShot(250, [] { QCoreApplication::quit(); });
        }
    });
    answer.start(6000);
    QApplication::exec();
    std::printf("drill-seconds %.2f\nwall-seconds %.3f\n", form.drillState().ClockTicks / 10.0, wallSeconds);
    return 0;
}

// ---- the parent ------------------------------------------------------------------------------

std::map<std::string, double> runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    child.waitForFinished(180000);
    std::map<std::string, double> values;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            values[parts[0].toStdString()] = parts[1].toDouble();
    }
    return values;
}

struct Row {
    std::string measure, value, baseline, ratio, target;
    bool met;
};

std::string fixed(double v, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

void printTable(const std::vector<Row>& rows)
{
    std::cout << "| measure | Velmora | baseline | ratio | target | met |\n|---|---|---|---|---|---|\n";
    for (const Row& r : rows)
        std::cout << "| " << r.measure << " | " << r.value << " | " << r.baseline << " | " << r.ratio << " | " << r.target
                  << " | " << (r.met ? "yes" : "NO") << " |\n";
}

// Both windows on a screen at `scale` (1 for 100 %, 2 for 200 %); Velmora with `arguments`.
Row startUp(const QString& velmora, const QString& bare, int runs, int scale, const QStringList& arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    std::vector<double> window, baseline;
    for (int i = 0; i < runs; ++i) {
        for (auto [program, samples] : {std::pair{&velmora, &window}, std::pair{&bare, &baseline}}) {
            QProcess child;
            child.setProcessEnvironment(env);
            const auto start = Clock::now();
            child.start(*program, program == &velmora ? arguments : QStringList());
            child.waitForFinished(30000);
            const QByteArray out = child.readAllStandardOutput();
            const qsizetype at = out.indexOf("first-frame ");
            if (at < 0)
                continue;
            const long long painted = out.mid(at + 12).trimmed().toLongLong();
            const long long started = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
            samples->push_back(static_cast<double>(painted - started) / 1e6);
        }
    }
    const double w = median(window), b = median(baseline);
    const std::string which = arguments.isEmpty() ? "" : " of the worksheet window";
    return {"start-up to first painted frame" + which + " at " + std::to_string(100 * scale) + " % (median of " +
                std::to_string(runs) + ")",
            fixed(w, 1) + " ms",
            fixed(b, 1) + " ms", fixed(w / b, 2), "≤ 1.5 × baseline", w <= 1.5 * b};
}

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
    const std::pair<const char*, bool (WorksheetPanel::*)()> all[]{
        {"times-tables", &WorksheetPanel::PresetBlankTimesTables},
        {"exact-division", &WorksheetPanel::PresetExactDivision},
        {"remainder-division", &WorksheetPanel::PresetRemainderDivision},
        {"hard-division", &WorksheetPanel::PresetHardDivision},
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
            WorksheetPanel panel(stores, state, random, canvas);
            panel.FormCreate();
            panel.setTicked(CheckBox13, true);
            const auto start = Clock::now();
            (panel.*preset)();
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
    if (!QTest::qWaitFor([&window] { return window.preview()->isVisible(); }))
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
    std::vector<Row> rows;

    rows.push_back(startUp(velmora, bare, 15, 1));
    rows.push_back(startUp(velmora, bare, 15, 2));
    rows.push_back(startUp(velmora, bare, 15, 1, {QStringLiteral("--worksheets")}));
    rows.push_back(previewRedraw());

    std::vector<double> drillPeak, barePeak;
    for (int i = 0; i < 3; ++i) {
        drillPeak.push_back(runChild(self, {"--child", "drill-memory"})["peak-kb"] / 1024.0);
        barePeak.push_back(runChild(self, {"--child", "bare-memory"})["peak-kb"] / 1024.0);
    }
    const double m = median(drillPeak), mb = median(barePeak);
    rows.push_back({"peak memory after a 100-problem drill", fixed(m, 1) + " MiB", fixed(mb, 1) + " MiB", fixed(m / mb, 2),
                    "≤ baseline + 12 MiB", m <= mb + 12});

    auto latency = runChild(self, {"--child", "drill-latency"});
    auto bareLatency = runChild(self, {"--child", "bare-latency"});
    rows.push_back({"key to end of repaint, median of 1000", fixed(latency["median-ms"], 3) + " ms",
                    fixed(bareLatency["median-ms"], 3) + " ms (a label in a bare window)",
                    fixed(latency["median-ms"] / bareLatency["median-ms"], 1), "< 2 ms", latency["median-ms"] < 2});
    rows.push_back({"key to end of repaint, 99th percentile", fixed(latency["p99-ms"], 3) + " ms", fixed(bareLatency["p99-ms"], 3) + " ms",
                    fixed(latency["p99-ms"] / bareLatency["p99-ms"], 1), "< 8 ms", latency["p99-ms"] < 8});
    // The whole content scaled to the screen: the same keys, against the figure at factor 1.
    auto full = runChild(self, {"--child", "drill-latency-fullscreen"});
    const std::string screen = std::to_string(int(full["width"])) + "×" + std::to_string(int(full["height"]));
    rows.push_back({"key to end of repaint full screen " + screen + ", median of 1000", fixed(full["median-ms"], 3) + " ms",
                    fixed(latency["median-ms"], 3) + " ms (at 818×684, factor 1)", fixed(full["median-ms"] / latency["median-ms"], 1),
                    "within 2× of factor 1", full["median-ms"] <= 2 * latency["median-ms"]});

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
    if (args.size() == 3 && args[1] == QLatin1String("--child")) {
        const std::map<QString, std::function<int()>> children{
            {"drill-memory", childDrillMemory}, {"bare-memory", childBareMemory}, {"drill-latency", childDrillLatency},
            {"drill-latency-fullscreen", childDrillLatencyFullScreen},
            {"bare-latency", childBareLatency}, {"clock", childClock}};
        const auto child = children.find(args[2]);
        return child == children.end() ? 2 : child->second();
    }
    return parent();
}
