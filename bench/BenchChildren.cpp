// SPDX-License-Identifier: MIT
// The measurements that run in a child process of the benchmark, each from a fresh process; they
// print "name value" lines for the parent.
#include "BareWindow.h"
#include "BenchSupport.h"
#include "ResponsivenessProbe.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/DrillWindow.h"
#include "records/store/RecordStore.h"
#include "sheetwindow/WorksheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>

namespace {

void selectDrillLength(DrillWindow& form, int item)
{
    form.findChild<QGroupBox*>(QStringLiteral("DrillLengthChoice"))->findChildren<QRadioButton*>()[item]->setChecked(true);
}

char rightDigit(const DrillWindow& form)
{
    return char('0' + form.stores().ProblemStore(form.drillState().CurrentProblem).Multiplier);
}

int childDrillMemory()
{
    DrillWindow form(1);
    showAndWait(form);
    selectDrillLength(form, 3);
    form.StartDrill();
    for (int n = 0; n < 100; ++n) {
        form.typeCharacter(QChar(rightDigit(form)));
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

// The baselines: the bare window, and the floor, the bare window with one Japanese label.
int windowMemory(bool japaneseLabel)
{
    QWidget window;
    makeBareWindow(window);
    if (japaneseLabel)
        addJapaneseLabel(window);
    showAndWait(window);
    settle();
    std::printf("peak-kb %ld\n", peakKilobytes());
    return 0;
}

int childBareMemory() { return windowMemory(false); }
int childLabelMemory() { return windowMemory(true); }

// One key event into the window, then the repaint it causes.
double timedKey(QWindow* window, char key)
{
    const auto start = Clock::now();
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
    return millisecondsSince(start);
}

// The key-to-repaint figures of a drill's keys, once the keys are known to have reached it.
int reportKeyLatency(const DrillWindow& form, const std::vector<double>& samples)
{
    if (form.drillState().WrongCount == 0) {
        std::fprintf(stderr, "velmora-bench: the keys never reached the drill\n");
        return 1;
    }
    std::printf("median-ms %.4f\np99-ms %.4f\n", median(samples), percentile(samples, 0.99));
    return 0;
}

// 1000 keys in drills of 100 problems, timed to the end of their repaint: for each problem a first
// digit that is wrong, the clear, then the right answer's digits (rightKeys).
int timedDrill(DrillWindow& form, const std::function<QString()>& rightKeys)
{
    selectDrillLength(form, 3);
    form.StartDrill();
    settle();
    std::vector<double> samples;
    while (samples.size() < 1000) {
        if (form.drillState().CurrentProblem == 100)
            form.StartDrill();  // a new drill once this one is over
        const QString right = rightKeys();
        const char wrong = char('0' + (right[0].digitValue() + 1) % 10);
        samples.push_back(timedKey(form.windowHandle(), wrong));
        samples.push_back(timedKey(form.windowHandle(), 'c'));
        for (const QChar digit : right)
            samples.push_back(timedKey(form.windowHandle(), char(digit.unicode())));
        for (int t = 0; t < 6; ++t)
            form.FeedbackTick();
        settle();
    }
    return reportKeyLatency(form, samples);
}

// The drill at its own size, or full screen (the screen's size, 1920×1080 under bench/run.sh).
int drillLatency(bool fullScreen)
{
    DrillWindow form(2);
    if (fullScreen)
        form.toggleFullScreen();
    showAndWait(form);
    if (fullScreen)
        std::printf("width %d\nheight %d\n", form.width(), form.height());
    return timedDrill(form, [&form] { return QString(QChar(rightDigit(form))); });
}

// The same keys in a drill with the product to find (こたえをもとめる), at the window's own size: a
// first digit that cannot begin the product, the clear, then the product's one or two digits.
int childProductLatency()
{
    DrillWindow form(2);
    form.chooseDrill({DrillTables(), AnswerForm::Product, DrillOrder::Shuffled});
    showAndWait(form);
    return timedDrill(form, [&form] {
        return QString::number(form.stores().ProblemStore(form.drillState().CurrentProblem).Product);
    });
}

// A named child's drill, its keys timed first while another window holds the record for 3 s, then
// as many with the record free: each answer's write waits its turn on the record's thread, never
// the keys. Also whether every answer was kept in the end.
int childHeldRecordLatency()
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString path = RecordStore::defaultPath(), child = QStringLiteral("たろう");
    {
        QString notice, error;
        auto store = RecordStore::open(path, notice);
        if (!store || !store->addName(child, error))
            return 1;
    }
    DrillWindow form(2);
    showAndWait(form);
    ChildRecord& record = form.childRecord();
    if (!QTest::qWaitFor([&record] { return record.isOpen(); }, 10000))
        return 1;
    record.choose(child);
    if (record.child() != child)
        return 1;
    selectDrillLength(form, 3);
    form.StartDrill();
    settle();
    int answered = 0;
    auto answerOne = [&](std::vector<double>& samples) {
        if (form.drillState().CurrentProblem == 100)
            form.StartDrill();
        const char right = rightDigit(form);
        samples.push_back(timedKey(form.windowHandle(), char('0' + (right - '0' + 1) % 10)));
        samples.push_back(timedKey(form.windowHandle(), 'c'));
        samples.push_back(timedKey(form.windowHandle(), right));
        for (int t = 0; t < 6; ++t)
            form.FeedbackTick();
        ++answered;
    };
    std::vector<double> held, free;
    std::promise<bool> holding;
    std::atomic<bool> released{false};
    std::thread holder([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            QSqlQuery query(db);
            holding.set_value(db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            std::this_thread::sleep_for(std::chrono::seconds(3));
            query.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        released = true;
    });
    const bool wasHeld = holding.get_future().get();
    while (!released && held.size() < 900)
        answerOne(held);
    while (!released)
        QTest::qWait(10);
    holder.join();
    record.settle();
    while (free.size() < held.size())
        answerOne(free);
    record.settle();
    QString notice;
    auto store = RecordStore::open(path, notice);
    const std::int64_t kept = store ? store->answerCount(child) : -1;
    std::printf("held %d\nheld-max-ms %.4f\nheld-median-ms %.4f\nfree-max-ms %.4f\nfree-median-ms %.4f\nanswers %d\nkept %lld\n",
                wasHeld ? 1 : 0, *std::max_element(held.begin(), held.end()), median(held),
                *std::max_element(free.begin(), free.end()), median(free), answered, static_cast<long long>(kept));
    return 0;
}

int childDrillLatency() { return drillLatency(false); }

// The same keys once start-up is over, with 「こえ」 ticked (each right answer's reading said through
// the voice: the desktop's engine, or the one VELMORA_SPEECH_ENGINE names) or unticked.
int voiceLatency(bool voiceOn)
{
    DrillWindow form(2);
    bool startedUp = false;
    QObject::connect(&form, &DrillWindow::startUpFinished, [&startedUp] { startedUp = true; });
    showAndWait(form);
    if (!QTest::qWaitFor([&startedUp] { return startedUp; }, 10000))
        return 1;
    auto* voice = form.findChild<QCheckBox*>(QStringLiteral("VoiceToggle"));
    if (!voice)
        return 1;
    if (voice->isChecked() != voiceOn)
        voice->click();
    return timedDrill(form, [&form] { return QString(QChar(rightDigit(form))); });
}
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
    DrillWindow form(3);
    showAndWait(form);
    form.StartDrill();
    const auto start = Clock::now();
    double wallSeconds = 0;
    QTimer answer;
    answer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        form.typeCharacter(QChar(rightDigit(form)));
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

// The worksheet window beside a print service that answers its first question and then stalls:
// a key every 100 ms for five seconds from the window's first frame on. Set up before anything
// asks the print service, in a process of its own.
int childStalledPrintService()
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    const int listener = listeningSocket(path.toStdString());
    if (listener < 0)
        return 1;
    std::atomic<bool> stop = false;
    std::thread service(answerFirstThenStall, listener, std::cref(stop));
    qputenv("CUPS_SERVER", path);
    KeyProbe probe;
    {
        WorksheetWindow window;
        showAndWait(window);
        probe = pressKeysEvery100Milliseconds(window, 5000);
    }
    stop = true;
    service.join();
    std::printf("longest-gap-ms %lld\npresses %d\n", static_cast<long long>(probe.longestGap), probe.presses);
    return 0;
}

} // namespace

int runBenchChild(const QString& mode)
{
    const std::map<QString, std::function<int()>> children{
        {"drill-memory", childDrillMemory}, {"bare-memory", childBareMemory}, {"label-memory", childLabelMemory},
        {"drill-latency", childDrillLatency}, {"drill-latency-fullscreen", childDrillLatencyFullScreen},
        {"voice-latency", [] { return voiceLatency(true); }}, {"quiet-latency", [] { return voiceLatency(false); }},
        {"product-latency", childProductLatency},
        {"bare-latency", childBareLatency}, {"clock", childClock}, {"stalled-print-service", childStalledPrintService},
        {"held-record-latency", childHeldRecordLatency}, {"class-memory", childClassMemory}, {"grid-latency", childGridLatency}};
    const auto child = children.find(mode);
    return child == children.end() ? 2 : child->second();
}
