// SPDX-License-Identifier: MIT
// Start-up to the first painted frame, as the user waits for it: from starting the process to the
// end of the paint pass that shows the window's content (VELMORA_REPORT_FIRST_FRAME).
#include "BenchSupport.h"
#include "qtsupport/AppIdentity.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

std::optional<double> firstFrame(const QString& program, const QStringList& arguments, const QProcessEnvironment& env, double* cpuMs)
{
    QProcess child;
    child.setProcessEnvironment(env);
    const auto start = Clock::now();
    child.start(program, arguments);
    child.waitForFinished(30000);
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("first-frame ");
    if (at < 0)
        return std::nullopt;
    if (const qsizetype cpu = out.indexOf("first-frame-cpu-us "); cpu >= 0 && cpuMs)
        *cpuMs = out.mid(cpu + 19, out.indexOf('\n', cpu) - cpu - 19).toLongLong() / 1000.0;
    const long long painted = out.mid(at + 12).trimmed().toLongLong();
    const long long started = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return static_cast<double>(painted - started) / 1e6;
}

namespace {

struct Medians {
    double window, bare, label;
    double windowCpu, labelCpu;  // processor time to the same frame
};

// The three programs started alternately, so that a noisy machine treats them alike.
Medians measure(const StartUpPrograms& programs, int runs, int scale, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    // A first start, as on a new machine: no settings and no record of whoever runs the bench.
    const QTemporaryDir home;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // The drill window's voice off: on, each start has the speech service list its voices right
    // after the first frame (with espeak-ng, over half a second of the service's processor time),
    // work that lands on the runs after it.
    QSettings(home.filePath(QStringLiteral("config/%1/velmora.conf").arg(QString::fromLatin1(AppId))), QSettings::IniFormat)
        .setValue(QStringLiteral("drill/voice"), false);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    std::vector<double> window, bare, label, windowCpu, bareCpu, labelCpu;
    for (int i = 0; i < runs; ++i) {
        for (auto [program, args, samples, cpuSamples] : {std::tuple{&programs.velmora, arguments, &window, &windowCpu},
                                                          std::tuple{&programs.bare, QStringList(), &bare, &bareCpu},
                                                          std::tuple{&programs.label, QStringList(), &label, &labelCpu}}) {
            double cpu = 0;
            if (const std::optional<double> ms = firstFrame(*program, args, env, &cpu)) {
                samples->push_back(*ms);
                cpuSamples->push_back(cpu);
            }
        }
    }
    return {median(window), median(bare), median(label), median(windowCpu), median(labelCpu)};
}

} // namespace

std::vector<Row> startUpRows(const StartUpPrograms& programs, int runs)
{
    struct Case {
        const char* which;
        int scale;
        QStringList arguments;
        double target;  // the most the window may take, as a multiple of the Japanese-label floor
    };
    const Case cases[]{
        {"", 1, {}, 1.15},
        {"", 2, {}, 1.15},
        {" of the worksheet window", 1, {QStringLiteral("--worksheets")}, 1.25},
    };
    std::vector<Row> rows;
    for (const Case& c : cases) {
        const Medians m = measure(programs, runs, c.scale, c.arguments);
        const std::string at = " at " + std::to_string(100 * c.scale) + " % (median of " + std::to_string(runs) + ")";
        rows.push_back({"start-up to first painted frame" + std::string(c.which) + at, fixed(m.window, 1) + " ms",
                        fixed(m.bare, 1) + " ms bare / " + fixed(m.label, 1) + " ms Japanese label",
                        fixed(m.window / m.bare, 2) + " / " + fixed(m.window / m.label, 2),
                        "≤ " + fixed(c.target, 2) + " × Japanese label", m.window <= c.target * m.label});
        rows.push_back({"processor time to that frame" + std::string(c.which) + at, fixed(m.windowCpu, 1) + " ms",
                        fixed(m.labelCpu, 1) + " ms Japanese label", fixed(m.windowCpu / m.labelCpu, 2),
                        "— (the same frame, steadier on a busy machine)", std::nullopt});
        rows.push_back({"the floor: the bare window with one Japanese label in the windows' face" + at,
                        fixed(m.label, 1) + " ms", fixed(m.bare, 1) + " ms bare", fixed(m.label / m.bare, 2), "— (measured beside the row above)",
                        std::nullopt});
    }
    return rows;
}
